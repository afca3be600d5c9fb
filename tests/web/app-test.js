// The page as an app: its manifest and icons; what a second visit moves over the network
// (the browser's cache and the service worker); offline play; a new build served while a
// game runs, taken only at the next launch with the saves kept.
'use strict';
const assert = require('node:assert/strict');
const {test} = require('node:test');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {SITE, PHONE, solution, newTab, withSiteAndBrowser} = require('./Browser.js');
const {GamePage} = require('./GamePage.js');

const BANTUAN_COUNT = 'Canvas/UIView/BottomBar/BantuanButton/Count/Text';

/// The width and height a PNG says it has.
function pngSize(bytes) {
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

async function fetchFrom(url, name) {
  const response = await fetch(new URL(name, url));
  assert.equal(response.status, 200, name);
  return response;
}

/// Waits until this page's service worker is in charge of it (the next load is served by it).
/// `ready` already answers while the worker is still activating (a busy machine sees that), so
/// this waits for the activation to end too; the state it ends in is the answer.
function workerActive(page) {
  return page.evaluate(() => navigator.serviceWorker.ready.then((reg) => {
    const worker = reg.active;
    if (worker.state !== 'activating') return worker.state;
    return new Promise((resolve) => {
      worker.addEventListener('statechange', () => {
        if (worker.state !== 'activating') resolve(worker.state);
      });
    });
  }));
}

/// Spends one hint on level 1 with real taps and waits until the save is in the browser.
async function spendAHint(game) {
  await game.startChapterOne();
  await game.spendAHint();
}

test('installable: the manifest names the game, its icons and how it opens', async () => {
  await withSiteAndBrowser(async ({browser, server, url}) => {
    const html = await (await fetchFrom(url, './')).text();
    const link = /<link rel="manifest" href="([^"]+)">/.exec(html);
    assert.ok(link, 'the page links no manifest');
    const manifest = await (await fetchFrom(url, link[1])).json();
    assert.equal(manifest.name, 'Wobblewit');
    assert.equal(manifest.short_name, 'Wobblewit');
    assert.ok(['standalone', 'fullscreen'].includes(manifest.display), manifest.display);
    assert.equal(manifest.orientation, 'portrait');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.scope, './');
    const icons = manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
    assert.deepEqual(icons, ['192x192 any', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) {
      const bytes = Buffer.from(await (await fetchFrom(url, icon.src)).arrayBuffer());
      assert.deepEqual(pngSize(bytes).map(String), icon.sizes.split('x'), icon.src);
    }
    // The browser's own verdict on installing it.
    const page = await newTab(browser, PHONE);
    const game = new GamePage(page);
    await game.open(`${url}?ads=never`);
    const cdp = await page.createCDPSession();
    const {errors} = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  });
});

test('a second visit moves only the page\'s revalidation; the service worker then serves it all', async (t) => {
  await withSiteAndBrowser(async ({browser, server, url}) => {
    const page = await newTab(browser, PHONE);
    const game = new GamePage(page);
    await t.test('the first visit: every file once, compressed, the named ones kept for good', async () => {
      const seen = new Map();
      page.on('response', (r) => seen.set(new URL(r.url()).pathname, r.headers()));
      await game.open(`${url}?ads=never`);
      await page.waitForFunction(() => Module.wobblewit.sceneReady('Main'), {timeout: 60000});
      const wasm = [...seen].find(([p]) => p.endsWith('.wasm'));
      assert.ok(wasm, 'no program was fetched');
      assert.equal(wasm[1]['content-encoding'], 'br');
      assert.match(wasm[1]['cache-control'], /immutable/);
      assert.ok(wasm[1].etag && wasm[1].vary === 'Accept-Encoding');
      assert.equal(seen.get('/')['cache-control'], 'no-cache');
      const twice = server.requests.filter((r, i, all) => all.findIndex((o) => o.url === r.url) !== i);
      assert.deepEqual(twice.filter((r) => /\.(wasm|data|js)$/.test(r.url)), []);
    });

    await t.test('with the service worker set aside, the browser\'s cache holds all but the page', async () => {
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.setBypassServiceWorker', {bypass: true});
      const before = server.requests.length;
      await game.reload();
      const moved = server.requests.slice(before).map((r) => `${r.status} ${r.url.split('?')[0]}`);
      assert.deepEqual(moved, ['304 /']);
      await cdp.send('Network.setBypassServiceWorker', {bypass: false});
    });

    await t.test('the page is the service worker\'s after one reload, and it moves next to nothing', async () => {
      assert.equal(await workerActive(page), 'activated');
      await game.reload();
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
      const before = server.requests.length;
      await game.reload();
      const moved = server.requests.slice(before);
      const bytes = moved.reduce((sum, r) => sum + r.bytes, 0);
      assert.ok(moved.every((r) => r.url === '/sw.js'), moved.map((r) => r.url).join(' '));
      assert.ok(bytes < 4096, `${bytes} bytes`);
    });
  });
});

test('offline, the game starts from the service worker and level 1 plays', async () => {
  await withSiteAndBrowser(async ({browser, server, url}) => {
    const page = await newTab(browser, PHONE);
    const game = new GamePage(page);
    await game.open(`${url}?ads=never`);
    assert.equal(await workerActive(page), 'activated');
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    // And no server at all: nothing can come from the network.
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await game.reload();
    await game.startChapterOne();
    await game.play(solution('01.txt'));
    await game.until('level 2', (s) => s.byPath.get('Canvas/UIView/TopBar/Level')?.text === 'level 2');
    assert.deepEqual(game.errors, []);
  });
});

/// The same build under a new name: what the server holds after an update.
function newBuildOf(site) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'wobblewit-update-'));
  fs.cpSync(site, copy, {recursive: true});
  const html = fs.readFileSync(path.join(copy, 'index.html'), 'utf8');
  const build = /"build":"(build-[0-9a-f]+)"/.exec(html)[1];
  const next = build.replace(/.$/, (c) => (c === '0' ? '1' : '0'));
  for (const name of ['index.html', 'sw.js']) {
    fs.writeFileSync(path.join(copy, name), fs.readFileSync(path.join(copy, name), 'utf8').split(build).join(next));
    for (const ext of ['.br', '.gz']) fs.rmSync(path.join(copy, name + ext), {force: true});
  }
  return {folder: copy, build, next};
}

test('a new build served while a game runs is taken at the next launch, and the saves stay', async () => {
  const update = newBuildOf(SITE);
  await withSiteAndBrowser(async ({browser, server, url}) => {
    let page = await newTab(browser, PHONE);
    let game = new GamePage(page);
    await game.open(`${url}?ads=never`);
    assert.equal(await workerActive(page), 'activated');
    await game.reload();
    await spendAHint(game);
    assert.equal(await game.text(BANTUAN_COUNT), '2');

    // The server now holds the new build; the running game finds it and fetches it whole.
    server.serveFolder(update.folder);
    const watcher = await browser.newPage();
    const versions = new Map();
    const cdp = await watcher.createCDPSession();
    const heard = [];
    cdp.on('ServiceWorker.workerVersionUpdated', (e) => {
      for (const v of e.versions) versions.set(v.versionId, v.status);
      heard.splice(0).forEach((check) => check());
    });
    await cdp.send('ServiceWorker.enable');
    await page.bringToFront();
    /// Resolves once some version is in `status` (as the browser reports it).
    const untilVersion = (test) => new Promise((resolve) => {
      const check = () => ([...versions].some(test) ? resolve() : heard.push(check));
      check();
    });
    await page.evaluate(() => navigator.serviceWorker.ready.then((reg) => reg.update()));
    await page.waitForFunction(() => navigator.serviceWorker.ready.then((reg) => reg.waiting !== null),
                               {timeout: 30000});
    await untilVersion(([, status]) => status === 'installed');
    const waiting = [...versions].find(([, status]) => status === 'installed')[0];
    assert.equal(await page.evaluate(() => Module.wobblewit.build), update.build, 'the running game changed');
    await game.tap('Canvas/UIView/TopBar/PauseButton');
    await game.untilActive('Canvas/UIView/Pause/Panel');
    await game.tap('Canvas/UIView/Pause/Panel/Lanjut');
    await game.reload();
    assert.equal(await page.evaluate(() => Module.wobblewit.build), update.build, 'a reload took the new build');
    assert.equal(versions.get(waiting), 'installed', 'the new build took over under a running game');

    // The next launch: the game's last page closed, then opened again.
    await page.close();
    await untilVersion(([id, status]) => id === waiting && status === 'activated');
    page = await newTab(browser, PHONE);
    game = new GamePage(page);
    await game.open(`${url}?ads=never`);
    assert.equal(await page.evaluate(() => Module.wobblewit.build), update.next);
    await game.startChapterOne();
    assert.equal(await game.text(BANTUAN_COUNT), '2', 'the spent hint stayed spent');
  }).finally(() => fs.rmSync(update.folder, {recursive: true, force: true}));
});
