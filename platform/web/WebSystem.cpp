/*
 * Passes the game's system requests on to the page, with a log line for links, leaving and
 * installing. quit_ carries a request from Quit to the next TakeQuit, which clears it, so one
 * leave is reported once. textInput_ remembers whether typing is on, so only a change reaches SDL
 * and the page.
 */
#include "WebSystem.h"

#include "WebPage.h"
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace platform::web {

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
    if (on == textInput_) return;
    textInput_ = on;
    // SDL reads a computer's keyboard; the page's typing field brings up a phone's.
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    ShowKeyboard(on);
}

bool WebSystem::HasKeyboard() const {
    // The web:: is needed: a bare HasKeyboard() would find this member first and call itself
    // without end.
    return web::HasKeyboard();
}

platform::InstallOffer WebSystem::installOffer() const {
    switch (OfferedInstall()) {
    case 1:
        return platform::InstallOffer::Prompt;
    case 2:
        return platform::InstallOffer::HomeScreenTip;
    default:
        return platform::InstallOffer::None;
    }
}

void WebSystem::InstallApp() {
    Log("install: the browser's prompt");
    PromptInstall();
}

void WebSystem::Vibrate(int milliseconds) {
    web::Vibrate(milliseconds);
}

void WebSystem::KeepScreenOn(bool on) {
    web::KeepScreenOn(on);
}

bool WebSystem::SceneReady(const std::string& scene) {
    return web::SceneReady(scene);
}

} // namespace platform::web
