/*
 * Makes the basic on-screen objects that the level and menu factories build on. Node and Layer
 * create the bare objects, one with a fixed box and the other stretched over its parent; the
 * remaining builders start from these, directly or through Picture, and add components. What takes
 * taps is decided here as well: pictures are kept out of hit-testing, while covers are put into
 * it. Builders return the component or object a caller is likely to adjust next.
 */
#include "UiFactory.h"

#include "game/widgets/ChangingFonts.h"
#include "game/widgets/ChangingImages.h"
#include "game/widgets/EventTriggerButton.h"
#include "game/widgets/ShakeScaleWhenEnabled.h"

namespace Wobblewit::Ui {

namespace {

/// A button label's font size as a share of the button's height.
constexpr float kButtonFontShare = 0.42f;

void Place(engine::GameObject& object, base::Vec2 position, base::Vec2 size) {
    engine::Transform& t = object.transform();
    t.sizeDelta = size;
    t.SetAnchoredPosition(position);
}

} // namespace

// Position and size go through Place, so every fixed-size widget here is laid out the same way.
engine::GameObject& Node(engine::GameObject& parent, std::string name, base::Vec2 position,
                         base::Vec2 size) {
    engine::GameObject& node = parent.AddChild(std::move(name));
    Place(node, position, size);
    return node;
}

// Takes no position or size, because the layer follows its parent's box, for example when the
// window changes shape.
engine::GameObject& Layer(engine::GameObject& parent, std::string name) {
    engine::GameObject& layer = parent.AddChild(std::move(name));
    layer.transform().StretchToParent();
    return layer;
}

engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                    base::Vec2 position, base::Vec2 size, LabelStyle style) {
    engine::GameObject& object = Node(parent, std::move(name), position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.font = style.font;
    label.alignment = style.alignment;
    return label;
}

engine::Image& Picture(engine::GameObject& parent, std::string name, platform::Sprite sprite,
                       base::Vec2 position, base::Vec2 size, base::Color color) {
    engine::GameObject& object = Node(parent, std::move(name), position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Decoration must not catch taps. The emoji inside an IconButton lies over its circle and
    // would otherwise take the taps meant for the button.
    image.raycastTarget = false;
    return image;
}

engine::Image& Emoji(engine::GameObject& parent, std::string name, std::string_view glyph,
                     base::Vec2 position, float size, int drawing) {
    engine::Image& image =
        Picture(parent, std::move(name), Art::Emoji(glyph, drawing), position, {size, size});
    // The box is square whatever the drawing's shape, so the aspect is kept to avoid stretching
    // it.
    image.preserveAspect = true;
    return image;
}

// The glyph must be the one the image was made with, since it is not read back from the image;
// another would swap the picture for a different emoji.
ChangingImages& WobbleEmoji(engine::Image& emoji, std::string_view glyph) {
    auto& cycle = emoji.gameObject().AddComponent<ChangingImages>();
    cycle.spr1 = Art::Emoji(glyph, 1);
    cycle.spr2 = Art::Emoji(glyph, 2);
    cycle.spr3 = Art::Emoji(glyph, 3);
    // Emoji may have been made with any drawing, so the image is put on one of the cycle's own.
    emoji.sprite = cycle.spr3;
    return cycle;
}

// Replaces whatever font the label's style had set, so a caller's own font does not survive this
// call.
ChangingFonts& WobbleFonts(engine::Text& label) {
    auto& fonts = label.gameObject().AddComponent<ChangingFonts>();
    fonts.tulisan1 = Art::WobbleFont(1);
    fonts.tulisan2 = Art::WobbleFont(2);
    fonts.tulisan3 = Art::WobbleFont(3);
    label.font = fonts.tulisan3;
    return fonts;
}

engine::Button& Button(engine::GameObject& parent, std::string name, std::string label,
                       base::Vec2 position, base::Vec2 size, base::Color color) {
    engine::GameObject& object = Node(parent, std::move(name), position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = Art::ShapeSprite(Art::Shape::Button);
    image.color = color;
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<Fernhollow::EventTriggerButton>();
    // The font follows the height alone, not the length of the text: a button 170 high gets 71.4.
    // Long labels need a wider button or a smaller font set afterwards.
    LabelStyle style{size.y * kButtonFontShare, Art::Palette::Paper, Art::BoldFont()};
    // MenuUi::ChapterCard finds this child by the name "Text", so the name has to stay. The box is
    // inset by 20 units at each side and 10 at top and bottom.
    Label(object, "Text", std::move(label), {0, 0}, {size.x - 40, size.y - 20}, style);
    return button;
}

engine::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view glyph,
                           base::Vec2 position, float diameter, base::Color color) {
    engine::GameObject& object = Node(parent, std::move(name), position, {diameter, diameter});
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = Art::ShapeSprite(Art::Shape::Circle);
    image.color = color;
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<Fernhollow::EventTriggerButton>();
    // At 0.62 of the diameter even the corners of the emoji's box stay inside the circle: for 200
    // the box is 124, with a diagonal of about 175.
    Emoji(object, "Icon", glyph, {0, 0}, diameter * 0.62f);
    return button;
}

// The shake component sits on the panel's own object, so the children added to the panel scale
// along with it.
engine::GameObject& Panel(engine::GameObject& parent, std::string name, base::Vec2 position,
                          base::Vec2 size, base::Color color) {
    engine::GameObject& panel = Node(parent, std::move(name), position, size);
    auto& image = panel.AddComponent<engine::Image>();
    image.sprite = Art::ShapeSprite(Art::Shape::Panel);
    image.color = color;
    panel.AddComponent<Fernhollow::ShakeScaleWhenEnabled>();
    return panel;
}

engine::Image& Cover(engine::GameObject& parent, std::string name, base::Color color) {
    engine::GameObject& cover = Layer(parent, std::move(name));
    auto& image = cover.AddComponent<engine::Image>();
    image.color = color;
    // Set explicitly because the cover has to catch taps across its whole parent, even when its
    // colour is faint. Objects meant to stay tappable must be placed above it.
    image.raycastTarget = true;
    return image;
}

engine::GameObject& Badge(engine::GameObject& parent, std::string name, std::string text,
                          base::Vec2 position, float diameter, base::Color color) {
    // Built on Picture, so a badge lying over a button does not take that button's taps through
    // its circle.
    engine::Image& circle = Picture(parent, std::move(name), Art::ShapeSprite(Art::Shape::Circle),
                                    position, {diameter, diameter}, color);
    LabelStyle style{diameter * 0.55f, Art::Palette::Paper, Art::BoldFont()};
    // The text box is as large as the circle, which centres a short number; changing it later
    // means finding the child "Text" under the returned object.
    Label(circle.gameObject(), "Text", std::move(text), {0, 0}, {diameter, diameter}, style);
    return circle.gameObject();
}

} // namespace Wobblewit::Ui
