/*
 * Passes the game's requests for links, logging, text input, vibration and the screen saver on to
 * SDL and stdio. Failures go through Log, which writes to stderr and, when the constructor could
 * open one, to a file. The motor is looked for at the first Vibrate, and the destructor closes
 * whatever was opened.
 */
#include "SdlSystem.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace platform::sdl {

bool IsWebLink(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        // The cast matters, since isgraph is undefined for negative char values. Spaces and line
        // breaks fail here, so a link cannot split a log line.
        return std::isgraph(static_cast<unsigned char>(c)) != 0;
    });
    return web && printable && url.size() < 2048;
}

SdlSystem::SdlSystem(const std::string& logPath, bool openLinks) : openLinks_(openLinks) {
    // Mode "w" empties the log of the previous run.
    if (!logPath.empty()) file_ = std::fopen(logPath.c_str(), "w");
    if (!logPath.empty() && !file_)
        std::fprintf(stderr, "[wobblewit] cannot write the log file %s\n", logPath.c_str());
}

SdlSystem::~SdlSystem() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (file_) std::fclose(file_);
}

void SdlSystem::Log(const std::string& line) {
    std::fprintf(stderr, "[wobblewit] %s\n", line.c_str());
    if (!file_) return;
    std::fprintf(file_, "%.3f %s\n", static_cast<double>(SDL_GetTicks64()) / 1000.0, line.c_str());
    // Flushed line by line, so a crash loses nothing already logged.
    std::fflush(file_);
}

void SdlSystem::OpenURL(const std::string& url) {
    if (!IsWebLink(url)) return Log("link: refused to open \"" + url + "\" (not a web link)");
    if (!openLinks_) return Log("link: " + url + " (not opened in an automated run)");
    Log("link: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) Log(std::string("link: cannot open it: ") + SDL_GetError());
}

void SdlSystem::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlSystem::HasKeyboard() const {
    const std::string platform = SDL_GetPlatform();
    return platform != "Android" && platform != "iOS";
}

// The first motor SDL finds: a phone's vibrator, or a game pad's rumble on a computer.
void SdlSystem::Vibrate(int milliseconds) {
    // Tried once, so a device without a motor costs one search and one log line.
    if (!hapticTried_) {
        hapticTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
            haptic_ = SDL_HapticOpen(0);
        // A motor that cannot rumble is closed again: from here on, a non-null haptic_ is ready to
        // play.
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
        Log(haptic_ ? "vibrate: on the device's motor" : "vibrate: no motor here");
    }
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(milliseconds));
}

void SdlSystem::KeepScreenOn(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace platform::sdl
