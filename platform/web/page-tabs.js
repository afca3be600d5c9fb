// One tab at a time owns the game's saves. The first holds the browser's lock on them; a
// second one says "Wobblewit sudah dibuka di tab lain" and offers to take the game over. The
// tab that gives the game up stops, writes the saves it has pending, lets go of the lock and
// shows the same screen; the one that takes the game reads the saves only then. A tab that
// takes the game back starts afresh, so that it reads what the other tab saved.
(function () {
  'use strict';
  var page = Module.wobblewit, log = page.log;
  var LOCK = 'wobblewit-saves';
  /// Set across a reload: this tab asked to take the game back.
  var TAKE_BACK = 'wobblewit-take-back';
  /// How long the tab holding the game has to let go before it is taken from it (a frozen
  /// tab cannot answer), and to say it is there.
  var LET_GO_MS = 3000, ANSWER_MS = 1000;
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('wobblewit-tabs') : null;
  var waiting = [], letGo = null, stealing = null, pending = null;
  page.ownsStore = false;

  page.whenOwner = function (then) {
    if (page.ownsStore) then();
    else waiting.push(then);
  };

  function own(release) {
    clearTimeout(stealing);
    pending = null;
    page.ownsStore = true;
    letGo = release;
    document.body.classList.remove('elsewhere');
    waiting.splice(0).forEach(function (then) { then(); });
  }

  function showElsewhere() {
    document.body.classList.add('elsewhere');
  }

  /// Waits for the lock, in place of any wait before: one wait at a time, so that a lock let
  /// go is never granted to this tab again behind its back.
  function waitForLock() {
    if (pending) pending.abort();
    pending = new AbortController();
    request({signal: pending.signal});
  }

  /// Asks for the lock; the callback holds it until this tab lets go. The promise settles
  /// when the lock is let go, refused (false), given up waiting for, or taken from this tab.
  function request(options) {
    return navigator.locks.request(LOCK, options, function (lock) {
      if (!lock) return false;
      return new Promise(function (release) { own(release); });
    }).catch(function (err) {
      if (!page.ownsStore) return;
      // Another tab took the lock without this one letting go: it was too slow to answer.
      log('tabs: another tab took the game (' + err.name + '); this one stops');
      page.ownsStore = false;
      page.stopGame();
      showElsewhere();
    });
  }

  // The tab that has the game stops, writes what it has pending and lets go.
  function giveUp() {
    log('tabs: another tab takes the game; this one writes its saves and stops');
    page.stopGame();
    page.afterSaves(function () {
      page.ownsStore = false;
      showElsewhere();
      if (letGo) letGo();
    });
  }

  // Asks the tab that has the game to let go; takes it after a while if it does not answer.
  function takeOver() {
    log('tabs: taking the game over from the other tab');
    document.body.classList.remove('elsewhere');
    if (channel) channel.postMessage({want: 'take-over'});
    clearTimeout(stealing);
    stealing = setTimeout(function () {
      if (pending) pending.abort();
      log('tabs: the other tab did not let go; taking the game from it');
      request({steal: true});
    }, channel ? LET_GO_MS : 0);
    waitForLock();
  }

  // The lock is held by another tab, or by this tab's own page just reloaded and not yet
  // gone: a tab that has the game answers when asked.
  function findHolder() {
    var answered = false;
    if (channel) channel.postMessage({want: 'who'});
    var listen = function (e) { if (e.data && e.data.have) answered = true; };
    if (channel) channel.addEventListener('message', listen);
    waitForLock();
    setTimeout(function () {
      if (channel) channel.removeEventListener('message', listen);
      if (page.ownsStore) return;
      if (answered) {
        if (pending) pending.abort();
        log('tabs: the game is open in another tab');
      } else {
        log('tabs: something holds the saves and does not answer');
      }
      showElsewhere();
    }, ANSWER_MS);
  }

  if (channel) {
    channel.addEventListener('message', function (e) {
      if (!e.data || !page.ownsStore) return;
      if (e.data.want === 'who') channel.postMessage({have: true});
      if (e.data.want === 'take-over') giveUp();
    });
  }

  // A page's session storage may be closed to it (some private modes): then a tab taking the
  // game back asks again after its reload.
  function takeBackAsked(ask) {
    try {
      if (ask) sessionStorage.setItem(TAKE_BACK, '1');
      var asked = sessionStorage.getItem(TAKE_BACK) === '1';
      if (!ask) sessionStorage.removeItem(TAKE_BACK);
      return asked;
    } catch (e) {
      return false;
    }
  }

  document.getElementById('take-over').addEventListener('click', function () {
    // A tab that gave the game up starts again, to read what the other tab saves.
    if (page.stopped) {
      takeBackAsked(true);
      location.reload();
    } else {
      takeOver();
    }
  });

  if (!navigator.locks) {
    log('tabs: this browser cannot tell tabs of the game apart; each saves as it goes');
    own(null);
  } else if (takeBackAsked(false)) {
    takeOver();
  } else {
    request({ifAvailable: true}).then(function (held) {
      if (held === false) findHolder();
    }, function (err) {
      log('tabs: cannot ask for the saves (' + err + '); this tab saves as it goes');
      own(null);
    });
  }
})();
