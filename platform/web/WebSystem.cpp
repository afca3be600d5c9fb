/*
 * Passes the game's requests to the browser page and SDL, and latches a request to leave in a flag
 * that TakeQuit reads and clears, so it is reported once.
 */
#include "WebSystem.h"

#include "WebPage.h"
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace engine::web {

void WebSystem::OpenURL(const std::string& url) {
    if (!sdl::IsWebLink(url)) return Log("link: refused to open \"" + url + "\" (not a web link)");
    Log("link: " + url);
    OpenInNewTab(url);
}

void WebSystem::Quit() {
    Log("exit: the goodbye screen");
    quit_ = true;
    ShowGoodbye();
}

bool WebSystem::TakeQuit() {
    const bool quit = quit_;
    quit_ = false;
    return quit;
}

void WebSystem::Log(const std::string& line) {
    ConsoleLog(line);
}

void WebSystem::SetTextInput(bool on) {
    // A repeated value stops here, so SDL's text input and the page's typing field are switched
    // only on a change.
    if (on == textInput_) return;
    textInput_ = on;
    // SDL reads a computer's keyboard; the page's typing field brings up a phone's.
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    ShowKeyboard(on);
}

} // namespace engine::web
