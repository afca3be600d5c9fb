// Two tabs of the game in one browser share its saves: one at a time has the game. A second
// tab says so and offers to take the game over; the first then says the same, and no save
// made in either tab is lost.
'use strict';
const assert = require('node:assert/strict');
const {test} = require('node:test');
const {PHONE, newTab, withSiteAndBrowser} = require('./Browser.js');
const {GamePage} = require('./GamePage.js');

const BANTUAN = 'Canvas/UIView/BottomBar/BantuanButton';
const ELSEWHERE = 'Wobblewit sudah dibuka di tab lain';

function showsElsewhere(page) {
  return page.waitForFunction(() => document.body.classList.contains('elsewhere'), {timeout: 15000});
}

/// The text the tab shows over the game, if a cover is up.
function coverText(page) {
  return page.evaluate(() => document.getElementById('elsewhere').innerText);
}

async function spendAHint(game, left) {
  await game.spendAHint();
  assert.equal(await game.text(`${BANTUAN}/Count/Text`), left);
}

async function takeOver(page) {
  const at = await page.$eval('#take-over', (b) => {
    const r = b.getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2};
  });
  await page.touchscreen.tap(at.x, at.y);
}

test('two tabs: the second takes the game over, the first says so, and no save is lost', async () => {
  await withSiteAndBrowser(async ({browser, url}) => {
    const first = await newTab(browser, PHONE);
    const one = new GamePage(first);
    await one.open(`${url}?ads=never`);
    await one.startChapterOne();
    await spendAHint(one, '2');

    const second = await newTab(browser, PHONE);
    const two = new GamePage(second);
    await second.goto(`${url}?ads=never`);
    await showsElsewhere(second);
    assert.match(await coverText(second), new RegExp(ELSEWHERE));
    assert.equal(await second.evaluate(() => Module.wobblewit.firstFrameMs), 0, 'the second tab started a game');

    await takeOver(second);
    await second.waitForFunction(() => Module.wobblewit.firstFrameMs > 0, {timeout: 60000});
    await first.bringToFront();
    await showsElsewhere(first);
    await second.bringToFront();
    await two.startChapterOne();
    assert.equal(await two.text(`${BANTUAN}/Count/Text`), '2', 'the first tab\'s hint is spent here too');
    await spendAHint(two, '1');

    // The first tab takes the game back: it starts afresh and reads the second's save.
    await first.bringToFront();
    await takeOver(first);
    await first.waitForFunction(() => Module.wobblewit && Module.wobblewit.firstFrameMs > 0 &&
                                      Module.wobblewit.ownsStore, {timeout: 60000});
    await showsElsewhere(second);
    const back = new GamePage(first);
    await back.startChapterOne();
    assert.equal(await back.text(`${BANTUAN}/Count/Text`), '1');
    assert.deepEqual([...one.errors, ...two.errors, ...back.errors], []);
  });
});
