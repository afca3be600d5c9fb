#pragma once

// The game's page as the web platform sees it: what the page script (page.js) gathered since
// the last frame, and the few things the game asks of the page. Everything runs on the
// browser's one thread; nothing here blocks.

#include "base/Math.h"

#include <optional>
#include <string>

namespace platform::web {

/// The device's latest motion reading in g along the device axes (x toward the right edge,
/// y toward the top edge, z out of the face); none before the first reading arrived.
std::optional<base::Vec3> DeviceMotion();
/// How often the browser's back gesture or button was used since the last call.
int TakeBackPresses();

/// What the phone's own keyboard typed since the last call.
struct TypedText {
    std::string text;
    int backspaces = 0;
    bool submitted = false;
};
TypedText TakeTypedText();
/// Shows the phone's keyboard (focuses the page's typing field) or puts it away.
void ShowKeyboard(bool on);

/// Opens a web link in a new tab that cannot reach back into the game's page.
void OpenInNewTab(const std::string& url);
/// Writes the save folder to the browser's storage; saves made while one write is under way
/// are written right after it.
void PersistSaves();
/// The folder the browser's storage is mounted on (read before the game started).
const char* SaveFolder();
/// The player left the game: the goodbye screen shows, and sound stops.
void ShowGoodbye();
/// The page's notice that the game cannot run here, with its way to try again.
void ShowFailure();
/// The first frame is on the screen (the page takes its loading bar away).
void FirstFrameShown();
/// One line to the browser's console.
void ConsoleLog(const std::string& line);

/// The device has a keyboard: a computer, or a phone that has sent a key press.
bool HasKeyboard();
/// 0: nothing to offer; 1: the browser offers to install the page as an app; 2: an iPhone,
/// where the player adds it to the home screen by hand.
int OfferedInstall();
/// Shows the browser's install prompt (once it offered one).
void PromptInstall();
void Vibrate(int milliseconds);
/// Asks for a screen wake lock (held while the page is seen) or lets it go.
void KeepScreenOn(bool on);
/// The page holds every file of that scene (the levels' pack comes after the menu's); it
/// shows its loading bar meanwhile.
bool SceneReady(const std::string& scene);

} // namespace platform::web
