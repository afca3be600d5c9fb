#include "LevelLoading.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Wobblewit {

namespace {

// Bar units: the bar's end travels from its start to the snap point inside a frame whose
// inside runs from kTrackLeft to kTrackRight.
constexpr base::Vec2 kBarStart{-1863, 5};
constexpr float kStallX = -1300;
constexpr float kStallSeconds = 4;
constexpr base::Vec2 kSnap{-150, 5};
constexpr float kEndWidth = 260;
constexpr float kTrackLeft = -2000;
constexpr float kTrackRight = kSnap.x + kEndWidth / 2;
constexpr float kBarHeight = 220;

} // namespace

void LevelLoading::OnEnable() {
    isFinished = false;
    if (!loadingBarTrf) return;
    engine::GameObject& bar = loadingBarTrf->gameObject();
    auto& tweens = engine::Engine::Current().tweens();
    tweens.Kill(bar);
    loadingBarTrf->SetAnchoredPosition(kBarStart);
    tweens.LocalMoveX(bar, kStallX, kStallSeconds);
    ShowProgress();
}

// The slide keeps running under a drag, the two pulling the bar frame by frame; once the
// level is won the bar stays at its end.
void LevelLoading::Update() {
    if (!loadingBarTrf) return;
    if (loadingBarTrf->AnchoredPosition().x > kSnap.x) {
        loadingBarTrf->SetAnchoredPosition(kSnap);
        if (!isFinished) {
            engine::Engine::Current().tweens().Kill(loadingBarTrf->gameObject());
            Win(false, false);
            isFinished = true;
        }
    }
    ShowProgress();
}

// The fill reaches from the frame's left inside edge to the bar's end.
void LevelLoading::ShowProgress() {
    const float right =
        std::clamp(loadingBarTrf->AnchoredPosition().x + kEndWidth / 2, kTrackLeft, kTrackRight);
    if (fillTrf) {
        fillTrf->sizeDelta.x = right - kTrackLeft;
        fillTrf->SetAnchoredPosition({(kTrackLeft + right) / 2, kBarStart.y});
    }
    if (!percentTxt) return;
    const float share = (right - kTrackLeft) / (kTrackRight - kTrackLeft);
    const int percent = isFinished ? 100 : std::min(99, static_cast<int>(std::floor(share * 100)));
    percentTxt->text = "loading... " + std::to_string(percent) + "%";
}

namespace {

/// The bar's own space: 0.42 canvas units to a bar unit, its track centred on the screen.
constexpr float kBarScale = 0.42f;
constexpr float kTrackCentre = (kTrackLeft + kTrackRight) / 2;

void BuildBar(LevelLoading& loading, engine::GameObject& area) {
    engine::GameObject& space = Ui::Node(area, "Bar", {-kTrackCentre * kBarScale, -40},
                                         {(kTrackRight - kTrackLeft) + 200, 600});
    space.transform().localScale = {kBarScale, kBarScale, 1};

    // the frame, the fill and the draggable end drawn over the fill
    const float frameWidth = kTrackRight - kTrackLeft + 80;
    Ui::Picture(space, "Frame", Art::ShapeSprite(Art::Shape::Bar), {kTrackCentre, kBarStart.y},
                {frameWidth, kBarHeight + 80}, Art::Palette::Paper);
    engine::Image& fill = Ui::Picture(space, "Fill", platform::Sprite{}, {kTrackLeft, kBarStart.y},
                                      {0, kBarHeight}, Art::Palette::Green);
    loading.fillTrf = &fill.transform();
    engine::Image& end = Ui::Picture(space, "LoadingBar", platform::Sprite{}, kBarStart,
                                     {kEndWidth, kBarHeight}, base::Color{46, 160, 110, 255});
    end.raycastTarget = true;
    // a finger's worth of room around the end to grab it by
    Ui::Picture(end.gameObject(), "Pegangan", platform::Sprite{}, {0, 0}, {kEndWidth + 240, 560},
                base::Color::Clear())
        .raycastTarget = true;
    MakeDraggable(end.gameObject(), false, true);
    loading.loadingBarTrf = &end.transform();
}

void BuildLoading(engine::GameObject& level) {
    auto& loading = level.AddComponent<LevelLoading>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(
        area, Say({"tunggu bentar ya,\nlagi loading...", "hang on a sec,\nstill loading..."}));

    // the hourglass above the bar
    Ui::WobbleEmoji(Ui::Emoji(area, "Jam", "⏳", {0, 230}, 260), "⏳");
    BuildBar(loading, area);
    Ui::LabelStyle style;
    style.fontSize = 60;
    loading.percentTxt = &Ui::Label(area, "Persen", "loading... 0%", {0, -300}, {900, 110}, style);
}

} // namespace

REGISTER_LEVEL("Loading", BuildLoading);

} // namespace Wobblewit
