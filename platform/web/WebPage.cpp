/*
 * Carries calls from C++ to the page script and brings its answers back. Each EM_JS function is a
 * thin bridge with C types, and the functions in the namespace put bools, strings and optionals
 * around it. Motion stays in place when read, so a later call can see the same reading, while back
 * presses and typed text are used up by the call that takes them. Module.wobblewit must be set up
 * before the first call.
 */
#include "WebPage.h"

#include <cstdlib>
#include <emscripten.h>

// The page script keeps its state under Module.wobblewit (page.js); these are the calls
// into it. Strings cross as UTF-8.

// clang-format off
EM_JS(int, wobblewit_device_motion, (float* out), {
    var m = Module.wobblewit.motion;
    if (!m) return 0;
    HEAPF32[(out >> 2) + 0] = m[0];
    HEAPF32[(out >> 2) + 1] = m[1];
    HEAPF32[(out >> 2) + 2] = m[2];
    return 1;
});
// Reading and resetting happen in one script call, so a press counted afterwards waits for the
// next take and none is reported twice.
EM_JS(int, wobblewit_take_back_presses, (), {
    var n = Module.wobblewit.backPresses;
    Module.wobblewit.backPresses = 0;
    return n;
});
// The returned text lies on the C heap and the caller must free it. lengthBytesUTF8 leaves out the
// closing zero, hence the + 1: a two-byte letter gets three bytes. HEAP32 is indexed by 4-byte
// ints, so byte address 4096 becomes index 1024.
EM_JS(char*, wobblewit_take_typed_text, (int* backspaces, int* submitted), {
    var typed = Module.wobblewit.typed;
    Module.wobblewit.typed = {text: "", backspaces: 0, submitted: false};
    HEAP32[backspaces >> 2] = typed.backspaces;
    HEAP32[submitted >> 2] = typed.submitted ? 1 : 0;
    var size = lengthBytesUTF8(typed.text) + 1;
    var text = _malloc(size);
    stringToUTF8(typed.text, text, size);
    return text;
});
EM_JS(void, wobblewit_show_keyboard, (int on), { Module.wobblewit.showKeyboard(!!on); });
EM_JS(void, wobblewit_open_in_new_tab, (const char* url), {
    Module.wobblewit.openLink(UTF8ToString(url));
});
EM_JS(void, wobblewit_persist_saves, (), { Module.wobblewit.persist(); });
EM_JS(void, wobblewit_show_goodbye, (), { Module.wobblewit.goodbye(); });
EM_JS(void, wobblewit_first_frame_shown, (), { Module.wobblewit.firstFrame(); });
EM_JS(void, wobblewit_show_failure, (), { Module.wobblewit.failed(); });
EM_JS(void, wobblewit_console_log, (const char* line), {
    console.log("[wobblewit] " + UTF8ToString(line));
});
EM_JS(int, wobblewit_has_keyboard, (), { return Module.wobblewit.hasKeyboard() ? 1 : 0; });
EM_JS(int, wobblewit_install_offer, (), { return Module.wobblewit.installOffer(); });
EM_JS(void, wobblewit_prompt_install, (), { Module.wobblewit.install(); });
EM_JS(void, wobblewit_vibrate, (int ms), { Module.wobblewit.vibrate(ms); });
EM_JS(void, wobblewit_keep_screen_on, (int on), { Module.wobblewit.keepScreenOn(!!on); });
EM_JS(int, wobblewit_scene_ready, (const char* scene), {
    return Module.wobblewit.sceneReady(UTF8ToString(scene)) ? 1 : 0;
});
// clang-format on

namespace platform::web {

std::optional<base::Vec3> DeviceMotion() {
    float g[3] = {0, 0, 0};
    // The script leaves g untouched when it has no reading, so its 0 becomes nullopt and the zeros
    // never pass for a measurement.
    if (!wobblewit_device_motion(g)) return std::nullopt;
    return base::Vec3{g[0], g[1], g[2]};
}

int TakeBackPresses() {
    return wobblewit_take_back_presses();
}

TypedText TakeTypedText() {
    TypedText typed;
    int submitted = 0;
    char* text = wobblewit_take_typed_text(&typed.backspaces, &submitted);
    typed.text = text;
    // Pairs with the script's _malloc; typed.text already holds its own copy.
    std::free(text);
    typed.submitted = submitted != 0;
    return typed;
}

void ShowKeyboard(bool on) {
    wobblewit_show_keyboard(on ? 1 : 0);
}

void OpenInNewTab(const std::string& url) {
    wobblewit_open_in_new_tab(url.c_str());
}

void PersistSaves() {
    wobblewit_persist_saves();
}

const char* SaveFolder() {
    return "/save";
}

void ShowGoodbye() {
    wobblewit_show_goodbye();
}

void ShowFailure() {
    wobblewit_show_failure();
}

void FirstFrameShown() {
    wobblewit_first_frame_shown();
}

void ConsoleLog(const std::string& line) {
    wobblewit_console_log(line.c_str());
}

bool HasKeyboard() {
    return wobblewit_has_keyboard() != 0;
}

int OfferedInstall() {
    return wobblewit_install_offer();
}

void PromptInstall() {
    wobblewit_prompt_install();
}

void Vibrate(int milliseconds) {
    wobblewit_vibrate(milliseconds);
}

void KeepScreenOn(bool on) {
    wobblewit_keep_screen_on(on ? 1 : 0);
}

bool SceneReady(const std::string& scene) {
    return wobblewit_scene_ready(scene.c_str()) != 0;
}

} // namespace platform::web
