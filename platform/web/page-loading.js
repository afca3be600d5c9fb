// The program and its files, as make-site.js laid them out (Module.wobblewitSite): the program
// is compiled while it streams in; the menu's pack is written into the game's folders before
// the game starts, the levels' pack once the program and the menu's pack have come (the
// player is on the menu meanwhile). A scene that needs the levels waits for them behind the
// loading bar. The loading bar counts what the first screen needs. Once everything is here,
// the service worker keeps the build for the next visits, also offline.
(function () {
  'use strict';
  var page = Module.wobblewit, site = Module.wobblewitSite, log = page.log;
  page.build = site.build;
  var startsInLevel = Module.arguments.some(function (a) { return a === '--level' || a === '--scene'; });

  // Bytes that came, by part; the bar shows those the current wait is for.
  var got = {program: 0, menu: 0, levels: 0};
  var sizes = {program: site.program.wasmBytes, menu: site.packs.menu.bytes, levels: site.packs.levels.bytes};
  var waitingFor = startsInLevel ? ['program', 'menu', 'levels'] : ['program', 'menu'];
  function showProgress() {
    var have = 0, want = 0;
    waitingFor.forEach(function (part) { have += got[part]; want += sizes[part]; });
    if (window.wobblewitLoading) window.wobblewitLoading(want ? have / want : 1);
  }

  /// Reads a response to its end, counting its bytes into `part` (the bytes as they are,
  /// not as they crossed the network compressed).
  function readCounting(response, part) {
    var bytes = new Uint8Array(sizes[part]), at = 0;
    var reader = response.body.getReader();
    function pump() {
      return reader.read().then(function (step) {
        if (step.done) return at === bytes.length ? bytes : Promise.reject(new Error('cut short'));
        if (at + step.value.length > bytes.length) return Promise.reject(new Error('longer than built'));
        bytes.set(step.value, at);
        at += step.value.length;
        got[part] = at;
        showProgress();
        return pump();
      });
    }
    return pump();
  }

  function fetchOk(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      return response;
    });
  }

  /// Tries again, later and later, until it works; `onFail(err, tries)` hears each failure.
  function withRetries(attempt, onFail) {
    var tries = 0;
    return new Promise(function (resolve) {
      function go() {
        attempt().then(resolve, function (err) {
          tries++;
          onFail(err, tries);
          setTimeout(go, Math.min(30000, 1000 * Math.pow(2, tries - 1)));
        });
      }
      go();
    });
  }
  // The start cannot wait for ever: after a few tries the player is told, and may try again.
  function startFailure(what) {
    return function (err, tries) {
      log('start: cannot load ' + what + ' (' + err + '), try ' + tries);
      if (tries === 3)
        page.failed('Yah, gamenya tidak bisa dimuat. Cek sinyalnya, lalu coba lagi.',
                    "Oh no, the game couldn't load. Check your signal, then try again.");
    };
  }

  // The program: compiled as it streams in where the browser can, with the bytes counted
  // from a copy of the stream.
  // A server that does not call it application/wasm makes the streaming compile fail: it is
  // then compiled from that copy, and later tries read it whole first.
  var streaming = typeof WebAssembly.instantiateStreaming === 'function';
  Module.instantiateWasm = function (imports, done) {
    withRetries(function () {
      got.program = 0;
      return fetchOk(site.program.wasm).then(function (response) {
        if (!streaming || !response.body) {
          return readCounting(response, 'program').then(function (bytes) {
            return WebAssembly.instantiate(bytes, imports);
          });
        }
        var counted = readCounting(response.clone(), 'program');
        return Promise.all([WebAssembly.instantiateStreaming(response, imports), counted])
          .then(function (both) { return both[0]; }, function (err) {
            // Once the copy has come whole, the streaming compile was what failed: it is
            // compiled from the copy, and later tries read it whole first. A copy cut short
            // fails this try as it is, and the next one streams again.
            return counted.then(function (bytes) {
              streaming = false;
              log('start: the program is compiled once it has all come (' + err + ')');
              return WebAssembly.instantiate(bytes, imports);
            });
          });
      });
    }, startFailure('the program')).then(function (result) {
      programHere();
      done(result.instance, result.module);
    });
    return {};
  };

  // The packs: the game's files one after another, written where the game looks for them.
  var fsReady = false, whenFsReady = [];
  function writePack(pack, bytes) {
    pack.files.forEach(function (file) {
      var folder = file[0].slice(0, file[0].lastIndexOf('/'));
      FS.createPath('/', folder.slice(1), true, true);
      FS.writeFile(file[0], bytes.subarray(file[1], file[2]));
    });
  }
  function fetchPack(name, onFail) {
    var pack = site.packs[name];
    return withRetries(function () {
      got[name] = 0;
      return fetchOk(pack.url).then(function (response) { return readCounting(response, name); });
    }, onFail).then(function (bytes) {
      return new Promise(function (resolve) {
        var write = function () { writePack(pack, bytes); resolve(); };
        if (fsReady) write(); else whenFsReady.push(write);
      });
    });
  }

  var menuPack = fetchPack('menu', startFailure('the menu'));
  var programCame = false, menuCame = false;
  menuPack.then(function () { menuCame = true; fetchLevelsOnce(); });
  function programHere() { programCame = true; fetchLevelsOnce(); }

  // The levels come after the first screen's files, so they never slow them down.
  var levelsHere = false, levelsStarted = false, levelsPack = null, levelsTrouble = false;
  function fetchLevelsOnce() {
    if (levelsStarted || !(startsInLevel || (programCame && menuCame))) return;
    levelsStarted = true;
    levelsPack = fetchPack('levels', function (err, tries) {
      log('levels: cannot load them (' + err + '), try ' + tries);
      levelsTrouble = true;
      showWaitText();
    }).then(function () {
      levelsHere = true;
      log('levels: every level is here');
      document.body.classList.remove('fetching');
      keepForNextVisits();
    });
  }
  if (startsInLevel) fetchLevelsOnce();

  Module.preRun = [].concat(Module.preRun || [], function () {
    fsReady = true;
    whenFsReady.splice(0).forEach(function (write) { write(); });
    addRunDependency('wobblewit-menu');
    menuPack.then(function () { removeRunDependency('wobblewit-menu'); });
    if (startsInLevel) {
      addRunDependency('wobblewit-levels');
      levelsPack.then(function () { removeRunDependency('wobblewit-levels'); });
    }
  });

  // A scene past the menu waits for the levels; the bar then counts them.
  function showWaitText() {
    var text = document.getElementById('loading-text');
    var textEn = document.getElementById('loading-text-en');
    if (text) text.textContent = levelsTrouble ? 'Sinyalnya lemah, masih dicoba…' : 'Memuat level…';
    if (textEn) textEn.textContent = levelsTrouble ? 'Weak signal, still trying…' : 'Loading levels…';
  }
  page.sceneReady = function (scene) {
    if (scene === 'Menu' || levelsHere) return true;
    if (!document.body.classList.contains('fetching')) {
      log('levels: "' + scene + '" waits for the levels to come');
      waitingFor = ['levels'];
      showWaitText();
      showProgress();
      document.body.classList.add('fetching');
    }
    return false;
  };

  // The service worker keeps this build (from the browser's cache, where it all is now) and
  // serves it from then on, also offline. It is asked for only now, so it never takes bytes
  // from the first screen's.
  function keepForNextVisits() {
    if (!('serviceWorker' in navigator)) return log('offline: this browser cannot keep the game');
    navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).then(function (reg) {
      page.serviceWorker = reg;
      reg.addEventListener('updatefound', function () {
        if (navigator.serviceWorker.controller) log('offline: a new build is coming; it starts at the next launch');
      });
      // A launch, and a return to the game, look for a new build; it comes while the player
      // plays and starts at the next launch.
      var look = function () { reg.update().catch(function () {}); };
      if (navigator.serviceWorker.controller) look();
      document.addEventListener('visibilitychange', function () { if (!document.hidden) look(); });
    }, function (err) {
      log('offline: the game is not kept for offline play (' + err + ')');
    });
  }
})();
