// The game's service worker. It keeps one build of the game, every file of it (each named by
// its content), and serves the game from it, on the network or off it. A new build on the
// server is fetched whole beside the running one and taken only when no page of the old one
// is open any more: the next launch. The saves live elsewhere (IndexedDB) and are never
// touched here.
'use strict';
const BUILD = {{{ BUILD }}};
const FILES = {{{ FILES }}};
const CACHE = 'wobblewit-' + BUILD;
/// The page, by the address the game is opened at (the browser's cache has it from there).
const PAGE = './';

self.addEventListener('install', (event) => {
  event.waitUntil(keep());
});

// The files come from the browser's cache where the page has just loaded them. The page must
// be this build's: the server may already hold a newer one, whose files this list lacks.
async function keep() {
  const cache = await caches.open(CACHE);
  const page = await fetch(PAGE, {cache: 'no-cache'});
  if (!page.ok || !(await page.clone().text()).includes(BUILD)) {
    throw new Error(`the server's page is not ${BUILD}; this build is not kept`);
  }
  await cache.put(PAGE, page);
  await cache.addAll(FILES);
}

// The old build's files go once the new one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
    keys.filter((key) => key.startsWith('wobblewit-') && key !== CACHE).map((key) => caches.delete(key)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Every address of the game opens its page (with its options, ?level=N and the like).
  const key = request.mode === 'navigate' ? PAGE : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, {ignoreSearch: request.mode === 'navigate'}))
    .then((kept) => kept || fetch(request)));
});
