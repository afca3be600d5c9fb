// The web build measured as a phone player meets it, in headless Chromium (./web --bench):
// the bytes on the wire of a first and a second visit, the menu's first frame on a slow phone
// (1.6 Mbps down, 150 ms round trip, the CPU slowed 4x) and without throttling, frames a
// second in a level and the worst frame entering the next one (CPU 4x, pixel ratio 2.6),
// offline start, Lighthouse's performance score and Chrome's installability check.
//
//   node bench/web/web-bench.js [SITE] [--vs OLD_SITE] [--runs N] [--only PARTS]
//                               [--entries N,N...]
//
// --vs measures a site built from an earlier commit beside it, served as the game was served
// then (no compression, every file asked for again); without it the "before" column holds
// the figures of the build before the installable app, measured so on this machine. Figures
// that depend on the machine are medians of N runs (default 3). --only takes some of the parts
// bytes, start, frames, entries, lighthouse (comma-separated); the rest show "-". --cap R
// draws the frames' runs at a pixel ratio of at most R. "entries" starts at each level N of
// --entries (default: those whose next level paints the most when first shown), wins it with
// its answer script (tests/solutions/NN.txt) and measures the success panel and the 2 s after
// "Lanjut" at CPU 4x. No test asserts any of these figures.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const {ROOT, launch, newTab, solution} = require('../../tests/web/Browser.js');
const {GamePage, sleep} = require('../../tests/web/GamePage.js');
const {serve} = require('../../tools/web-serve.js');
const {lighthouseScore} = require('./lighthouse.js');

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true};
const SLOW = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8};
const LANJUT = 'Canvas/UIView/Win/Panel/Lanjut';
/// Levels won before entries that paint the most when first shown, measured on the desktop
/// at the phone's pixels: 4 and 12 (questions of three lines in the wobbling hand), 49 (the
/// most pictures of any entry) and the ending. Their answers are taps and typing only.
const HEAVIEST_ENTRIES = [3, 11, 48, 60];

/// The build before the installable app (d3701ff), measured by this benchmark with --vs on
/// this machine, 2027-01-02, medians of 3 runs.
const BEFORE = {
  firstBytes: '5,953,868 (5 requests)', secondBytes: '5,953,868 (5 requests)', slowMenu: '31.1',
  levels: '31.1', fastMenu: '337', fps: '57.8', levelWorst: '33', enterWorst: '317',
  enterFps: '30.7', offline: 'no', lighthouse: '54', installable: 'no (no-manifest)',
  panelWorst: '-', entriesWorst: '-', entriesPanel: '-'
};

function options() {
  const o = {site: path.join(ROOT, 'build/web'), vs: null, runs: 3, entries: HEAVIEST_ENTRIES,
             only: new Set(['bytes', 'start', 'frames', 'entries', 'lighthouse'])};
  const args = process.argv.slice(2);
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--vs') o.vs = path.resolve(args[++i]);
    else if (args[i] === '--runs') o.runs = Number(args[++i]);
    else if (args[i] === '--only') o.only = new Set(args[++i].split(','));
    else if (args[i] === '--cap') o.cap = Number(args[++i]);
    else if (args[i] === '--entries') o.entries = args[++i].split(',').map(Number);
    else o.site = path.resolve(args[i]);
  }
  return o;
}

/// The game as it was served before: every file as it is, asked for again every time.
function plainServer(folder) {
  const server = http.createServer((req, res) => {
    const name = new URL(req.url, 'http://127.0.0.1').pathname.replace(/\/$/, '/index.html');
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file)) return res.writeHead(404).end();
    const type = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
    res.writeHead(200, {'Content-Type': type[path.extname(file)] || 'application/octet-stream',
                        'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-cache'});
    fs.createReadStream(file).pipe(res);
  });
  server.requests = [];
  server.on('request', (req) => server.requests.push({url: req.url}));
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/// Every byte the server has written to its sockets: bodies and headers.
function countWire(server) {
  const sockets = new Set();
  server.on('connection', (s) => sockets.add(s));
  return () => [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
}

async function site(folder, plain) {
  const server = plain ? await plainServer(folder) : await serve(folder, 0);
  return {server, wire: countWire(server), url: `http://127.0.0.1:${server.address().port}/`, plain};
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function throttle(page, network, cpu) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  if (cpu) await cdp.send('Emulation.setCPUThrottlingRate', {rate: cpu});
  return cdp;
}

/// Waits until the page has everything it will fetch: the levels and the service worker.
async function settled(page, plain) {
  if (plain) return;
  await page.waitForFunction(() => Module.wobblewit.sceneReady('Main'), {timeout: 120000});
  await page.evaluate(() => navigator.serviceWorker.ready);
}

/// A first and a second visit in one browser: bytes on the wire and requests.
async function visits(s) {
  const chromium = await launch();
  try {
    const page = await newTab(chromium.browser, PHONE);
    const game = new GamePage(page);
    await game.open(`${s.url}?ads=never`);
    await settled(page, s.plain);
    const first = {bytes: s.wire(), requests: s.server.requests.length};
    await page.close();
    const again = await newTab(chromium.browser, PHONE);
    await new GamePage(again).open(`${s.url}?ads=never`);
    // The browser looks for a new service worker a little after the page has loaded.
    await sleep(5000);
    const second = {bytes: s.wire() - first.bytes, requests: s.server.requests.length - first.requests};
    return {first, second};
  } finally {
    await chromium.close();
  }
}

/// The menu's first frame in a fresh browser, and when every level is here (ms since the
/// page began to load).
async function start(s, network, cpu) {
  const chromium = await launch();
  try {
    const page = await newTab(chromium.browser, PHONE);
    await throttle(page, network, cpu);
    const menu = await new GamePage(page).open(`${s.url}?ads=never`);
    if (s.plain) return {menu, levels: menu};
    await page.waitForFunction(() => Module.wobblewit.sceneReady('Main'), {timeout: 120000});
    return {menu, levels: await page.evaluate(() => performance.now())};
  } finally {
    await chromium.close();
  }
}

/// Frame intervals seen by the page for `ms`, as the browser paced them.
async function recordFrames(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    const times = [];
    const tick = (t) => {
      times.push(t);
      if (t - times[0] < span) requestAnimationFrame(tick);
      else resolve(times.slice(1).map((x, i) => x - times[i]));
    };
    requestAnimationFrame(tick);
  }), ms);
}

function frameFigures(intervals) {
  const total = intervals.reduce((a, b) => a + b, 0);
  return {fps: intervals.length / (total / 1000), worst: Math.max(...intervals)};
}

/// The success panel of level `won` (its frames over 2 s), then "Lanjut" and the 2 s into
/// the next level.
async function intoNextLevel(page, game) {
  await game.untilActive(LANJUT, 20);
  const won = GamePage.activeLevel(await game.objects());
  const panel = frameFigures(await recordFrames(page, 2000));
  const [x, y, w, h] = (await game.object(LANJUT)).rect;
  const at = await game.toPage(x + w / 2, y + h / 2);
  const recording = recordFrames(page, 2000);
  await page.touchscreen.touchStart(at.x, at.y);
  await sleep(80);
  await page.touchscreen.touchEnd();
  const entering = frameFigures(await recording);
  await game.until(`the level after "${won}"`, (g) => ![undefined, won].includes(GamePage.activeLevel(g)));
  return {panel, entering};
}

/// Level `n` started from the page's address, won at CPU 4x with its answer script, then
/// its success panel and the entry into the next one.
async function entry(s, n) {
  const chromium = await launch();
  try {
    const page = await newTab(chromium.browser, PHONE);
    const game = new GamePage(page);
    await game.open(`${s.url}?ads=never&level=${n}`);
    await settled(page, s.plain);
    await game.until(`level ${n}`, (g) => GamePage.activeLevel(g) !== undefined, 30);
    await sleep(1500);
    await throttle(page, null, 4);
    const script = solution(`${String(n).padStart(2, '0')}.txt`);
    // The answer, up to the tap on "Lanjut", which is measured.
    const upTo = script.indexOf(LANJUT);
    if (upTo < 0) throw new Error(`level ${n}'s answer script has no tap on "Lanjut" to measure`);
    await game.play(script.slice(0, upTo).replace(/[^\n]*$/, ''));
    return await intoNextLevel(page, game);
  } finally {
    await chromium.close();
  }
}

/// Level 1 played at CPU 4x: its frames, then "Lanjut" and the 2 s into level 2.
async function frames(s, cap) {
  const chromium = await launch();
  try {
    const page = await newTab(chromium.browser, PHONE);
    // What the game would draw at a pixel ratio capped at `cap` (a choice to weigh).
    if (cap) await page.evaluateOnNewDocument((c) => { window.devicePixelRatio = Math.min(c, window.devicePixelRatio); }, cap);
    const game = new GamePage(page);
    await game.open(`${s.url}?ads=never`);
    await settled(page, s.plain);
    await game.startChapterOne();
    await sleep(1500);
    await throttle(page, null, 4);
    const level = frameFigures(await recordFrames(page, 5000));
    await game.tap('Canvas/Levels/Pencet Sembarang/Play/Soal/Sembarang');
    return {level, ...await intoNextLevel(page, game)};
  } finally {
    await chromium.close();
  }
}

/// Offline after one visit (and a reload that puts the page under its service worker).
async function offline(s) {
  if (s.plain) return 'no';
  const chromium = await launch();
  try {
    const page = await newTab(chromium.browser, PHONE);
    const game = new GamePage(page);
    await game.open(`${s.url}?ads=never`);
    await settled(page, false);
    await throttle(page, {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    await game.reload();
    await game.startChapterOne();
    return 'yes: the menu, then level 1';
  } catch (e) {
    return `no (${e.message.split('\n')[0]})`;
  } finally {
    await chromium.close();
  }
}

async function installable(s) {
  const chromium = await launch();
  try {
    const page = await newTab(chromium.browser, PHONE);
    await new GamePage(page).open(`${s.url}?ads=never`);
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    return installabilityErrors.length ? `no (${installabilityErrors.map((e) => e.errorId).join(', ')})` : 'yes';
  } finally {
    await chromium.close();
  }
}

/// Runs `part` when it was asked for; its figures, else "-" for each of them.
async function part(o, name, keys, run) {
  if (!o.only.has(name)) return Object.fromEntries(keys.map((k) => [k, '-']));
  return run();
}

async function measure(o, folder, plain, say) {
  const s = await site(folder, plain);
  const runs = o.runs;
  const bytes = (x) => `${x.bytes.toLocaleString('en')} (${x.requests} requests)`;
  try {
    const byteRows = await part(o, 'bytes', ['firstBytes', 'secondBytes', 'offline', 'installable'], async () => {
      const v = await visits(s);
      say('bytes done');
      return {firstBytes: bytes(v.first), secondBytes: bytes(v.second),
              offline: await offline(s), installable: await installable(s)};
    });
    const startRows = await part(o, 'start', ['slowMenu', 'levels', 'fastMenu'], async () => {
      const slow = [], fast = [];
      for (let i = 0; i < runs; i++) slow.push(await start(s, SLOW, 4));
      for (let i = 0; i < runs; i++) fast.push(await start(s, null, 0));
      say('start done');
      return {slowMenu: (median(slow.map((r) => r.menu)) / 1000).toFixed(1),
              levels: (median(slow.map((r) => r.levels)) / 1000).toFixed(1),
              fastMenu: median(fast.map((r) => r.menu)).toFixed(0)};
    });
    const frameRows = await part(o, 'frames', ['fps', 'levelWorst', 'panelWorst', 'enterWorst', 'enterFps'], async () => {
      const f = [];
      for (let i = 0; i < runs; i++) f.push(await frames(s, o.cap));
      say('frames done');
      return {fps: median(f.map((r) => r.level.fps)).toFixed(1),
              levelWorst: median(f.map((r) => r.level.worst)).toFixed(0),
              panelWorst: median(f.map((r) => r.panel.worst)).toFixed(0),
              enterWorst: median(f.map((r) => r.entering.worst)).toFixed(0),
              enterFps: median(f.map((r) => r.entering.fps)).toFixed(1)};
    });
    const entryRows = await part(o, 'entries', ['entriesWorst', 'entriesPanel'], async () => {
      const worst = [], panel = [];
      for (const n of o.entries) {
        const e = [];
        for (let i = 0; i < runs; i++) e.push(await entry(s, n));
        worst.push(median(e.map((r) => r.entering.worst)).toFixed(0));
        panel.push(median(e.map((r) => r.panel.worst)).toFixed(0));
        say(`entry into level ${n + 1} done`);
      }
      return {entriesWorst: worst.join(' / '), entriesPanel: panel.join(' / ')};
    });
    const lighthouseRow = await part(o, 'lighthouse', ['lighthouse'], async () => ({
      lighthouse: await lighthouseScore(s.url + '?ads=never')
    }));
    return {...byteRows, ...startRows, ...frameRows, ...entryRows, ...lighthouseRow,
            entries: o.entries.map((n) => n + 1).join(', ')};
  } finally {
    s.server.close();
  }
}

function table(before, now) {
  const rows = [
    ['first visit: bytes on the wire', 'firstBytes', '<= 2,500,000'],
    ['second visit: bytes on the wire', 'secondBytes', '<= 100,000'],
    ['menu\'s first frame, 1.6 Mbps / 150 ms / CPU 4x (s)', 'slowMenu', '<= 10'],
    ['  every level here, same profile (s)', 'levels', '-'],
    ['menu\'s first frame, no throttling (ms)', 'fastMenu', '-'],
    ['level 1 at CPU 4x, pixel ratio 2.6: frames a second', 'fps', '60'],
    ['  its worst frame (ms)', 'levelWorst', '-'],
    ['  its success panel: worst frame over 2 s (ms)', 'panelWorst', '<= 100'],
    ['entering level 2 (2 s after "Lanjut"): worst frame (ms)', 'enterWorst', '<= 100'],
    ['  frames a second over those 2 s', 'enterFps', '60'],
    [`entering levels ${now.entries}: worst frame of each (ms)`, 'entriesWorst', '<= 100'],
    ['  the success panel before each: worst frame (ms)', 'entriesPanel', '<= 100'],
    ['offline, a second visit starts and plays', 'offline', 'yes'],
    ['Lighthouse performance (mobile)', 'lighthouse', '-'],
    ['installable (Chrome\'s own check)', 'installable', 'yes']
  ];
  const lines = ['| measured | before | now | goal |', '|---|---:|---:|---|'];
  for (const [what, key, goal] of rows) lines.push(`| ${what} | ${before[key]} | ${now[key]} | ${goal} |`);
  return lines.join('\n');
}

async function main() {
  const o = options();
  const say = (what) => (line) => console.error(`web-bench: ${what} ${line}`);
  const now = await measure(o, o.site, false, say('now:'));
  const before = o.vs ? await measure(o, o.vs, true, say('before:')) : BEFORE;
  console.log(`Measured on this machine (${require('os').cpus().length} cores), ` +
              `${new Date().toISOString().slice(0, 16).replace('T', ' at ')}Z, medians of ${o.runs} runs:\n`);
  console.log(table(before, now));
}

main().catch((e) => {
  console.error(`web-bench: ${e.stack || e}`);
  process.exit(1);
});
