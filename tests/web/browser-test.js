// The web build played in headless Chromium, driven over its DevTools protocol: a phone-sized
// page with touch, real touch events, the game's own answer scripts (tests/solutions). Each
// test has a browser of its own on a fresh profile and the site served on a port of its own.
//
//   node tests/web/browser-test.js [SITE]     (SITE: the built page, default build/web)
//
// Chromium is found on PATH, or named by WOBBLEWIT_CHROMIUM. Screenshots of the menu and a
// level go to build/web-test/ for a look beside the desktop's.
'use strict';
const assert = require('node:assert/strict');
const {test} = require('node:test');
const fs = require('fs');
const path = require('path');
const {SITE, PHONE, solution, launch, serveSite, newTab} = require('./Browser.js');
const {GamePage, sleep, SHOTS} = require('./GamePage.js');

const MOST_BYTES = 15 * 1024 * 1024;
const BANTUAN = 'Canvas/UIView/BottomBar/BantuanButton';

test('the game in a phone browser', async (t) => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `no page in ${SITE}: run ./web --build`);
  fs.mkdirSync(SHOTS, {recursive: true});
  const {server, url} = await serveSite(SITE);
  const chromium = await launch();
  const browser = chromium.browser;
  const page = await newTab(browser, PHONE);
  let bytes = 0;
  page.on('response', (r) => { bytes += Number(r.headers()['content-length'] || 0); });
  const game = new GamePage(page);
  try {
    await t.test('it loads within 15 MB and shows the menu', async () => {
      // No adverts in this run: an interstitial would cover the levels the scripts play.
      const firstFrame = await game.open(`${url}?ads=never`);
      await game.untilActive('Canvas/MenuUtama/Mainkan');
      console.log(`# download ${(bytes / 1048576).toFixed(2)} MB, first frame ${Math.round(firstFrame)} ms ` +
                  'after the page began to load');
      assert.ok(bytes > 0 && bytes <= MOST_BYTES, `the page downloads ${bytes} bytes`);
      await sleep(500);
      await page.screenshot({path: path.join(SHOTS, 'menu.png')});
    });

    await t.test('the game starts from the menu with taps; its sound plays, and rests in the background', async () => {
      // Headless Chromium lets a page play sound before any tap; phones do not, and there the
      // page wakes the sound on the first tap.
      console.log(`# sound before the first tap: ${await page.evaluate(() => Module.wobblewit.soundState())}`);
      await game.startChapterOne();
      assert.equal(await page.evaluate(() => Module.wobblewit.soundState()), 'running');
      // The page goes to the background, and comes back.
      const seen = (hidden) => page.evaluate(async (h) => {
        Object.defineProperty(document, 'hidden', {value: h, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
        await new Promise((resolve) => setTimeout(resolve, 200));
        return Module.wobblewit.soundState();
      }, hidden);
      assert.equal(await seen(true), 'suspended');
      assert.equal(await seen(false), 'running');
    });

    await t.test('level 1 won, a heart lost on level 2, the hint panel opened', async () => {
      await sleep(500);
      await page.screenshot({path: path.join(SHOTS, 'level1.png')});
      await game.play(solution('01.txt'));
      await game.until('level 2', (s) => s.byPath.get('Canvas/UIView/TopBar/Level')?.text === 'level 2');
      assert.equal(GamePage.brightHearts(await game.objects()), 3);
      await game.play(solution('02.wrong.txt'));
      await game.until('a heart lost', (s) => GamePage.brightHearts(s) === 2);
      assert.equal(await game.text(`${BANTUAN}/Count/Text`), '3');
      await game.tap(BANTUAN);
      await game.untilActive('Canvas/UIView/Bantuan/Panel');
      assert.equal(await game.text(`${BANTUAN}/Count/Text`), '2');
      await game.tap('Canvas/UIView/Bantuan/Panel/Sip');
      await game.until('the hint panel to close', (s) => !s.byPath.get('Canvas/UIView/Bantuan')?.active);
    });

    await t.test('the back gesture pauses the game and the page stays', async () => {
      const before = page.url();
      await game.back();
      await game.untilActive('Canvas/UIView/Pause/Panel');
      assert.equal(page.url(), before);
      await game.back();
      await game.until('the pause panel to close', (s) => !s.byPath.get('Canvas/UIView/Pause')?.active);
    });

    await t.test('the spent hint stays spent after a reload', async () => {
      await game.savesSettled();
      await game.reload();
      await game.startChapterOne();
      assert.equal(await game.text(`${BANTUAN}/Count/Text`), '2');
    });

    await t.test('a typing level brings up the phone keyboard and takes what it types', async () => {
      await game.open(`${url}?level=17&ads=never`);
      await game.until('level 17 "Ini Asep"', (s) => GamePage.activeLevel(s) === 'Ini Asep');
      await game.play(solution('17.txt'));
      await game.until('the next level', (s) => GamePage.activeLevel(s) && GamePage.activeLevel(s) !== 'Ini Asep');
      assert.notEqual(await page.evaluate(() => document.activeElement && document.activeElement.id), 'typing',
                      'the keyboard stayed up after the answer');
    });

    await t.test('links open in a new tab; leaving shows the goodbye screen, and the game comes back', async () => {
      await game.open(`${url}?ads=never`);
      const tabs = (await browser.pages()).length;
      const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
      await game.tap('Canvas/MenuUtama/Rating');
      const tab = await Promise.race([opened, sleep(5000).then(() => null)]);
      assert.ok(tab, 'no new tab for the rating link');
      assert.equal(page.url(), `${url}?ads=never`);
      assert.ok((await browser.pages()).length > tabs);
      await page.bringToFront();
      await game.tap('Canvas/MenuUtama/Keluar');
      await page.waitForFunction(() => document.body.classList.contains('gone'), {timeout: 30000});
      await page.screenshot({path: path.join(SHOTS, 'goodbye.png')});
      const again = await page.$eval('#again', (b) => {
        const r = b.getBoundingClientRect();
        return {x: r.left + r.width / 2, y: r.top + r.height / 2};
      });
      await page.touchscreen.tap(again.x, again.y);
      await page.waitForFunction(() => !document.body.classList.contains('gone'), {timeout: 30000});
      await game.tap('Canvas/MenuUtama/Mainkan');
      await game.untilActive('Canvas/PilihBab/Chapters/Bab1');
    });

    await t.test('a motion level is solved by turning the phone upside down', async () => {
      await game.open(`${url}?level=36`);
      await game.until('level 36 "Balik Hape"', (s) => s.byPath.get('Canvas/Levels/Balik Hape')?.active);
      // Upright first: nothing happens; then upside down: gravity pulls toward the top edge.
      await game.holdMotion({x: 0, y: 9.81, z: 0}, 500);
      assert.ok(!(await game.object('Canvas/UIView/Win'))?.active, 'won while held upright');
      await game.holdMotion({x: 0, y: -9.81, z: 0}, 300);
      await game.untilActive('Canvas/UIView/Win/Panel');
    });

    await t.test('no page errors and no missing pictures', async () => {
      assert.deepEqual(game.errors, []);
      const missing = game.logLines.filter((l) => /no picture for|cannot read|emoji show as boxes/.test(l));
      assert.deepEqual(missing, []);
    });
  } finally {
    await chromium.close();
    server.close();
  }
});

// The page as an app (installing, the caches, offline, updates), two tabs, and a phone's ways.
require('./app-test.js');
require('./tabs-test.js');
require('./phone-test.js');
