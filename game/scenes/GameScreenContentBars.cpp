// The top bar (level label, hearts, pause) and the bottom bar (hint, sound) of the game
// screen.

#include "GameScreenContent.h"
#include "GameScreenContentParts.h"
#include "UiFactory.h"
#include "engine/Animator.h"
#include "game/gamescreen/HeartView.h"
#include "game/gamescreen/UIView.h"
#include "game/widgets/ChangingImages.h"
#include "game/widgets/EdgeAnchor.h"

namespace Wobblewit::GameScreenParts {

namespace {

constexpr float kBarButtonDiameter = 150;
constexpr float kBottomY = -700;
/// Entry 0, lost first, sits on the right, next to the pause button.
constexpr float kHeartX[3] = {270, 150, 30};
constexpr float kHeartSize = 120;

// The loss: a jolt and a wobble, a drop of blood falling away, and the heart left faded.
// The blood sounds as the heart jolts; the player stops on the faded last frame.
engine::AnimationClip HeartLossClip() {
    engine::AnimationClip clip;
    clip.name = "Heart";
    clip.length = 0.9f;
    clip.Scale("", {{0, {1, 1, 1}},
                    {0.12f, {1.45f, 1.45f, 1}},
                    {0.35f, {0.8f, 0.8f, 1}},
                    {0.9f, {0.9f, 0.9f, 1}}});
    clip.Rotation("", {{0, 0}, {0.1f, -18}, {0.2f, 16}, {0.3f, -10}, {0.45f, 0}});
    clip.Tint("",
              {{0, {255, 255, 255, 255}}, {0.25f, {255, 90, 90, 255}}, {0.9f, {90, 80, 90, 110}}});
    clip.Active("Darah", {{0, false}, {0.08f, true}, {0.85f, false}});
    clip.Position("Darah", {{0.08f, {0, -30, 0}}, {0.85f, {0, -170, 0}}});
    clip.Event(0.1f, "BloodSound");
    clip.Event(0.9f, "StopAnim");
    return clip;
}

HeartView& BuildHeart(engine::GameObject& bar, int entry) {
    const std::string name = "Heart" + std::to_string(entry);
    engine::Image& image = Ui::Emoji(bar, name, "❤️", {kHeartX[entry], 0}, kHeartSize);
    Ui::WobbleEmoji(image, "❤️");
    engine::GameObject& heart = image.gameObject();
    Ui::Emoji(heart, "Darah", "🩸", {0, -30}, kHeartSize * 0.4f).gameObject().SetActive(false);
    heart.AddComponent<engine::Animator>().AddState(HeartLossClip());
    return heart.AddComponent<HeartView>();
}

} // namespace

// The bar hangs from the window's top edge; on a 9:16 window it sits where the canvas
// places it.
void BuildTopBar(engine::GameObject& view, UIView& fields) {
    using namespace GameScreenLayout;
    engine::GameObject& bar = Ui::Node(view, "TopBar", {0, kTopBarY}, {1080, kBarButtonDiameter});
    auto& anchor = bar.AddComponent<EdgeAnchor>();
    anchor.edge = EdgeAnchor::Edge::Top;
    anchor.distance = kCanvasTop - kTopBarY;
    Ui::LabelStyle style{kLevelLabelFontSize, Art::Palette::Ink, Art::WobbleFont(3),
                         platform::TextAlign::Left};
    fields.levelTxt =
        &Ui::Label(bar, "Level", "level 1", kLevelLabelPosition - base::Vec2{0, kTopBarY},
                   kLevelLabelSize, style);
    Ui::WobbleFonts(*fields.levelTxt);
    for (int entry = 0; entry < 3; ++entry)
        fields.heartViews[static_cast<size_t>(entry)] = &BuildHeart(bar, entry);
    fields.pauseBtn = &Ui::IconButton(bar, "PauseButton", "⏸️", {440, 0}, kBarButtonDiameter,
                                      Art::Palette::Blue);
}

// The hint and sound row stands just above the bottom banner, at the window's bottom edge.
void BuildBottomBar(engine::GameObject& view, UIView& fields) {
    engine::GameObject& bar =
        Ui::Node(view, "BottomBar", {0, kBottomY}, {1080, kBarButtonDiameter});
    auto& anchor = bar.AddComponent<EdgeAnchor>();
    anchor.edge = EdgeAnchor::Edge::Bottom;
    anchor.distance = GameScreenLayout::kCanvasTop + kBottomY;
    engine::Button& bantuan = Ui::IconButton(bar, "BantuanButton", "💡", {-430, 0},
                                             kBarButtonDiameter, Art::Palette::Yellow);
    fields.bantuanBtn = &bantuan;
    engine::GameObject& count =
        Ui::Badge(bantuan.gameObject(), "Count", "3", {55, 55}, 70, Art::Palette::Red);
    fields.bantuanCircleGmb = &count;
    fields.bantuanCountTxt = count.Find("Text")->GetComponent<engine::Text>();
    engine::GameObject& video =
        Ui::Picture(bantuan.gameObject(), "Video", Art::ShapeSprite(Art::Shape::Circle), {55, 55},
                    {74, 74}, Art::Palette::Purple)
            .gameObject();
    Ui::Emoji(video, "Icon", "🎬", {0, 0}, 46);
    fields.bantuanAdGmb = &video;

    engine::Button& sound =
        Ui::IconButton(bar, "SoundButton", "🔊", {430, 0}, kBarButtonDiameter, Art::Palette::Green);
    fields.soundBtn = &sound;
    for (int drawing = 1; drawing <= 3; ++drawing) {
        fields.soundsprs[static_cast<size_t>(drawing - 1)] = Art::Emoji("🔊", drawing);
        fields.soundsprs[static_cast<size_t>(drawing + 2)] = Art::Emoji("🔇", drawing);
    }
    auto* icon = sound.gameObject().Find("Icon")->GetComponent<engine::Image>();
    fields.soundChangingImages = &Ui::WobbleEmoji(*icon, "🔊");
}

} // namespace Wobblewit::GameScreenParts
