#!/usr/bin/env node
// Serves the game's site (the web build, build/web) on 127.0.0.1 only, as a static host or a
// CDN should (README, "In a phone's browser"): each file in the precompressed form the
// browser takes (FILE.br, FILE.gz beside it) with Content-Encoding and Vary: Accept-Encoding;
// an ETag on everything, answered with 304 when the browser has it; the files named by their
// content (NAME.0123456789.EXT) cached for good, the rest (the page, the service worker)
// asked for again every time.
//   node tools/web-serve.js FOLDER [PORT]      (PORT 0: any free one; prints the address)
'use strict';
const crypto = require('crypto');
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.ico': 'image/x-icon',
  '.otf': 'font/otf', '.txt': 'text/plain; charset=utf-8'
};
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;
const FOR_GOOD = 'public, max-age=31536000, immutable';
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

/// The file's path inside the folder for a request's address; none outside it.
function fileOf(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  } catch (e) {
    return {status: 400};
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) return {status: 403};
  return {file};
}

/// The form to send: the smallest precompressed one the browser accepts, else the file.
function chooseForm(file, acceptEncoding) {
  const accepted = (acceptEncoding || '').split(',').map((e) => e.trim().split(';')[0]);
  for (const [encoding, ext] of ENCODINGS) {
    if (accepted.includes(encoding) && fs.existsSync(file + ext)) return {path: file + ext, encoding};
  }
  return {path: file, encoding: null};
}

/// A strong tag of the bytes sent, read once per version of the file.
const tags = new Map();
function etagOf(file, st) {
  const known = tags.get(file);
  if (known && known.mtimeMs === st.mtimeMs && known.size === st.size) return known.tag;
  const tag = '"' + crypto.createHash('sha1').update(fs.readFileSync(file)).digest('hex').slice(0, 20) + '"';
  tags.set(file, {mtimeMs: st.mtimeMs, size: st.size, tag});
  return tag;
}

function answer(req, res, root, server) {
  const {file, status} = fileOf(root, req.url);
  if (status) return res.writeHead(status).end();
  let st = null;
  try {
    st = fs.statSync(file);
  } catch (e) { /* none */ }
  if (!st || !st.isFile()) return res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
  const form = chooseForm(file, req.headers['accept-encoding']);
  const sent = form.encoding ? fs.statSync(form.path) : st;
  const headers = {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': HASHED.test(file) ? FOR_GOOD : 'no-cache',
    'ETag': etagOf(form.path, sent),
    'Vary': 'Accept-Encoding'
  };
  if (form.encoding) headers['Content-Encoding'] = form.encoding;
  const seen = (req.headers['if-none-match'] || '').split(',').map((t) => t.trim());
  if (seen.includes(headers.ETag) || seen.includes('*')) {
    server.record({url: req.url, status: 304, bytes: 0});
    return res.writeHead(304, headers).end();
  }
  headers['Content-Length'] = sent.size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') return res.end();
  server.record({url: req.url, status: 200, bytes: sent.size, encoding: form.encoding});
  fs.createReadStream(form.path).pipe(res);
}

/// Starts serving `folder`; resolves to the server once it listens. `server.requests` lists
/// what it answered (address, status, body bytes sent), for the tests and the benchmark
/// (not with `record` false: a server left running for play keeps no list);
/// `server.serveFolder(other)` serves another folder from then on (a new build).
function serve(folder, port, {record = true} = {}) {
  let root = path.resolve(folder);
  const server = http.createServer((req, res) => answer(req, res, root, server));
  server.requests = [];
  server.record = (request) => { if (record) server.requests.push(request); };
  server.serveFolder = (other) => { root = path.resolve(other); };
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = {serve};

if (require.main === module) {
  const folder = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8080);
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`web-serve: no index.html in ${folder} (build it with ./web)`);
    process.exit(1);
  }
  serve(folder, port, {record: false}).then((server) => {
    console.log(`web-serve: the game is at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
  }, (err) => {
    console.error(`web-serve: cannot serve on port ${port}: ${err.message}`);
    process.exit(1);
  });
}
