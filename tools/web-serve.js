#!/usr/bin/env node
// Serves a folder (the web build, build/web) on 127.0.0.1 only, as the game's page needs it:
// the program as application/wasm, nothing kept in the browser's cache between builds.
//   node tools/web-serve.js FOLDER [PORT]      (PORT 0: any free one; prints the address)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.ico': 'image/x-icon', '.otf': 'font/otf'
};

/// Starts serving `folder`; resolves to the server once it listens.
function serve(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    // Nothing outside the folder, whatever the address says.
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': 'no-cache'
      });
      if (req.method === 'HEAD') return res.end();
      fs.createReadStream(file).pipe(res);
    });
  });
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
  serve(folder, port).then((server) => {
    console.log(`web-serve: the game is at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
  }, (err) => {
    console.error(`web-serve: cannot serve on port ${port}: ${err.message}`);
    process.exit(1);
  });
}
