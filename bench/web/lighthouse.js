// Lighthouse's mobile performance score of the served game, on Debian's Chromium (Lighthouse
// simulates its own slow phone: a 4x slower CPU and a slow 4G network).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {findChromium} = require('../../tests/web/Browser.js');

/// The score out of 100, as Lighthouse rounds it.
async function lighthouseScore(url) {
  const {default: lighthouse} = await import('lighthouse');
  const chromeLauncher = await import('chrome-launcher');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wobblewit-lighthouse-'));
  const flags = ['--headless=new', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
                 '--disable-background-networking', '--disable-component-update'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({chromePath: findChromium(), chromeFlags: flags, userDataDir: profile});
  try {
    const result = await lighthouse(url, {port: chrome.port, onlyCategories: ['performance'], logLevel: 'error'});
    return String(Math.round(result.lhr.categories.performance.score * 100));
  } finally {
    await chrome.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

module.exports = {lighthouseScore};
