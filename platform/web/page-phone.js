// What a phone gives a page that plays like an app: whether there is a keyboard at all, the
// browser's offer to install the game (or, on an iPhone, the way to add it by hand),
// fullscreen and a portrait lock after the first tap, a wake lock while a level is played,
// and a buzz. The game asks through Module.wobblewit (WebPage.cpp).
(function () {
  'use strict';
  var page = Module.wobblewit, log = page.log;
  var apple = page.apple;
  var touch = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;

  // A keyboard: a device with a fine pointer (a mouse, a trackpad) is a computer; a touch
  // screen alone is a phone, until a real key is pressed on it.
  var keyboard = !touch || matchMedia('(any-pointer: fine)').matches;
  document.addEventListener('keydown', function (e) {
    if (keyboard || e.isComposing || e.keyCode === 229 || e.key === 'Unidentified') return;
    if (document.activeElement && document.activeElement.id === 'typing') return;
    keyboard = true;
    log('input: a keyboard is here (' + e.key + ')');
  }, true);
  page.hasKeyboard = function () { return keyboard; };

  // Installing: the browser offers it once it finds the page installable; the game's button
  // ("Pasang di hape") shows the prompt, on a phone or a tablet (a computer's browser has its
  // own button for it). An iPhone never offers: the player adds the page from the share menu.
  // The game asks every frame of the menu: the query is made once and read.
  var asApp = matchMedia('(display-mode: standalone), (display-mode: fullscreen)');
  function installed() {
    return navigator.standalone === true || asApp.matches;
  }
  var offered = null;
  window.addEventListener('beforeinstallprompt', function (e) {
    e.preventDefault();
    offered = e;
    log('install: the browser offers to install the game');
  });
  window.addEventListener('appinstalled', function () {
    offered = null;
    log('install: the game is on the home screen');
  });
  page.installOffer = function () {
    if (keyboard) return 0;
    if (offered) return 1;
    return apple && !installed() ? 2 : 0;
  };
  page.install = function () {
    if (!offered) return;
    var prompt = offered;
    offered = null;
    prompt.prompt();
    prompt.userChoice.then(function (choice) { log('install: the player chose ' + choice.outcome); },
                           function () {});
  };

  // Fullscreen and the portrait lock come only from a tap, and only on a phone in a browser
  // tab (an installed game has them from its manifest). The first back gesture after it
  // leaves fullscreen, as a phone's browser always does; the next ones reach the game. (A
  // page also leaves fullscreen when a link opens a tab or the player switches apps, so
  // leaving it is no back key.)
  var wentFullscreen = false;
  function goFullscreen() {
    if (wentFullscreen || keyboard || installed() || !document.fullscreenEnabled) return;
    wentFullscreen = true;
    document.documentElement.requestFullscreen({navigationUI: 'hide'}).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
    }).catch(function (err) { log('phone: no fullscreen or portrait lock (' + err.name + ')'); });
  }
  document.addEventListener('touchend', goFullscreen, true);

  // The wake lock: wanted while a level is played; the browser lets it go whenever the page
  // is hidden, so it is asked for again when the page is seen.
  var wanted = false, sentinel = null, asking = false, refusedOnce = false;
  function applyWakeLock() {
    var want = wanted && !document.hidden && !page.stopped && !page.gone;
    if (!want && sentinel) {
      sentinel.release();
      sentinel = null;
    }
    if (!want || sentinel || asking || !navigator.wakeLock) return;
    asking = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      asking = false;
      sentinel = lock;
      lock.addEventListener('release', function () { if (sentinel === lock) sentinel = null; });
      if (!wanted) applyWakeLock();
    }, function (err) {
      asking = false;
      if (!refusedOnce) log('phone: the screen may dim (' + err.name + ')');
      refusedOnce = true;
    });
  }
  page.keepScreenOn = function (on) {
    wanted = on;
    applyWakeLock();
  };
  page.screenKeptOn = function () { return sentinel !== null; };
  document.addEventListener('visibilitychange', applyWakeLock);

  page.vibrate = function (ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  };
})();
