// The game's page in a browser tab, seen and touched as a player would: objects are found
// in the running scene (its dump, as the desktop's --dump writes it) and touched with real
// touch events at their place on the screen.
'use strict';

const fs = require('fs');
const path = require('path');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const SHOTS = path.resolve(__dirname, '../../build/web-test');
/// How long a step may take before a test calls the game stuck: generous, for a slow machine
/// with every core busy; a step that is done returns at once.
const STUCK_AFTER_S = 30;

class GamePage {
  constructor(page) {
    this.page = page;
    this.logLines = [];
    this.errors = [];
    page.on('console', (m) => this.logLines.push(m.text()));
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  /// Opens the page and waits for the game's first frame; the page's own timing of it.
  async open(url) {
    await this.page.goto(url, {waitUntil: 'load'});
    await this.page.waitForFunction(() => window.Module && Module.wobblewit && Module.wobblewit.firstFrameMs > 0,
                                    {timeout: 60000});
    return this.page.evaluate(() => Module.wobblewit.firstFrameMs);
  }

  async reload() {
    await this.page.reload({waitUntil: 'load'});
    await this.page.waitForFunction(() => window.Module && Module.wobblewit && Module.wobblewit.firstFrameMs > 0,
                                    {timeout: 60000});
  }

  /// The scene's objects by path.
  async objects() {
    const json = await this.page.evaluate(() => Module.UTF8ToString(Module._wobblewit_scene_dump()));
    const dump = JSON.parse(json);
    const byPath = new Map();
    for (const o of dump.objects || []) byPath.set(o.path, o);
    return {scene: dump.scene, byPath};
  }

  async object(path) {
    return (await this.objects()).byPath.get(path);
  }

  /// Waits until `test(objects)` holds; fails with `what` after `seconds`, leaving a
  /// screenshot of the page as it was in build/web-test/.
  async until(what, test, seconds = STUCK_AFTER_S) {
    const end = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < end) {
      last = await this.objects();
      if (test(last)) return last;
      await sleep(50);
    }
    const shot = path.join(SHOTS, `waited-for-${what.replace(/[^a-zA-Z0-9]+/g, '-')}.png`);
    fs.mkdirSync(SHOTS, {recursive: true});
    await this.page.screenshot({path: shot}).catch(() => {});
    throw new Error(`waited ${seconds} s for ${what} (the page: ${shot})`);
  }

  async untilActive(path, seconds = STUCK_AFTER_S) {
    return this.until(`${path} to show`, (s) => s.byPath.get(path) && s.byPath.get(path).active, seconds);
  }

  async text(path) {
    const o = await this.object(path);
    return o ? o.text : undefined;
  }

  /// A screen point of the game (pixels, origin bottom-left) in the page's CSS pixels.
  async toPage(x, y) {
    return this.page.evaluate((px, py) => {
      const canvas = document.getElementById('canvas');
      const r = canvas.getBoundingClientRect();
      const scale = r.width / canvas.width;
      return {x: r.left + px * scale, y: r.top + (canvas.height - py) * scale};
    }, x, y);
  }

  /// Where the object at `path` is once it shows and has come to rest: a panel shakes its
  /// scale as it appears, and a finger put down meanwhile lands beside the moving button.
  async restingRect(path) {
    let last = null;
    const scene = await this.until(`${path} to show and rest`, (s) => {
      const o = s.byPath.get(path);
      const rect = o && o.active ? JSON.stringify(o.rect) : null;
      const resting = rect !== null && rect === last;
      last = rect;
      return resting;
    });
    return scene.byPath.get(path).rect;
  }

  /// A finger on the object at `path` (once it shows and rests), held briefly, lifted.
  async tap(path) {
    const [x, y, w, h] = await this.restingRect(path);
    const at = await this.toPage(x + w / 2, y + h / 2);
    await this.page.touchscreen.touchStart(at.x, at.y);
    await sleep(80);
    await this.page.touchscreen.touchEnd();
    await sleep(50);
  }

  /// Types as a phone's own keyboard does, once the game has brought it up: text committed
  /// into the focused field, without key presses.
  async typeOnPhone(text) {
    await this.page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing',
                                    {timeout: STUCK_AFTER_S * 1000});
    await this.page.keyboard.sendCharacter(text);
    await sleep(100);
  }

  /// The browser's back button.
  async back() {
    await this.page.goBack({timeout: 2000}).catch(() => {});
    await sleep(100);
  }

  /// The device held still at a reading in m/s² (what browsers report), for `ms`.
  async holdMotion(reading, ms) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      await this.page.evaluate((a) => {
        window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
          accelerationIncludingGravity: a, acceleration: {x: 0, y: 0, z: 0}, interval: 16
        }));
      }, reading);
      await sleep(16);
    }
  }

  /// Plays the text of an input script in the desktop's --input format (tests/solutions)
  /// with touches.
  async play(script) {
    for (const raw of script.split('\n')) {
      const line = raw.replace(/#.*/, '').trim();
      if (!line) continue;
      const words = line.match(/"[^"]*"|\S+/g).map((w) => w.replace(/^"|"$/g, ''));
      const [step, arg] = words;
      if (step === 'quit') return;
      else if (step === 'wait') await sleep(Number(arg) * 1000);
      else if (step === 'frames') await sleep(Number(arg) * 1000 / 60);
      else if (step === 'tap') await this.tap(arg);
      else if (step === 'key' && arg === 'back') await this.back();
      else if (step === 'type') await this.typeOnPhone(line.slice('type '.length));
      else throw new Error(`the browser test cannot play "${line}" yet`);
    }
  }

  /// From the menu to the first level of chapter 1, with real taps.
  async startChapterOne() {
    await this.tap('Canvas/MenuUtama/Mainkan');
    await this.tap('Canvas/PilihBab/Chapters/Bab1');
    await this.until('the level label "level 1"',
                     (s) => s.byPath.get('Canvas/UIView/TopBar/Level')?.text === 'level 1', 15);
  }

  /// The name of the level being played: the active one in the level container.
  static activeLevel({byPath}) {
    for (const [p, o] of byPath) {
      if (o.active && p.startsWith('Canvas/Levels/') && p.split('/').length === 3) return o.name;
    }
    return undefined;
  }

  /// The hearts still full in a scene's objects (a lost one is drawn faded).
  static brightHearts({byPath}) {
    return [0, 1, 2].filter((i) => {
      const heart = byPath.get(`Canvas/UIView/TopBar/Heart${i}`);
      return heart && heart.active && heart.color && heart.color[3] === 255;
    }).length;
  }

  async savesSettled() {
    await this.page.waitForFunction(() => !Module.wobblewit.savesPending() && Module.wobblewit.savesWritten > 0,
                                    {timeout: STUCK_AFTER_S * 1000});
  }

  /// In a level: one hint read with real taps, and waited on until the save is in the browser.
  async spendAHint() {
    await this.tap('Canvas/UIView/BottomBar/BantuanButton');
    await this.untilActive('Canvas/UIView/Bantuan/Panel');
    await this.tap('Canvas/UIView/Bantuan/Panel/Sip');
    await this.savesSettled();
  }
}

module.exports = {GamePage, sleep, SHOTS};
