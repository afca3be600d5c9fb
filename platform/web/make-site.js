#!/usr/bin/env node
// Makes the game's web site from the program Emscripten linked and the game's files:
//
//   node make-site.js --program DIR --assets DIR --emoji DIR --font FILE --icons DIR
//                     --menu-files FILE --out SITE
//
// Every file but the page (index.html) and the service worker (sw.js) is named by a hash of
// its content, so a browser may keep it for good and a new build never mixes with an old
// one. The game's files come in two packs: what the menu needs (named in --menu-files, with
// the fonts and the emoji index), loaded before the game starts, and the levels' pictures and
// sounds, loaded while the player is on the menu. Beside each file that shrinks go its Brotli
// and gzip forms (FILE.br, FILE.gz), for a server that sends them as they are.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const HERE = __dirname;
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;
const COMPRESSED = ['.html', '.js', '.wasm', '.data', '.webmanifest', '.otf'];
/// A file whose compressed form saves less than this is sent as it is.
const WORTH_COMPRESSING = 0.95;

function options(argv) {
  const o = {};
  for (let i = 2; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || argv[i + 1] === undefined) throw new Error(`bad option ${argv[i]}`);
    o[argv[i].slice(2)] = argv[i + 1];
  }
  for (const need of ['program', 'assets', 'emoji', 'font', 'icons', 'menu-files', 'out']) {
    if (!o[need]) throw new Error(`--${need} is missing`);
  }
  return o;
}

function hashOf(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 10);
}

/// Writes `bytes` as NAME.HASH.EXT; returns the file's name.
function putHashed(site, name, bytes) {
  const ext = path.extname(name);
  const hashed = `${path.basename(name, ext)}.${hashOf(bytes)}${ext}`;
  site.files.set(hashed, bytes);
  return hashed;
}

/// The game's files by their place under /assets, each with its bytes.
function gameFiles(o) {
  const files = new Map();
  const addFolder = (folder, under) => {
    for (const name of fs.readdirSync(folder).sort()) {
      const file = path.join(folder, name);
      if (fs.statSync(file).isFile()) files.set(`${under}/${name}`, fs.readFileSync(file));
    }
  };
  addFolder(path.join(o.assets, 'sounds'), 'sounds');
  addFolder(o.emoji, 'emoji');
  files.set(`fonts/${path.basename(o.font)}`, fs.readFileSync(o.font));
  return files;
}

/// The names of the files the menu needs: those listed, the fonts and the emoji index.
function menuNames(o, files) {
  const listed = fs.readFileSync(o['menu-files'], 'utf8').split('\n').map((l) => l.trim()).filter(Boolean);
  for (const name of listed) {
    if (!files.has(name)) throw new Error(`${o['menu-files']} names ${name}, which the game does not ship`);
  }
  const always = [...files.keys()].filter((n) => n.startsWith('fonts/') || n === 'emoji/index.txt');
  return new Set([...listed, ...always]);
}

/// One pack: the files' bytes one after another, and where each lies in it.
function pack(site, name, entries) {
  const parts = [], list = [];
  let at = 0;
  for (const [file, bytes] of entries) {
    list.push([`/assets/${file}`, at, at + bytes.length]);
    parts.push(bytes);
    at += bytes.length;
  }
  return {url: putHashed(site, name, Buffer.concat(parts)), bytes: at, files: list};
}

function icons(site, o) {
  const icon = (file) => {
    const full = path.join(o.icons, file);
    if (!fs.existsSync(full)) throw new Error(`no icon ${full} (tools/make-icons makes them)`);
    return putHashed(site, file, fs.readFileSync(full));
  };
  return {small: icon('icon-192.png'), large: icon('icon-512.png'),
          maskable: icon('icon-maskable-512.png'), apple: icon('apple-touch-icon.png')};
}

function fill(template, values) {
  return template.replace(/\{\{\{ (\w+) \}\}\}/g, (all, key) => {
    if (!(key in values)) throw new Error(`nothing to put in ${all}`);
    return values[key];
  });
}

function manifest(site, icon) {
  const text = fill(fs.readFileSync(path.join(HERE, 'manifest.webmanifest'), 'utf8'), {
    ICON_192: icon.small, ICON_512: icon.large, ICON_MASKABLE: icon.maskable
  });
  JSON.parse(text); // a broken template fails the build, not the player's install
  return putHashed(site, 'manifest.webmanifest', Buffer.from(text));
}

/// The page, with what it loads named; the build's name is a hash of all of that and of the
/// page itself, so that any change to what a player gets brings a new service worker.
function page(site, program, packs, icon, manifestName, font) {
  const shared = {program, packs};
  const shell = fs.readFileSync(path.join(HERE, 'shell.html'), 'utf8');
  const build = 'build-' + hashOf(Buffer.from(JSON.stringify({shared, shell, manifestName, font, icon})));
  const description = JSON.stringify({build, ...shared});
  const html = fill(shell, {
    SITE: description.replace(/</g, '\\u003c'),
    MANIFEST: manifestName, APPLE_ICON: icon.apple, FONT: font,
    WASM: program.wasm, MENU_PACK: packs.menu.url, SCRIPT: program.js
  });
  site.files.set('index.html', Buffer.from(html));
  return build;
}

/// The service worker keeps what the game needs to start and play; the icons are the
/// browser's to keep for the home screen.
function serviceWorker(site, build) {
  const cached = [...site.files.keys()].filter((n) => HASHED.test(n) && !n.endsWith('.png')).sort();
  const text = fill(fs.readFileSync(path.join(HERE, 'sw.js'), 'utf8'), {
    BUILD: JSON.stringify(build), FILES: JSON.stringify(cached, null, 1)
  });
  site.files.set('sw.js', Buffer.from(text));
}

/// What a static host that reads a _headers file (Netlify, Cloudflare Pages) sends.
function hostHeaders(site) {
  const lines = ['/index.html', '  Cache-Control: no-cache', '/', '  Cache-Control: no-cache',
                 '/sw.js', '  Cache-Control: no-cache'];
  for (const name of [...site.files.keys()].filter((n) => HASHED.test(n)).sort()) {
    lines.push(`/${name}`, '  Cache-Control: public, max-age=31536000, immutable');
  }
  site.files.set('_headers', Buffer.from(lines.join('\n') + '\n'));
}

function compressedForms(name, bytes) {
  if (!COMPRESSED.includes(path.extname(name))) return [];
  const br = zlib.brotliCompressSync(bytes, {params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}});
  const gz = zlib.gzipSync(bytes, {level: 9});
  return [['.br', br], ['.gz', gz]].filter(([, c]) => c.length < bytes.length * WORTH_COMPRESSING);
}

/// Writes the site afresh. A hashed file already there is the same file: it and its
/// compressed forms are kept, which spares compressing an unchanged program again.
function write(site, out) {
  fs.mkdirSync(out, {recursive: true});
  const wanted = new Set();
  for (const [name, bytes] of site.files) {
    const file = path.join(out, name);
    wanted.add(name);
    const kept = HASHED.test(name) && fs.existsSync(file);
    if (!kept) fs.writeFileSync(file, bytes);
    for (const ext of ['.br', '.gz']) {
      if (kept && fs.existsSync(file + ext)) wanted.add(name + ext);
    }
    if (kept) continue;
    for (const [ext, packed] of compressedForms(name, bytes)) {
      fs.writeFileSync(file + ext, packed);
      wanted.add(name + ext);
    }
  }
  for (const name of fs.readdirSync(out)) {
    if (!wanted.has(name)) fs.rmSync(path.join(out, name), {recursive: true, force: true});
  }
}

function main() {
  const o = options(process.argv);
  const site = {files: new Map()};
  const files = gameFiles(o);
  const first = menuNames(o, files);
  const entries = [...files.entries()];
  const packs = {
    menu: pack(site, 'menu.data', entries.filter(([n]) => first.has(n))),
    levels: pack(site, 'levels.data', entries.filter(([n]) => !first.has(n)))
  };
  const wasmBytes = fs.readFileSync(path.join(o.program, 'wobblewit.wasm'));
  const program = {
    js: putHashed(site, 'wobblewit.js', fs.readFileSync(path.join(o.program, 'wobblewit.js'))),
    wasm: putHashed(site, 'wobblewit.wasm', wasmBytes), wasmBytes: wasmBytes.length
  };
  const icon = icons(site, o);
  const font = putHashed(site, path.basename(o.font), fs.readFileSync(o.font));
  const build = page(site, program, packs, icon, manifest(site, icon), font);
  serviceWorker(site, build);
  hostHeaders(site);
  write(site, o.out);
  const size = (p) => p.bytes.toLocaleString('en');
  console.log(`make-site: ${build} in ${o.out}: program ${program.wasmBytes.toLocaleString('en')} bytes, ` +
              `menu pack ${size(packs.menu)} (${packs.menu.files.length} files), ` +
              `levels pack ${size(packs.levels)} (${packs.levels.files.length} files)`);
}

try {
  main();
} catch (e) {
  console.error(`make-site: ${e.message}`);
  process.exit(1);
}
