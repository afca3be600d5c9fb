// The page side of the web platform, run before the game's module starts: the saves in the
// browser's storage, the device's motion, the back gesture, the phone's keyboard, sound that
// waits for the first tap and rests in the background, links and the goodbye screen. The game
// reads and calls it through Module.wobblewit (WebPage.cpp). Beside it: page-loading.js (the
// program and its files), page-tabs.js (one tab at a time owns the saves) and page-phone.js
// (what a phone does for an app: installing, fullscreen, the wake lock, vibration).
(function () {
  'use strict';
  var SAVE_FOLDER = '/save';
  var STANDARD_GRAVITY = 9.80665;
  var page = Module.wobblewit = {
    log: log,
    motion: null,
    backPresses: 0,
    typed: {text: '', backspaces: 0, submitted: false},
    firstFrameMs: 0,
    savesWritten: 0,
    savesFailed: 0
  };
  function log(line) { console.log('[wobblewit] ' + line); }

  // Options from the page's address: ?level=N starts a run at level N, as on the desktop.
  var allowed = {level: '--level', seed: '--seed', ads: '--ads', scene: '--scene'};
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, name) {
    if (allowed[name]) args.push(allowed[name], value);
    if (name === 'mute') args.push('--mute');
  });
  Module.arguments = args;

  // Saves: the save folder lives in IndexedDB. It is read before the game starts, once this
  // tab owns the saves (page-tabs.js), and written after every save, each write one
  // transaction of the whole folder. A tab that does not own them writes nothing.
  var writing = false, writeAgain = false, lastStamp = 0, refusedOnce = false;
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(SAVE_FOLDER);
    FS.mount(IDBFS, {}, SAVE_FOLDER);
    addRunDependency('wobblewit-saves');
    page.whenOwner(function () {
      FS.syncfs(true, function (err) {
        if (err) log('storage: the browser keeps no saves here (' + err + '); progress lasts for this visit');
        removeRunDependency('wobblewit-saves');
      });
    });
  });
  // Changed files are told apart by their times: two saves within one millisecond must
  // still look changed.
  function stampSaves() {
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    FS.readdir(SAVE_FOLDER).forEach(function (name) {
      var path = SAVE_FOLDER + '/' + name;
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) FS.utime(path, lastStamp, lastStamp);
    });
  }
  page.persist = function () {
    if (!page.ownsStore) {
      if (!refusedOnce) log('storage: another tab has the game; this one saves nothing');
      refusedOnce = true;
      return;
    }
    if (writing) { writeAgain = true; return; }
    writing = true;
    stampSaves();
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) { page.savesFailed++; log('storage: cannot write the saves to the browser (' + err + ')'); }
      else page.savesWritten++;
      if (writeAgain) { writeAgain = false; page.persist(); }
      if (!page.savesPending()) whenWritten.splice(0).forEach(function (done) { done(); });
    });
  };
  page.savesPending = function () { return writing || writeAgain; };
  /// Calls `done` once no save is being written nor waiting.
  var whenWritten = [];
  page.afterSaves = function (done) {
    if (page.savesPending()) whenWritten.push(done);
    else done();
  };

  // Device motion in g along the device's axes, upright portrait reading (0, -1, 0). Browsers
  // report the pull that holds the phone up (+9.8 m/s² on the upright y axis); iPhones and
  // iPads report it the other way round.
  var apple = /iPad|iPhone|iPod/.test(navigator.userAgent) ||
      (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
  page.apple = apple;
  var toGame = (apple ? 1 : -1) / STANDARD_GRAVITY;
  function onMotion(e) {
    var a = e.accelerationIncludingGravity;
    if (!a || a.x === null || a.y === null || a.z === null) return;
    page.motion = [a.x * toGame, a.y * toGame, a.z * toGame];
  }
  window.addEventListener('devicemotion', onMotion);
  // iOS asks the player first, and only from a tap.
  var motionAsked = false;
  function askForMotion() {
    if (motionAsked || typeof DeviceMotionEvent === 'undefined' ||
        typeof DeviceMotionEvent.requestPermission !== 'function') return;
    motionAsked = true;
    DeviceMotionEvent.requestPermission().then(function (state) {
      // Granted, the readings come to the listener set above.
      log('input: motion sensor ' + state);
    }, function (err) { log('input: no motion sensor (' + err + ')'); });
  }

  // The back gesture or button: a guard entry in the page's history takes it, and is put
  // back each time, so the game sees the back key and the page stays.
  function guardBack() { history.pushState({wobblewit: 'guard'}, ''); }
  window.addEventListener('popstate', function () {
    page.backPresses++;
    guardBack();
  });
  // A reload finds its guard in place.
  if (!history.state || history.state.wobblewit !== 'guard') guardBack();

  // Sound: browsers keep it silent until the player touches the page; it rests while the
  // page is in the background.
  var touched = false;
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  function wakeSound() {
    var context = audioContext();
    if (context && context.state === 'suspended' && !document.hidden && !page.gone && !page.stopped) {
      context.resume();
    }
  }
  function onFirstTouches() {
    touched = true;
    wakeSound();
    askForMotion();
    // A guard taken with a tap is one the browser keeps, also where it skips the others.
    if (!page.guardedOnTap) { page.guardedOnTap = true; guardBack(); }
  }
  ['touchend', 'mouseup', 'keydown', 'pointerup'].forEach(function (type) {
    document.addEventListener(type, onFirstTouches, true);
  });
  document.addEventListener('visibilitychange', function () {
    var context = audioContext();
    if (!context) return;
    if (document.hidden) context.suspend();
    else if (touched) wakeSound();
  });
  page.soundState = function () { var c = audioContext(); return c ? c.state : 'none'; };

  // The phone's own keyboard types into a hidden field that always holds two spaces, so a
  // delete on the phone's keyboard has something to take away.
  var KEEP = '  ';
  var field = null;
  function typingField() {
    if (field) return field;
    field = document.getElementById('typing');
    field.value = KEEP;
    field.addEventListener('input', function (e) { if (!e.isComposing) takeTyping(); });
    field.addEventListener('compositionend', takeTyping);
    field.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' && e.keyCode === 229) page.typed.submitted = true;
    });
    return field;
  }
  function takeTyping() {
    var value = field.value;
    if (value.length < KEEP.length) page.typed.backspaces += KEEP.length - value.length;
    else page.typed.text += value.slice(KEEP.length);
    field.value = KEEP;
    field.setSelectionRange(KEEP.length, KEEP.length);
  }
  page.showKeyboard = function (on) {
    var f = typingField();
    if (on) { f.value = KEEP; f.focus({preventScroll: true}); f.setSelectionRange(KEEP.length, KEEP.length); }
    else f.blur();
    page.keyboardWanted = on;
  };
  // iOS opens a keyboard only from inside a tap: the next tap opens it if the game wants it.
  document.addEventListener('touchend', function () {
    if (page.keyboardWanted && document.activeElement !== field) page.showKeyboard(true);
  }, true);

  page.openLink = function (url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  };

  page.goodbye = function () {
    page.gone = true;
    var context = audioContext();
    if (context) context.suspend();
    document.body.classList.add('gone');
  };
  page.comeBack = function () {
    page.gone = false;
    document.body.classList.remove('gone');
    wakeSound();
    Module._wobblewit_come_back();
  };

  /// Another tab took the game: this one stops where it is (or as soon as it starts).
  page.stopGame = function () {
    page.stopped = true;
    var context = audioContext();
    if (context) context.suspend();
    if (page.keepScreenOn) page.keepScreenOn(false);
    if (page.firstFrameMs) Module._wobblewit_stop();
  };

  page.firstFrame = function () {
    if (page.stopped) Module._wobblewit_stop();
    page.firstFrameMs = performance.now();
    log('start: first frame ' + Math.round(page.firstFrameMs) + ' ms after the page began to load');
    // A start that came through after all takes its failure notice away.
    document.body.classList.remove('failed');
    document.body.classList.add('playing');
  };

  /// The game cannot go on (or not yet): the page says why (in English too), with a way to
  /// try again.
  page.failed = function (why, whyInEnglish) {
    var text = document.getElementById('failed-text'), hint = document.getElementById('failed-hint');
    var textEn = document.getElementById('failed-text-en');
    var hintEn = document.getElementById('failed-hint-en');
    if (text && why) text.textContent = why;
    if (textEn && whyInEnglish) textEn.textContent = whyInEnglish;
    if (hint && why) hint.hidden = true;
    if (hintEn && why) hintEn.hidden = true;
    document.body.classList.add('failed');
  };

  Module.onAbort = function (what) {
    log('start: the game stopped: ' + what);
    page.failed('Yah, gamenya berhenti.', 'Oh no, the game stopped.');
  };
})();
