// Headless Chromium for the browser tests: each call makes a browser of its own on a fresh
// profile (its own saves, caches and service workers), and each site is served on a port of
// its own.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');
const {serve} = require('../../tools/web-serve.js');

const ROOT = path.resolve(__dirname, '../..');
/// The built site: the first argument of the test program, else build/web.
const SITE = path.resolve(process.argv[2] || path.join(ROOT, 'build/web'));

/// A level's answer script (tests/solutions), in the desktop's --input format.
function solution(name) {
  const file = path.join(ROOT, 'tests/solutions', name);
  if (!fs.existsSync(file)) throw new Error(`${file} is missing`);
  return fs.readFileSync(file, 'utf8');
}

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const PHONE_SIDEWAYS = {width: 915, height: 412, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const DESKTOP = {width: 1280, height: 800, deviceScaleFactor: 1};

function findChromium() {
  if (process.env.WOBBLEWIT_CHROMIUM) return process.env.WOBBLEWIT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* the next one */ }
  }
  throw new Error('no Chromium on PATH (install it: scripts/install-deps --web), or set WOBBLEWIT_CHROMIUM');
}

/// A browser on a fresh profile; `close()` ends it and removes the profile.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wobblewit-chromium-'));
  const args = ['--headless=new', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
    '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-quic',
    // The page may open outside links (the rating link): they resolve nowhere, so nothing
    // leaves this machine.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', '--autoplay-policy=document-user-activation-required',
    `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(), args, headless: true});
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  };
}

/// Serves a site on a free port: the server and the game's address.
async function serveSite(folder) {
  const server = await serve(folder, 0);
  return {server, url: `http://127.0.0.1:${server.address().port}/`};
}

/// Runs `body({browser, server, url})` with the site served and a fresh browser, both ended
/// after it, however it ends.
async function withSiteAndBrowser(body) {
  const {server, url} = await serveSite(SITE);
  const chromium = await launch();
  try {
    return await body({browser: chromium.browser, server, url});
  } finally {
    await chromium.close();
    server.close();
  }
}

/// A new tab of `browser` sized as `viewport`.
async function newTab(browser, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  return page;
}

module.exports = {ROOT, SITE, PHONE, PHONE_SIDEWAYS, DESKTOP, solution, findChromium, launch,
                  serveSite, newTab, withSiteAndBrowser};
