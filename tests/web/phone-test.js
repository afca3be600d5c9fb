// The page on a phone and on a computer: which keys the pause panel lists, the screen asking
// to hold the phone upright, the screen kept awake and the buzz of a lost heart, and the menu
// that comes before the levels' files have.
'use strict';
const assert = require('node:assert/strict');
const {test} = require('node:test');
const {PHONE, PHONE_SIDEWAYS, DESKTOP, solution, newTab, withSiteAndBrowser} = require('./Browser.js');
const {GamePage} = require('./GamePage.js');

const PAUSE = 'Canvas/UIView/TopBar/PauseButton';

async function pausePanelKeys(browser, viewport, url) {
  const page = await newTab(browser, viewport);
  const game = new GamePage(page);
  await game.open(`${url}?level=2&ads=never`);
  await game.until('level 2', (s) => s.byPath.get('Canvas/UIView/TopBar/Level')?.text === 'level 2');
  const pause = await game.object(PAUSE);
  const [x, y, w, h] = pause.rect;
  const at = await game.toPage(x + w / 2, y + h / 2);
  if (viewport.hasTouch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  const shown = await game.untilActive('Canvas/UIView/Pause/Panel/Lanjut');
  await page.close();
  return shown.byPath.get('Canvas/UIView/Pause/Panel/Keys/Text')?.text;
}

test('the pause panel lists the computer\'s keys on a computer and none on a touch phone', async () => {
  await withSiteAndBrowser(async ({browser, url}) => {
    assert.equal(await pausePanelKeys(browser, PHONE, url), undefined);
    const keys = await pausePanelKeys(browser, DESKTOP, url);
    assert.match(keys || '', /Esc : tombol back/);
  });
});

test('a phone held sideways is asked to turn upright; a wide computer window keeps the game', async () => {
  await withSiteAndBrowser(async ({browser, url}) => {
    const turnShown = async (viewport) => {
      const page = await newTab(browser, viewport);
      await new GamePage(page).open(`${url}?ads=never`);
      const shown = await page.$eval('#turn', (e) => getComputedStyle(e).display !== 'none' && e.innerText);
      await page.close();
      return shown;
    };
    assert.match(await turnShown(PHONE_SIDEWAYS), /Putar hapenya/);
    assert.equal(await turnShown(PHONE), false);
    assert.equal(await turnShown({...DESKTOP, width: 1280, height: 720}), false);
  });
});

test('the menu comes before the levels\' files; a chapter tapped meanwhile starts once they are in', async () => {
  await withSiteAndBrowser(async ({browser, url}) => {
    const page = await newTab(browser, PHONE);
    // The levels' pack is held back until the test lets it go.
    let letGo;
    const held = new Promise((resolve) => { letGo = resolve; });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (/\/levels\.[0-9a-f]+\.data$/.test(request.url())) held.then(() => request.continue());
      else request.continue();
    });
    const game = new GamePage(page);
    await game.open(`${url}?ads=never`);
    await game.tap('Canvas/MenuUtama/Mainkan');
    await game.tap('Canvas/PilihBab/Chapters/Bab1');
    await page.waitForFunction(() => document.body.classList.contains('fetching'), {timeout: 30000});
    assert.equal((await game.objects()).scene, 'Menu');
    assert.match(await page.$eval('#loading', (e) => e.innerText), /Memuat level/);
    letGo();
    await game.until('level 1', (s) => s.byPath.get('Canvas/UIView/TopBar/Level')?.text === 'level 1', 30);
    assert.ok(!(await page.evaluate(() => document.body.classList.contains('fetching'))));
    const missing = game.logLines.filter((l) => /no picture for|cannot read|no sound/.test(l));
    assert.deepEqual(missing, []);
  });
});

test('a level keeps the screen awake (not paused, nor hidden) and a lost heart buzzes once', async () => {
  await withSiteAndBrowser(async ({browser, url}) => {
    const page = await newTab(browser, PHONE);
    await page.evaluateOnNewDocument(() => {
      window.buzzes = [];
      navigator.vibrate = (ms) => { window.buzzes.push(ms); return true; };
    });
    const game = new GamePage(page);
    await game.open(`${url}?ads=never`);
    const awake = (want) => page.waitForFunction((w) => Module.wobblewit.screenKeptOn() === w, {timeout: 30000}, want);
    await awake(false);
    await game.startChapterOne();
    await awake(true);
    await game.tap(PAUSE);
    await awake(false);
    await game.tap('Canvas/UIView/Pause/Panel/Lanjut');
    await awake(true);
    // The browser lets the lock go while the page is hidden; seen again, it has it back.
    const seen = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', {value: h, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await seen(true);
    await awake(false);
    await seen(false);
    await awake(true);
    await game.play(solution('01.txt'));
    await game.until('level 2', (s) => s.byPath.get('Canvas/UIView/TopBar/Level')?.text === 'level 2');
    assert.deepEqual(await page.evaluate(() => window.buzzes), []);
    await game.play(solution('02.wrong.txt'));
    await game.until('a heart lost', (s) => GamePage.brightHearts(s) === 2);
    await page.waitForFunction(() => window.buzzes.length > 0, {timeout: 30000});
    assert.deepEqual(await page.evaluate(() => window.buzzes), [120]);
  });
});
