/*
 * Turns game state into the visible game screen. Start subscribes the view to the level number,
 * sound switch, pause flag and hint count, so those pictures follow their values without polling.
 * Wins and losses arrive as calls and run as delayed sequences: the level is covered at once and
 * the panel follows after a short wait. Covering a level or opening the hint clears the level
 * manager's isAbleBack, which the pause button consults; closing the lose or hint panel has it
 * worked out again through CheckBack.
 */
#include "UIView.h"

#include "HeartView.h"
#include "UIPresenters.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "game/ads/Banner.h"
#include "game/ads/RectangleBanner.h"
#include "game/audio/AudioManager.h"
#include "game/content/HintTable.h"
#include "game/content/LevelLabelText.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "game/progression/Say.h"
#include "game/widgets/ChangingImages.h"

namespace Wobblewit {

namespace {

constexpr float kResultDelaySeconds = 0.7f;
constexpr base::Vec3 kCakepStart{0, -2100, 0};
constexpr float kCakepRestY = -275;
constexpr float kCakepSlideSeconds = 3;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

int CurrentLevel() {
    LevelManager* levels = LevelManager::Instance();
    // Without a manager the result is 0, which ShowBantuan's range check rejects and ShowPromotion
    // treats as an ordinary level.
    return levels ? levels->currentLevel.Value() : 0;
}

void SetAbleBack(bool able) {
    if (LevelManager* levels = LevelManager::Instance()) levels->isAbleBack = able;
}

void CheckBack() {
    if (LevelManager* levels = LevelManager::Instance()) levels->CheckBack();
}

void PlaySfx(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(name);
}

/// The banner swap of the success panel: the rectangle in the centre, or the bottom banner.
void ShowRectangleInsteadOfBanner(bool rectangle) {
    if (Banner* banner = Banner::Instance()) rectangle ? banner->HideAd() : banner->ShowAd();
    if (RectangleBanner* rect = RectangleBanner::Instance())
        rectangle ? rect->ShowAd() : rect->HideAd();
}

bool IsChannelPromotionLevel(int level) {
    switch (level) {
    case 5:
    case 15:
    case 25:
    case 35:
    case 45:
    case 55:
        return true;
    default:
        return false;
    }
}

} // namespace

// All hints are composed once, here: level 1 lands in entry 0 and level 60 in entry 59. The
// array's size must therefore keep up with kLevelsWithHint, and the keyboard's presence is not
// asked again later.
UIView::UIView() {
    const bool keyboard = engine::Application::HasKeyboard();
    for (int level = 1; level <= HintTable::kLevelsWithHint; ++level)
        bantuanStr[static_cast<size_t>(level - 1)] = HintTable::For(level, keyboard);
}

void UIView::Start() {
    if (LevelManager* levels = LevelManager::Instance())
        Bind(levels->currentLevel.Subscribe([this](int level) { ShowLevelNumber(level); }));
    else
        engine::Debug::Log("UIView: the scene has no LevelManager");
    Bind(Persistence::soundState.Subscribe([this](bool on) { ShowSound(on); }));
    if (UIPresenters* presenter = UIPresenters::Instance())
        Bind(presenter->pauseState.Subscribe([this](bool paused) { Show(pauseGmb, paused); }));
    Bind(Persistence::bantuan.Subscribe([this](int count) { ShowBantuanCount(count); }));
}

// Levels 3, 18 and 45 hide a number of their own in the label's place; 14 asks for it.
void UIView::ShowLevelNumber(int level) {
    if (!levelTxt) return;
    if (level == 3 || level == 18 || level == 45)
        levelTxt->text.clear();
    else if (level == 14)
        levelTxt->text = Filled(Say(LevelLabelText::kLabel), "?");
    else
        levelTxt->text = Filled(Say(LevelLabelText::kLabel), std::to_string(level));
}

void UIView::ShowSound(bool on) {
    if (soundChangingImages) soundChangingImages->ShowSoundCycle(soundsprs, on);
}

// With no hint left the count stays as it was: the video sign covers its place.
void UIView::ShowBantuanCount(int count) {
    const bool left = count > 0;
    Show(bantuanCircleGmb, left);
    Show(bantuanAdGmb, !left);
    if (left && bantuanCountTxt) bantuanCountTxt->text = std::to_string(count);
}

void UIView::CoverLevel() {
    Show(winDelayGmb, true);
    SetAbleBack(false);
}

// A level that keeps reporting its win (a held press, a repeated drop) gets one sequence.
void UIView::ShowWin(bool delay) {
    if (winShowing_) return;
    winShowing_ = true;
    StartSequence(ShowWinDelayCor(delay));
}

engine::Sequence UIView::ShowWinDelayCor(bool /*delay*/) {
    CoverLevel();
    co_await engine::Seconds(kResultDelaySeconds);
    if (cakepTrf) {
        engine::GameObject& cakep = cakepTrf->gameObject();
        cakep.SetActive(true);
        auto& tweens = engine::Engine::Current().tweens();
        // An earlier slide may still be running if the last panel was left within its 3 seconds;
        // it is stopped before the banner returns to -2100, or it would go on moving it.
        tweens.Kill(cakep);
        cakepTrf->localPosition = kCakepStart;
        tweens.LocalMoveY(cakep, kCakepRestY, kCakepSlideSeconds).SetEase(engine::Ease::OutQuad);
    }
    PlaySfx("Win");
    Show(winGmb, true);
    ShowPromotion(CurrentLevel());
}

// On promotion levels the rectangle is not requested, so the bottom banner is left as it was.
void UIView::ShowPromotion(int level) {
    if (level == 20)
        Show(iklanPlumcrestGmb, true);
    else if (level == 30)
        Show(iklanFernhollowGmb, true);
    else if (IsChannelPromotionLevel(level))
        Show(iklanYoutubeGmb, true);
    else
        ShowRectangleInsteadOfBanner(true);
}

// Which promotion was shown is not remembered, so each one is hidden; the presenter also calls
// this from its Start to bring the screen to its resting state.
void UIView::HideWin() {
    winShowing_ = false;
    ShowRectangleInsteadOfBanner(false);
    for (engine::GameObject* object : {winDelayGmb, winGmb, iklanPlumcrestGmb, iklanDovetideGmb,
                                       iklanFernhollowGmb, iklanYoutubeGmb})
        Show(object, false);
    if (cakepTrf) cakepTrf->gameObject().SetActive(false);
}

void UIView::Lose(int health) {
    if (health < 0 || health > 2) return;
    // Health is the number of lives left: 2 drops entry 0, 1 drops entry 1, and 0 drops entry 2
    // and then begins the lose sequence.
    if (HeartView* heart = heartViews[static_cast<size_t>(2 - health)]) heart->Lose();
    if (health == 0) StartSequence(ShowLoseCor());
}

engine::Sequence UIView::ShowLoseCor() {
    CoverLevel();
    co_await engine::Seconds(kResultDelaySeconds);
    Show(loseGmb, true);
}

void UIView::HideLose() {
    Show(winDelayGmb, false);
    Show(loseGmb, false);
    CheckBack();
}

void UIView::Restart() {
    HideLose();
    for (HeartView* heart : heartViews)
        if (heart) heart->Restart();
}

void UIView::ShowWinDelayEarlier() {
    // winShowing_ stays untouched, so the ShowWin that follows still runs its sequence.
    CoverLevel();
}

void UIView::ShowBantuan() {
    Show(bantuanGmb, true);
    const int level = CurrentLevel();
    // Level 17 reads entry 16; outside 1 to 60 the old text stays.
    if (bantuanTxt && level >= 1 && level <= static_cast<int>(bantuanStr.size()))
        bantuanTxt->text = bantuanStr[static_cast<size_t>(level - 1)];
    SetAbleBack(false);
}

void UIView::HideBantuan() {
    Show(bantuanGmb, false);
    // This may allow going back again, so a result's cover has to come after it; the reverse order
    // could undo the cover's block.
    CheckBack();
}

} // namespace Wobblewit
