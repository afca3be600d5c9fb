/*
 * Gathers file names by running the menu rather than parsing its assets. Collect runs Walk once
 * per MenuState, and each walk adds to one shared set, so a file found in several states is listed
 * once. Within a walk, emoji are picked out of the drawn quads and texts after every frame, while
 * sounds come from the scene's objects and the audio log at the end. ReadIndex supplies the stems
 * that decide which drawn characters count as pictures.
 */
#include "MenuFiles.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "game/audio/AudioManager.h"
#include "game/menu/MainMenuView.h"
#include "game/progression/Persistence.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace Wobblewit::WebMenuFiles {

namespace {

// At the 1/60 second step used in Walk, this is two seconds of menu time per screen.
constexpr int kFramesAScreen = 120;
/// The longest emoji the pictures hold, in code points (a family or a flag with its tags).
constexpr std::size_t kLongestEmoji = 10;

// Decodes UTF-8, which the input is expected to be. A sequence cut off by the end of the text
// yields a code point from the bytes present, without reading past the end.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the lead byte: for length 4 it is 0x07, so F0 9F 98
        // 80 becomes 0x1F600.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            c = (c << 6) |
                (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Lower-case hex without padding, joined by dashes, must match the index's spelling exactly:
// 1F468, 200D, 1F469 gives "1f468-200d-1f469".
std::string StemOf(std::u32string_view points) {
    std::string stem;
    for (char32_t c : points) {
        char hex[12];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(c));
        if (!stem.empty()) stem += '-';
        stem += hex;
    }
    return stem;
}

/// Every emoji in a text that has a picture, the longest match first (a joined sequence
/// before its parts).
void AddEmojiIn(std::string_view text, const std::set<std::string>& stems,
                std::set<std::string>& files) {
    const std::u32string points = CodePoints(text);
    for (std::size_t at = 0; at < points.size();) {
        // With no match at any length, the scan moves on by one code point, so ordinary letters
        // are stepped over.
        std::size_t taken = 1;
        for (std::size_t n = std::min(kLongestEmoji, points.size() - at); n > 0; --n) {
            const std::string stem = StemOf(std::u32string_view(points).substr(at, n));
            if (!stems.count(stem)) continue;
            files.insert("emoji/" + stem + ".png");
            taken = n;
            break;
        }
        at += taken;
    }
}

void AddDrawn(const platform::headless::HeadlessRenderer& renderer,
              const std::set<std::string>& stems, std::set<std::string>& files) {
    constexpr std::string_view kEmoji = "emoji:";
    for (const platform::QuadCommand& quad : renderer.lastQuads) {
        std::string_view key = quad.sprite.key;
        if (key.substr(0, kEmoji.size()) != kEmoji) continue;
        key.remove_prefix(kEmoji.size());
        // Only the part before '#' is searched; with no '#', find returns npos and substr keeps
        // the whole remainder.
        AddEmojiIn(key.substr(0, key.find('#')), stems, files);
    }
    for (const platform::TextCommand& text : renderer.lastTexts)
        AddEmojiIn(text.text, stems, files);
}

void AddSound(const platform::AudioClip& clip, std::set<std::string>& files) {
    if (!clip.empty()) files.insert("sounds/" + clip.key + ".ogg");
}

// Recurses through the children, so starting at the root covers the tree. Clips are added whether
// or not they have played.
void AddSoundsHeld(const engine::GameObject& object, std::set<std::string>& files) {
    std::vector<engine::AudioSource*> sources;
    object.GetComponents(sources);
    for (const engine::AudioSource* source : sources)
        AddSound(source->clip, files);
    if (const auto* audio = object.GetComponent<AudioManager>())
        for (const Sfx& effect : audio->sfx)
            AddSound(effect.clip, files);
    for (const auto& child : object.children())
        AddSoundsHeld(*child, files);
}

/// One way the menu can look: chapters open, the sound switch, what the device offers, the
/// language chosen.
struct MenuState {
    int babOpened;
    bool sound;
    platform::InstallOffer offer;
    Language language = Language::Indonesian;
};

void Walk(const MenuState& state, const std::set<std::string>& stems,
          std::set<std::string>& files) {
    platform::headless::HeadlessPlatform platform;
    platform.ads.SetFill(platform::ads::AdFill::Always());
    // Stored values go in before the engine exists, so the scene loads with them already in place.
    platform.storage.values[Persistence::babOpenedKey] = state.babOpened;
    platform.storage.values[Persistence::languageKey] = static_cast<int>(state.language);
    platform.system.offer = state.offer;
    Persistence::soundState.SetValue(state.sound);
    {
        engine::Engine engine(platform.Wire());
        engine.LoadSceneNow("Menu");
        auto* view = engine.scene()->FindObjectOfType<MainMenuView>();
        for (const char* screen : {"menu utama", "pilih bab", "youtube", "credit", "menu utama"}) {
            if (view) view->ChangeMenu(screen);
            for (int frame = 0; frame < kFramesAScreen; ++frame) {
                engine.RunFrame(1.0 / 60);
                // Collected inside the frame loop so that something drawn only briefly is still
                // caught.
                AddDrawn(platform.renderer, stems, files);
            }
        }
        AddSoundsHeld(engine.scene()->root(), files);
    }
    // Adds clips that were played, including any that no object held when the tree was searched.
    for (const auto& played : platform.audio.played)
        files.insert("sounds/" + played.clip + ".ogg");
    // soundState outlives this walk's platform, so it is reset here, after the engine's scope has
    // closed, to keep one state from leaking into the next.
    Persistence::ResetForTests();
}

} // namespace

std::set<std::string> Collect(const std::set<std::string>& emojiStems) {
    using platform::InstallOffer;
    std::set<std::string> files;
    // A chosen handful, not every combination: English, for example, is walked only with babOpened
    // at 3, sound on and the Prompt offer.
    for (const MenuState& state :
         {MenuState{1, true, InstallOffer::None}, MenuState{1, false, InstallOffer::Prompt},
          MenuState{3, true, InstallOffer::HomeScreenTip}, MenuState{3, false, InstallOffer::None},
          MenuState{3, true, InstallOffer::Prompt, Language::English}})
        Walk(state, emojiStems, files);
    return files;
}

// A file that can't be opened or a wrong header gives an empty set, which main reports as an
// error. The number must parse but is not otherwise used.
std::set<std::string> ReadIndex(const std::string& indexPath) {
    std::set<std::string> stems;
    std::ifstream index(indexPath);
    std::string word;
    int strike = 0;
    if (!(index >> word >> strike) || word != "strike") return stems;
    while (index >> word)
        stems.insert(word);
    return stems;
}

} // namespace Wobblewit::WebMenuFiles
