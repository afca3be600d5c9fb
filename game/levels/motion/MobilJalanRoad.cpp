#include "MobilJalanRoad.h"

#include "LevelMobilJalanCol.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/content/Art.h"
#include "game/levels/kit/CanvasBoxCamera.h"

#include <array>
#include <cmath>
#include <string>

namespace Wobblewit::MobilJalanRoad {

namespace {

using base::Color;
using base::Vec2;

// The centre line of the road, by heights of the road's own space.
struct Bend {
    float y, centre;
};
constexpr std::array<Bend, 8> kCentreLine{
    {{-10, 0}, {-2.5f, 0}, {-1, 1}, {0.5f, 1}, {2.5f, -1}, {3.5f, -1}, {4.5f, 0}, {16, 0}}};

/// Each wall reaches this far away from the road, so that no tilt jumps the car across it
/// between two physics steps.
constexpr float kWallDepth = 1.5f;
constexpr float kKerbWidth = 0.16f;
/// The bends are laid in thin strips under the kerbs.
constexpr float kStrip = 0.05f;
constexpr float kFinishY = 5.9f;
constexpr float kStartLineY = -5.05f;
constexpr float kDegrees = 57.29578f;

constexpr Color kGrass{124, 196, 104, 255};
constexpr Color kAsphalt{86, 88, 100, 255};
constexpr Color kPaint{245, 245, 240, 255};
constexpr Color kKerb{238, 82, 83, 255};

// Drawing order of the world's layers; the camera paints the grass behind them.
enum Order { kAsphaltOrder, kPaintOrder, kKerbOrder, kTreeOrder, kCarOrder };

engine::SpriteRenderer& Sprite(engine::GameObject& parent, std::string name,
                               platform::Sprite sprite, Vec2 at, Vec2 size, Color color,
                               Order order, float degrees = 0) {
    engine::GameObject& object = parent.AddChild(std::move(name));
    object.transform().localPosition = {at.x, at.y, 0};
    object.transform().localRotation = degrees;
    object.transform().sizeDelta = size;
    auto& sprite_ = object.AddComponent<engine::SpriteRenderer>();
    sprite_.sprite = std::move(sprite);
    sprite_.size = size;
    sprite_.color = color;
    sprite_.sortingOrder = order;
    return sprite_;
}

// The turn that makes the road's up point along a slope of dx per unit of y.
float TurnFor(float slope) {
    return -std::atan(slope) * kDegrees;
}

float SlopeAt(float roadY) {
    for (std::size_t i = 0; i + 1 < kCentreLine.size(); ++i)
        if (roadY < kCentreLine[i + 1].y)
            return (kCentreLine[i + 1].centre - kCentreLine[i].centre) /
                   (kCentreLine[i + 1].y - kCentreLine[i].y);
    return 0;
}

// The asphalt: one piece for a straight, thin strips across a bend.
void Asphalt(engine::GameObject& road) {
    engine::GameObject& asphalt = road.AddChild("Aspal");
    const float width = 2 * kHalfWidth + 0.06f; // reaches under the kerbs
    int n = 0;
    for (std::size_t i = 0; i + 1 < kCentreLine.size(); ++i) {
        const Bend a = kCentreLine[i], b = kCentreLine[i + 1];
        const int strips =
            a.centre == b.centre ? 1 : static_cast<int>(std::lround((b.y - a.y) / kStrip));
        const float h = (b.y - a.y) / static_cast<float>(strips);
        for (int k = 0; k < strips; ++k) {
            const float y = a.y + (static_cast<float>(k) + 0.5f) * h;
            Sprite(asphalt, "Potong" + std::to_string(++n), {}, {CentreAt(y), y},
                   {width, h + 0.01f}, kAsphalt, kAsphaltOrder);
        }
    }
}

// The dashed line down the middle, and the start and finish lines across.
void Paint(engine::GameObject& road) {
    engine::GameObject& paint = road.AddChild("Cat");
    int n = 0;
    for (float y = -9.8f; y < 16; y += 0.8f)
        Sprite(paint, "Putus" + std::to_string(++n), {}, {CentreAt(y), y}, {0.07f, 0.38f}, kPaint,
               kPaintOrder, TurnFor(SlopeAt(y)));
    Sprite(paint, "Start", {}, {CentreAt(kStartLineY), kStartLineY}, {2 * kHalfWidth, 0.08f},
           kPaint, kPaintOrder);

    engine::GameObject& finish = road.AddChild("Finish");
    constexpr float square = 0.2f;
    const int columns = static_cast<int>(std::lround(2 * kHalfWidth / square));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < columns; ++col) {
            const Vec2 at{CentreAt(kFinishY) - kHalfWidth +
                              (static_cast<float>(col) + 0.5f) * square,
                          kFinishY + (static_cast<float>(row) - 0.5f) * square};
            const Color c = (row + col) % 2 ? Art::Palette::Ink : kPaint;
            Sprite(finish, "Kotak" + std::to_string(row * columns + col + 1), {}, at,
                   {square, square}, c, kPaintOrder);
        }
    for (float side : {-1.f, 1.f})
        Sprite(finish, side < 0 ? "BenderaKiri" : "BenderaKanan", Art::Emoji("🏁"),
               {CentreAt(kFinishY) + side * (kHalfWidth + 0.45f), kFinishY + 0.3f}, {0.7f, 0.7f},
               Color::White(), kTreeOrder);
}

// One straight piece of wall between two bends, on the left (-1) or right (+1) of the road:
// its collider reaches away from the road, its kerb lines the road's edge.
void Wall(engine::GameObject& walls, LevelMobilJalan& level, float side, std::size_t piece) {
    const Bend a = kCentreLine[piece], b = kCentreLine[piece + 1];
    const Vec2 from{a.centre + side * kHalfWidth, a.y}, to{b.centre + side * kHalfWidth, b.y};
    const Vec2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const Vec2 d = along * (1 / length);
    const Vec2 away = Vec2{d.y, -d.x} * side; // the wall's own x, turned outward
    const Vec2 mid = (from + to) * 0.5f + away * (kWallDepth / 2);

    engine::GameObject& wall =
        walls.AddChild((side < 0 ? "Kiri" : "Kanan") + std::to_string(piece + 1));
    wall.transform().localPosition = {mid.x, mid.y, 0};
    wall.transform().localRotation = TurnFor(along.x / along.y);
    wall.transform().sizeDelta = {kWallDepth, length};
    wall.AddComponent<engine::BoxCollider2D>();
    wall.AddComponent<LevelMobilJalanCol>().levelMobilJalan = &level;
    Sprite(wall, "Kerb", Art::ShapeSprite(Art::Shape::Bar),
           {-side * (kWallDepth - kKerbWidth) / 2, 0}, {kKerbWidth, length + 0.02f}, kKerb,
           kKerbOrder);
}

void Walls(engine::GameObject& road, LevelMobilJalan& level) {
    engine::GameObject& walls = road.AddChild("Pembatas");
    for (float side : {-1.f, 1.f})
        for (std::size_t piece = 0; piece + 1 < kCentreLine.size(); ++piece)
            Wall(walls, level, side, piece);
}

// Trees and flowers along both sides, near the kerb and further out, so the road is seen
// to move.
void Roadside(engine::GameObject& road) {
    engine::GameObject& side = road.AddChild("Hiasan");
    constexpr const char* kNear[] = {"🌳", "🌼", "🌲", "🌳", "🌷"};
    constexpr const char* kFar[] = {"🌲", "🌳", "🏡", "🌲"};
    int n = 0;
    for (int k = 0; k < 24; ++k) {
        const float y = -9.6f + 1.1f * static_cast<float>(k);
        const float s = k % 2 ? 1.f : -1.f;
        const bool flower = k % 5 == 1 || k % 5 == 4;
        const float size = flower ? 0.45f : 0.8f;
        const float gap = kHalfWidth + kKerbWidth + size / 2 + 0.1f * static_cast<float>(k % 3);
        Sprite(side, "Hias" + std::to_string(++n), Art::Emoji(kNear[k % 5]),
               {CentreAt(y) + s * gap, y}, {size, size}, Color::White(), kTreeOrder);
        const float farGap = kHalfWidth + 2.1f + 0.3f * static_cast<float>(k % 2);
        Sprite(side, "Hias" + std::to_string(++n), Art::Emoji(kFar[k % 4]),
               {CentreAt(y + 0.5f) - s * farGap, y + 0.5f}, {0.9f, 0.9f}, Color::White(),
               kTreeOrder);
    }
}

// The car from above: wheels, body, roof and windows, lights at the front. Its own rect is
// its collider.
engine::GameObject& Car(engine::GameObject& gameplay) {
    engine::GameObject& car = gameplay.AddChild("Mobil");
    car.transform().sizeDelta = {0.6f, 0.86f};
    car.AddComponent<engine::BoxCollider2D>();
    for (int i = 0; i < 4; ++i)
        Sprite(car, "Roda" + std::to_string(i + 1), Art::ShapeSprite(Art::Shape::Plain),
               {i % 2 ? 0.26f : -0.26f, i < 2 ? 0.24f : -0.26f}, {0.09f, 0.2f}, Art::Palette::Ink,
               kCarOrder);
    Sprite(car, "Badan", Art::ShapeSprite(Art::Shape::Button), {0, 0}, {0.5f, 0.86f},
           Art::Palette::Red, kCarOrder);
    Sprite(car, "KacaDepan", Art::ShapeSprite(Art::Shape::Plain), {0, 0.16f}, {0.38f, 0.15f},
           {70, 90, 130, 255}, kCarOrder);
    Sprite(car, "Atap", Art::ShapeSprite(Art::Shape::Plain), {0, -0.06f}, {0.38f, 0.26f},
           {250, 120, 120, 255}, kCarOrder);
    Sprite(car, "KacaBelakang", Art::ShapeSprite(Art::Shape::Plain), {0, -0.26f}, {0.36f, 0.1f},
           {70, 90, 130, 255}, kCarOrder);
    for (float x : {-0.15f, 0.15f})
        Sprite(car, x < 0 ? "LampuKiri" : "LampuKanan", Art::ShapeSprite(Art::Shape::Circle),
               {x, 0.38f}, {0.1f, 0.08f}, Art::Palette::Yellow, kCarOrder);
    return car;
}

void Camera(engine::GameObject& gameplay) {
    engine::GameObject& eye = gameplay.AddChild("Kamera");
    eye.transform().localPosition = {0, 0, -10};
    eye.AddComponent<engine::Camera>().background = kGrass;
    eye.AddComponent<CanvasBoxCamera>();
}

} // namespace

float CentreAt(float roadY) {
    if (roadY <= kCentreLine.front().y) return kCentreLine.front().centre;
    for (std::size_t i = 0; i + 1 < kCentreLine.size(); ++i) {
        const Bend a = kCentreLine[i], b = kCentreLine[i + 1];
        if (roadY <= b.y) return a.centre + (b.centre - a.centre) * (roadY - a.y) / (b.y - a.y);
    }
    return kCentreLine.back().centre;
}

DrivingScene Build(engine::Scene& scene, LevelMobilJalan& level) {
    engine::GameObject& gameplay = scene.CreateRoot("MobilJalan");
    gameplay.SetActive(false);
    Camera(gameplay);

    // the road and all that scrolls with it
    engine::GameObject& road = gameplay.AddChild("Jalan");
    {
        Asphalt(road);
        Paint(road);
        Walls(road, level);
        Roadside(road);
    }
    engine::GameObject& car = Car(gameplay);
    return {&gameplay, &road.transform(), &car.transform()};
}

} // namespace Wobblewit::MobilJalanRoad
