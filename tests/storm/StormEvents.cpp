// The storm's events: what a careless player's hands, the phone and the adverts do.

#include "StormDriver.h"
#include "StormRules.h"
#include "engine/Engine.h"
#include "game/content/LaunchSettings.h"
#include "game/progression/LevelCatalogue.h"
#include "support/ScriptPlayer.h"
#include "support/SolutionRows.h"

#include <sstream>

namespace storm {

using namespace Wobblewit;
using harness::GameObject;
using harness::Vec2;

namespace {

const std::string kView = "Canvas/UIView/";

/// What players and pastes put into a text field: words, broken UTF-8, emoji, control
/// characters, right-to-left and combining letters.
const std::vector<std::string>& Typing() {
    // The explicit length of 12 keeps the zero byte in that text; built from the literal alone, it
    // would end after the "a".
    static const std::vector<std::string> texts{
        "halo",
        "JAWAB",
        "wik wik",
        "passwordnya",
        "sembilan",
        "49",
        "\xff\xfe",
        "A\xC3",
        "\xED\xA0\x80\xC0\xAF",
        "🙃👨‍👩‍👧🏳️‍🌈👍🏽",
        std::string("a\0b\t\r\n\x01\x7f\x1b[2J", 12),
        "مرحبا e\xCC\x81",
        "     ",
    };
    return texts;
}

// Each round adds 10 bytes, so the paste stops at 1,048,580, the first multiple of ten to reach 1
// MiB.
std::string LongPaste() {
    std::string paste;
    while (paste.size() < (1u << 20))
        paste += "Ab🍌Ç\xff ";
    return paste;
}

} // namespace

// A braced list is evaluated left to right, so x is drawn before y and a replay gets the same
// point.
Vec2 StormDriver::AnyPoint() {
    std::uniform_real_distribution<float> x(0, kScreen.x), y(0, kScreen.y);
    return {x(rng_), y(rng_)};
}

// Filters when picking, since the indexed lists hold inactive objects too. With nothing active it
// returns null without drawing a number, so callers must handle null.
GameObject* StormDriver::AnyActive(const std::vector<GameObject*>& among) {
    std::vector<GameObject*> active;
    for (GameObject* o : among)
        if (o->activeInHierarchy()) active.push_back(o);
    if (active.empty()) return nullptr;
    return active[std::uniform_int_distribution<size_t>(0, active.size() - 1)(rng_)];
}

// --- anywhere ---------------------------------------------------------------------------

void StormDriver::TapAnywhere() {
    h_->TapScreen(AnyPoint());
}

void StormDriver::TapAButton() {
    if (GameObject* button = AnyActive(buttons_)) {
        // Noted before the tap, since the tap may load another scene and take the button with it.
        Note("  on " + button->Path());
        h_->TapScreen(h_->ScreenCenterOf(*button));
    }
}

// A slow frame gathers several taps, on whatever buttons are up, and maybe the back key.
void StormDriver::TapBurst() {
    // Fills the coming frame's input by hand, so that all the taps land in one frame. Every target
    // is chosen before the game reacts to the first, and the same button can be drawn twice.
    platform::InputFrame& next = h_->platform().input.next;
    const int taps = std::uniform_int_distribution<int>(2, 4)(rng_);
    for (int i = 0; i < taps; ++i) {
        GameObject* button = AnyActive(buttons_);
        const Vec2 at = button ? h_->ScreenCenterOf(*button) : AnyPoint();
        if (button) Note("  on " + button->Path());
        next.pointerEvents.push_back({platform::PointerEdge::Move, at});
        next.pointerEvents.push_back({platform::PointerEdge::Down, at});
        next.pointerEvents.push_back({platform::PointerEdge::Up, at});
        next.pointerPosition = at;
    }
    next.backPressed = std::uniform_int_distribution<int>(0, 3)(rng_) == 0;
    Frames(1);
}

void StormDriver::DragAnywhere() {
    h_->DragScreen(AnyPoint(), AnyPoint(), std::uniform_int_distribution<int>(2, 10)(rng_));
}

void StormDriver::DragAnItem() {
    GameObject* item = AnyActive(items_);
    if (!item) return DragAnywhere();
    Note("  " + item->Path());
    h_->DragScreen(h_->ScreenCenterOf(*item), AnyPoint(),
                   std::uniform_int_distribution<int>(3, 15)(rng_));
}

void StormDriver::Pinch() {
    std::uniform_real_distribution<float> distance(20, 900);
    h_->Pinch(AnyPoint(), distance(rng_), distance(rng_), 6);
}

void StormDriver::Back() {
    h_->PressBack();
}

// Tipped toward either edge, poured past 1 g, turned over or laid flat, held a while.
void StormDriver::Tilt() {
    // The draw below covers indexes 0 to 5, so a new pose needs a new bound. The third pose has a
    // length of about 1.32 (from 1.3 and 0.2), the others about 1.
    static const harness::Vec3 poses[] = {
        {0.6f, -0.8f, 0}, {-0.6f, -0.8f, 0}, {1.3f, 0.2f, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1},
    };
    h_->SetAcceleration(poses[std::uniform_int_distribution<int>(0, 5)(rng_)]);
    Frames(std::uniform_int_distribution<int>(1, 40)(rng_));
    // Put back without running a frame, so the tilt does not leak into the next event.
    h_->SetAcceleration({0, -1, 0});
}

void StormDriver::Shake() {
    h_->Shake();
}

void StormDriver::TypeSomething() {
    // Typing goes ahead even with no field up, so the game also gets text that nothing asked for.
    if (GameObject* field = AnyActive(fields_)) h_->TapScreen(h_->ScreenCenterOf(*field));
    // One typing in a hundred is a paste; with a weight of 6 in 109, that is about one in 1,800
    // drawn events.
    const bool paste = std::uniform_int_distribution<int>(0, 99)(rng_) == 0;
    const auto& texts = Typing();
    // One branch makes a new string and the other names a stored one, so the result is a temporary
    // copy, which the const reference keeps alive to the end of the method.
    const std::string& text =
        paste ? LongPaste()
              : texts[std::uniform_int_distribution<size_t>(0, texts.size() - 1)(rng_)];
    h_->Type(text, std::uniform_int_distribution<int>(0, 3)(rng_));
    if (std::uniform_int_distribution<int>(0, 3)(rng_) == 0) {
        h_->platform().input.next.submitPressed = true;
        Frames(1);
    }
}

void StormDriver::Wait() {
    Frames(std::uniform_int_distribution<int>(1, 90)(rng_));
}

// Long enough for every countdown and story of a level to run out under whatever is up.
void StormDriver::WaitLong() {
    Frames(std::uniform_int_distribution<int>(300, 1500)(rng_));
}

void StormDriver::CloseAdvert() {
    Frames(std::uniform_int_distribution<int>(1, 90)(rng_));
    h_->TapAdClose();
}

void StormDriver::ChangeAdFill() {
    using platform::ads::AdFill;
    static const AdFill fills[] = {AdFill::Never(), AdFill::Always(), AdFill::Failing("no fill")};
    // Nothing puts the fill back when the event ends, so later events run under it too.
    h_->platform().ads.SetFill(fills[std::uniform_int_distribution<int>(0, 2)(rng_)]);
}

// --- the game screen and the menu -------------------------------------------------------

void StormDriver::SoundButton() {
    const bool menu = h_->scene().name() == "Menu";
    if (GameObject* b = h_->Find(menu ? "Canvas/MenuUtama/Sound" : kView + "BottomBar/SoundButton"))
        h_->TapScreen(h_->ScreenCenterOf(*b));
}

void StormDriver::PauseAndMaybeLeave() {
    if (GameObject* pause = h_->Find(kView + "TopBar/PauseButton"))
        h_->TapScreen(h_->ScreenCenterOf(*pause));
    Frames(std::uniform_int_distribution<int>(1, 30)(rng_));
    // The null entry taps neither button in one case of three, so later events can meet the panel
    // still open.
    const char* next[] = {"Pause/Panel/Lanjut", "Pause/Panel/Balik", nullptr};
    if (const char* button = next[std::uniform_int_distribution<int>(0, 2)(rng_)])
        if (GameObject* b = h_->Find(kView + button)) h_->TapScreen(h_->ScreenCenterOf(*b));
}

void StormDriver::HintAndMaybeClose() {
    if (GameObject* hint = h_->Find(kView + "BottomBar/BantuanButton"))
        h_->TapScreen(h_->ScreenCenterOf(*hint));
    Frames(std::uniform_int_distribution<int>(1, 30)(rng_));
    if (std::uniform_int_distribution<int>(0, 2)(rng_) > 0)
        if (GameObject* sip = h_->Find(kView + "Bantuan/Panel/Sip"))
            h_->TapScreen(h_->ScreenCenterOf(*sip));
}

void StormDriver::ToTheMenu() {
    h_->engine().LoadScene("Menu");
    Frames(1);
}

// The way `--level N` starts a run: the game scene, at that level.
void StormDriver::JumpToLevel(int level) {
    Note("  level " + std::to_string(level));
    // A full-screen advert holds the game, scene loads too: the player closes it first.
    for (int tries = 0; h_->platform().ads.IsModal() && tries < 100; ++tries) {
        // The limit on tries bounds the wait, so an advert that stays up cannot hang the storm
        // here.
        Frames(10);
        h_->TapAdClose();
    }
    // Set before the load, so that the new scene finds it. Of the two frames below, the first
    // loads the scene and the second starts it.
    LaunchSettings::startLevel = level;
    h_->engine().LoadScene("Main");
    Frames(2);
}

void StormDriver::NextLevelOfTheRound() {
    Note("next level of the round");
    JumpToLevel(round_[roundAt_]);
    // Only this method moves roundAt_, and a relaunch leaves it alone, so the round resumes where
    // it was. With a single level, (0 + 1) % 1 is 0 and the same level comes again.
    roundAt_ = (roundAt_ + 1) % round_.size();
}

void StormDriver::RandomLevel() {
    JumpToLevel(std::uniform_int_distribution<int>(1, kPlayableLevelCount)(rng_));
}

void StormDriver::PlayAChapter() {
    if (h_->scene().name() != "Menu") ToTheMenu();
    if (GameObject* play = h_->Find("Canvas/MenuUtama/Mainkan"))
        h_->TapScreen(h_->ScreenCenterOf(*play));
    const int chapter = std::uniform_int_distribution<int>(1, 3)(rng_);
    if (GameObject* b = h_->Find("Canvas/PilihBab/Chapters/Bab" + std::to_string(chapter)))
        h_->TapScreen(h_->ScreenCenterOf(*b));
    Frames(2);
}

void StormDriver::Answer() {
    PlayAnswer(false);
}

void StormDriver::AnswerWrong() {
    PlayAnswer(true);
}

// The level's own answer (or its tempting wrong one) from tests/solutions, as it is written
// for a level just started, without its closing "quit".
void StormDriver::PlayAnswer(bool wrong) {
    // The event can come at any moment of a level, not just at its start, so the script may miss
    // its mark; nothing here depends on the level being solved.
    const int level = CurrentLevel();
    if (h_->scene().name() != "Main" || level < 1) return;
    const auto script = solutions::ReadScript(level, wrong);
    if (!script) return;
    std::string text;
    std::istringstream lines(script->text);
    // Searching back from position 0 tests only the start of a line: "quit" is dropped, while a
    // line with "quit" further along stays. getline strips the line end, so it is put back.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("quit", 0) != 0) text += line + "\n";
    Note("  level " + std::to_string(level));
    harness::PlayScript(*h_, text, {}, 60);
}

} // namespace storm
