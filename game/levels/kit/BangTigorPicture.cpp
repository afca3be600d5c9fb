/*
 * Builds the figure as a tree of small pictures under one node, so a caller moves or turns the
 * whole man through that node. Draw assembles legs, body and a wobbling face; DrawFallen wraps a
 * finished Draw in an outer node and turns only the inner one. The name card and the tap patch are
 * separate objects placed by the caller.
 */
#include "BangTigorPicture.h"

#include "engine/ui/Graphic.h"
#include "game/scenes/UiFactory.h"

namespace Wobblewit::BangTigorPicture {

namespace {

constexpr base::Color kSkin{250, 200, 70, 255}; ///< the yellow of the emoji faces
constexpr base::Color kVest{64, 62, 76, 255};
constexpr base::Color kJeans{58, 92, 158, 255};
constexpr base::Color kBelt{120, 78, 44, 255};

// `turn` is in degrees about the part's own centre, and the returned picture can be adjusted
// further.
engine::Image& Part(engine::GameObject& figure, std::string name, Art::Shape shape, base::Vec2 at,
                    base::Vec2 size, base::Color color, float turn = 0) {
    engine::Image& part =
        Ui::Picture(figure, std::move(name), Art::ShapeSprite(shape), at, size, color);
    part.transform().localRotation = turn;
    return part;
}

void Legs(engine::GameObject& figure) {
    // Centred at -218 and 34 high, the shoes end at -235, which is kFeetY; move them together.
    Part(figure, "SepatuKiri", Art::Shape::Bar, {-40, -218}, {84, 34}, Art::Palette::Ink);
    Part(figure, "SepatuKanan", Art::Shape::Bar, {40, -218}, {84, 34}, Art::Palette::Ink);
    Part(figure, "KakiKiri", Art::Shape::Plain, {-34, -150}, {58, 124}, kJeans);
    Part(figure, "KakiKanan", Art::Shape::Plain, {34, -150}, {58, 124}, kJeans);
    // Shares its centre with kAnuAt, so shifting the trousers means shifting that constant too.
    Part(figure, "Celana", Art::Shape::Plain, {0, -92}, {136, 56}, kJeans);
    Ui::Picture(figure, "Sabuk", platform::Sprite{}, {0, -66}, {136, 14}, kBelt);
}

void Body(engine::GameObject& figure) {
    // Both arms are lying bars turned nearly upright: 100 and 80 degrees lean ten degrees off
    // vertical in opposite directions, mirroring each other.
    Part(figure, "LenganKiri", Art::Shape::Bar, {-100, 14}, {150, 62}, kSkin, 100);
    Part(figure, "LenganKanan", Art::Shape::Bar, {100, 14}, {150, 62}, kSkin, 80);
    Part(figure, "TinjuKiri", Art::Shape::Circle, {-114, -62}, {56, 56}, kSkin);
    Part(figure, "TinjuKanan", Art::Shape::Circle, {114, -62}, {56, 56}, kSkin);
    Ui::Picture(figure, "Leher", platform::Sprite{}, {0, 92}, {54, 36}, kSkin);
    Part(figure, "Rompi", Art::Shape::Button, {0, 10}, {176, 160}, kVest);
    Ui::Emoji(figure, "Macan", "🐯", {0, 14}, 76);
}

} // namespace

engine::GameObject& Draw(engine::GameObject& parent, std::string name, base::Vec2 position,
                         std::string_view face) {
    engine::GameObject& figure = Ui::Node(parent, std::move(name), position, {280, 470});
    Legs(figure);
    Body(figure);
    // Centred at 160 and 150 tall, the face reaches 235, the top edge of the 470-high node.
    engine::Image& head = Ui::Emoji(figure, "Muka", face, {0, 160}, 150);
    Ui::WobbleEmoji(head, face);
    return figure;
}

engine::GameObject& DrawFallen(engine::GameObject& parent, std::string name, base::Vec2 position) {
    // The standing size with its sides swapped, since the figure inside lies on its side.
    engine::GameObject& fallen = Ui::Node(parent, std::move(name), position, {470, 280});
    engine::GameObject& figure = Draw(fallen, "Badan", {0, 0}, "😵");
    // A quarter turn carries the head from (0, 160) to (-160, 0), which is why the stars sit at x
    // -170. They hang on the outer node and so stay upright.
    figure.transform().localRotation = 90;
    engine::Image& stars = Ui::Emoji(fallen, "Bintang", "💫", {-170, 120}, 110);
    Ui::WobbleEmoji(stars, "💫");
    return fallen;
}

engine::GameObject& NameUnder(engine::GameObject& parent, float x, float floorY) {
    // The card is 64 high and centred 52 below the floor, leaving a gap of 20 under the feet.
    engine::GameObject& card =
        Characters::NameCard(parent, "NamaBangTigor", "Bang Tigor", {x, floorY - 52}, 64);
    card.GetComponent<engine::Image>()->raycastTarget = false;
    return card;
}

engine::GameObject& HitPatch(engine::GameObject& parent, std::string name, base::Vec2 position,
                             base::Vec2 size) {
    engine::GameObject& patch = Ui::Node(parent, std::move(name), position, size);
    patch.AddComponent<engine::Image>().color = base::Color::Clear();
    return patch;
}

} // namespace Wobblewit::BangTigorPicture
