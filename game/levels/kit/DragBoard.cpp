/*
 * Creates the pieces of a drag-to-place board and answers two questions about a dropped item.
 * PlaceOf works in board units, ready to test against a Box, while WithinReach works in canvas
 * units, because the limits of the free band belong to the screen and not to the board's scale.
 */
#include "DragBoard.h"

#include "LevelFactory.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/GameScreenContent.h"
#include "game/widgets/WidgetFactory.h"

#include <cmath>

namespace Wobblewit::DragBoard {

namespace {

constexpr float kCanvasHalfWidth = 540;

float Tidy(float v) {
    // Rounds in double so that the scaling adds no float error of its own: 2.4999998 becomes 2.5,
    // which a Box edge at 2.5 then counts as outside.
    return static_cast<float>(std::round(static_cast<double>(v) * 100) / 100);
}

} // namespace

engine::GameObject& Board(engine::GameObject& level, float scale, base::Vec2 offset) {
    engine::GameObject& board = LevelUi::PlayArea(level, scale, offset);
    // PlayArea names its node "Play"; the board replaces that name.
    board.SetName("Papan");
    return board;
}

base::Vec2 PlaceOf(const engine::Transform& item) {
    const base::Vec2 at = item.AnchoredPosition();
    return {Tidy(at.x), Tidy(at.y)};
}

bool WithinReach(const engine::Transform& item) {
    const auto* canvas = item.gameObject().GetComponentInParent<engine::Canvas>();
    // With no canvas above the item there is no band to measure against, so it counts as
    // reachable.
    if (!canvas) return true;
    // The world position already includes the board's scale and offset, which the anchored
    // position does not.
    const base::Vec3 world = item.Position();
    const base::Vec2 at = canvas->ScreenToCanvas({world.x, world.y});
    // Unlike Box::Contains, a centre exactly on a limit still passes.
    return std::fabs(at.x) <= kCanvasHalfWidth && at.y >= GameScreenLayout::kPlayAreaBottom &&
           at.y <= GameScreenLayout::kPlayAreaTop;
}

engine::GameObject& DraggableEmoji(engine::GameObject& board, std::string name,
                                   std::string_view glyph, base::Vec2 at, float size) {
    engine::Image& picture = Ui::Emoji(board, std::move(name), glyph, at, size);
    picture.raycastTarget = true;
    Ui::WobbleEmoji(picture, glyph);
    return picture.gameObject();
}

engine::GameObject& DraggableText(engine::GameObject& board, std::string name, std::string text,
                                  base::Vec2 at, base::Vec2 size, float fontSize) {
    Ui::LabelStyle style;
    style.fontSize = fontSize;
    style.font = Art::BoldFont();
    engine::Text& label = Ui::Label(board, std::move(name), std::move(text), at, size, style);
    // The text stays on one line even where it is wider than `size`; the tap area remains the
    // rect.
    label.wrap = false;
    label.gameObject().AddComponent<engine::Image>().color = base::Color::Clear();
    return label.gameObject();
}

engine::GameObject& Tray(engine::GameObject& board, std::string name, const Box& box,
                         base::Color color) {
    // Taken from the same Box that tests drops, so picture and bounds cannot drift apart: left -3
    // and right 1 give centre -1 and width 4.
    return Ui::Picture(board, std::move(name), Art::ShapeSprite(Art::Shape::Panel), box.Centre(),
                       box.Size(), color)
        .gameObject();
}

} // namespace Wobblewit::DragBoard
