/*
 * Builds a name card sized from the estimated width of its text, with the label as a child of the
 * panel.
 */
#include "Characters.h"

#include "LevelFactory.h"

#include <algorithm>

namespace Wobblewit::Characters {

namespace {
constexpr float kFontShare = 0.58f; ///< the name's size as a share of the card's height
} // namespace

engine::GameObject& NameCard(engine::GameObject& parent, std::string objectName,
                             std::string_view name, base::Vec2 at, float height, float width) {
    const float fontSize = height * kFontShare;
    const std::string text(name);
    // The extra `height` leaves half a height of margin at each end. At height 90 the card is at
    // least 216 wide, and a name 150 wide gives 240.
    if (width <= 0) width = std::max(height * 2.4f, LevelUi::TextWidth(text, fontSize) + height);
    engine::GameObject& card =
        Ui::Panel(parent, std::move(objectName), at, {width, height}, Art::Palette::Yellow);
    Ui::Label(card, "Text", text, {0, 0}, {width - height * 0.2f, height * 0.9f},
              {fontSize, Art::Palette::Ink, Art::BoldFont()});
    return card;
}

} // namespace Wobblewit::Characters
