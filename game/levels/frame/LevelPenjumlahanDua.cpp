/*
 * Plays a fake defeat on the game screen while the real lives stay untouched. Each answer lowers
 * tempHealth and empties one heart in the view; the last one starts FakeLoseCor, which shows the
 * lose panel, then the joke, and moves on to the next level. prevHealth, taken on entry, is what
 * the manager's lives and the hearts are set back to at the end.
 */
#include "LevelPenjumlahanDua.h"

#include "game/gamescreen/HeartView.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/gamescreen/UIView.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

// Counted from the last answer, the lose panel comes at 0.7 seconds, the joke at 7.7 and the next
// level at 9.2.
constexpr float kLosePanelDelay = 0.7f;
constexpr float kLosePanelShown = 7.0f;
constexpr float kJokeShown = 1.5f;

// Accepts null, so the sequence keeps its timing and still reaches the next level when there is no
// game screen.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void LevelPenjumlahanDua::OnEnable() {
    if (!uiView)
        if (UIPresenters* presenters = UIPresenters::Instance()) uiView = presenters->uiView;
    LevelManager* levels = LevelManager::Instance();
    // Without a manager both counts are 0, and no answer takes a heart or starts the fake loss.
    prevHealth = levels ? levels->health : 0;
    tempHealth = prevHealth;
    for (auto [option, field] : {std::pair{option1Btn, "option1Btn"},
                                 {option2Btn, "option2Btn"},
                                 {option3Btn, "option3Btn"},
                                 {option4Btn, "option4Btn"}})
        OnTap(option, field, [this] { Answer(); });
}

// The heart that a real loss from these lives would take; the manager's lives stay as they are.
void LevelPenjumlahanDua::Answer() {
    // The switch sees the value before the decrement. Entering with 2 lives, the first answer
    // takes heart 1 and the second takes heart 2 and starts the sequence; later taps see 0 or
    // less, so it can't start twice.
    const int h = tempHealth--;
    switch (h) {
    case 3:
        LoseHeart(0);
        break;
    case 2:
        LoseHeart(1);
        break;
    case 1:
        LoseHeart(2);
        StartSequence(FakeLoseCor());
        break;
    default:
        break; // the fake loss is already on its way
    }
}

void LevelPenjumlahanDua::LoseHeart(int heart) {
    if (!uiView) return;
    if (HeartView* view = uiView->heartViews[static_cast<std::size_t>(heart)]) view->Lose();
}

// NextLevel switches this level off in the last step; the step still runs to its end.
engine::Sequence LevelPenjumlahanDua::FakeLoseCor() {
    SetShown(uiView ? uiView->winDelayGmb : nullptr, true);
    if (LevelManager* levels = LevelManager::Instance()) levels->isAbleBack = false;
    co_await engine::Seconds(kLosePanelDelay);
    SetShown(uiView ? uiView->loseGmb : nullptr, true);
    co_await engine::Seconds(kLosePanelShown);
    SetShown(uiView ? uiView->becandaGmb : nullptr, true);
    PlayBubble();
    co_await engine::Seconds(kJokeShown);
    if (LevelManager* levels = LevelManager::Instance()) {
        // Set before NextLevel, since a level may read the lives as soon as it is enabled, as this
        // one does.
        levels->health = prevHealth;
        levels->NextLevel();
    }
    // The screen outlives the level change, so the joke, the panel and the emptied hearts have to
    // be cleared from it here.
    if (!uiView) co_return;
    SetShown(uiView->becandaGmb, false);
    uiView->HideLose();
    RestoreHearts();
}

// Exactly the hearts that were full when the level began come back.
void LevelPenjumlahanDua::RestoreHearts() {
    // Hearts empty from index 0 up. With prevHealth 2, heart 0 fails the test (2 > 2) and stays
    // empty, while hearts 1 and 2 come back. The caller must have checked uiView.
    for (int heart = 0; heart < 3; ++heart)
        if (prevHealth > 2 - heart)
            if (HeartView* view = uiView->heartViews[static_cast<std::size_t>(heart)])
                view->Restart();
}

namespace {

void BuildPenjumlahanDua(engine::GameObject& level) {
    auto& dua = level.AddComponent<LevelPenjumlahanDua>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"penjumlahan dua angka\nyang paling gampang sedunia",
                                 "the easiest sum\nin the whole world"}));

    // the sum, on a card
    {
        engine::GameObject& card = Ui::Panel(area, "Soal", {0, 130}, {640, 280});
        Ui::Label(card, "Isi", "1 + 1 = ?", {0, 0}, {600, 240}, {150});
    }

    {
        // Even the correct "2" is wired to the same Answer as the rest.
        const auto options = LevelUi::Options(area, {"1", "2", "3", "11"});
        dua.option1Btn = options[0];
        dua.option2Btn = options[1];
        dua.option3Btn = options[2];
        dua.option4Btn = options[3];
    }
}

} // namespace

REGISTER_LEVEL("Penjumlahan Dua", BuildPenjumlahanDua);

} // namespace Wobblewit
