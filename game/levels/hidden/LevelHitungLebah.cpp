#include "LevelHitungLebah.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/NumberPadLayout.h"
#include "game/progression/Say.h"
#include "game/widgets/Twinkle.h"
#include "game/widgets/WidgetFactory.h"

#include <array>

namespace Wobblewit {

namespace {

constexpr float kStartScale = 2.5f;
/// The bees show only while the nest is larger than this.
constexpr float kBeesShowAbove = 8.0f;

} // namespace

void LevelHitungLebah::OnEnable() {
    if (sarangLebahTrf) sarangLebahTrf->localScale = {kStartScale, kStartScale, 1};
    if (kumpulanLebahGmb) kumpulanLebahGmb->SetActive(false);
    AnswerDisplayLevel::OnEnable();
}

void LevelHitungLebah::Update() {
    if (!sarangLebahTrf || !kumpulanLebahGmb) return;
    const bool show = sarangLebahTrf->localScale.x > kBeesShowAbove;
    if (kumpulanLebahGmb->activeSelf() != show) kumpulanLebahGmb->SetActive(show);
    if (ngintipGmb && ngintipGmb->activeSelf() == show) ngintipGmb->SetActive(!show);
}

namespace {

constexpr base::Vec2 kNestAt{0, 286};
constexpr float kZoomMin = 1.5f;
constexpr float kZoomMax = 11.0f;
constexpr base::Color kHoney{236, 170, 64, 255};
constexpr base::Color kHoneyDark{204, 134, 40, 255};
constexpr base::Color kEntrance{92, 58, 30, 255};
constexpr float kBeeSize = 8;

// Fourteen bees in the nest's own units, scattered over its middle so that a grown nest
// shows them all between the question and the pad.
constexpr std::array<base::Vec2, 14> kBees{{
    {-28, 20},
    {-10, 22},
    {8, 19},
    {26, 21}, // top row
    {-30, 9},
    {-12, 11},
    {6, 8},
    {24, 10},
    {-24, -2},
    {-6, -1},
    {12, -3},
    {30, -1},
    {-15, -11},
    {4, -10}, // bottom row
}};

// Three bees buzzing outside the nest, the ones a player counts first; a grown nest hides
// them.
constexpr std::array<base::Vec2, 3> kOutsideBees{{{-220, 330}, {230, 230}, {-190, 185}}};

// A skep: rounded bands of straw, widest at the bottom, and its dark door.
engine::GameObject& Nest(engine::GameObject& area) {
    engine::GameObject& nest = Ui::Node(area, "Sarang", kNestAt, {100, 110});
    const struct { float y, width; } bands[] = {{-36, 100}, {-16, 96}, {4, 88}, {23, 74}, {40, 52}};
    int n = 0;
    for (const auto& band : bands) {
        ++n;
        Ui::Picture(nest, "Anyaman" + std::to_string(n), Art::ShapeSprite(Art::Shape::Circle),
                    {0, band.y}, {band.width, 30}, n % 2 ? kHoney : kHoneyDark);
    }
    Ui::Picture(nest, "Pintu", Art::ShapeSprite(Art::Shape::Circle), {0, -40}, {24, 14}, kEntrance);
    return nest;
}

// One of them peeks out of the door now and then: there is more inside than flies about.
engine::GameObject& PeekingBee(engine::GameObject& nest) {
    engine::Image& bee = Ui::Emoji(nest, "Ngintip", "🐝", {0, 0}, 20);
    auto& peek = bee.gameObject().AddComponent<Twinkle>();
    peek.spots = {{8, -42}};
    peek.turn = -20;
    peek.shineSeconds = 1.1f;
    peek.restSeconds = 2.2f;
    return bee.gameObject();
}

engine::GameObject& BeesInside(engine::GameObject& nest) {
    engine::GameObject& bees = Ui::Layer(nest, "Lebah");
    int n = 0;
    for (base::Vec2 at : kBees)
        Ui::WobbleEmoji(Ui::Emoji(bees, "Lebah" + std::to_string(++n), "🐝", at, kBeeSize), "🐝");
    return bees;
}

void BuildHitungLebah(engine::GameObject& level) {
    auto& lebah = level.AddComponent<LevelHitungLebah>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    // a little above the usual line, clear of the top of the nest
    LevelUi::Question(
        area, Say({"ada berapa lebah\ndi dalam sarang?", "how many bees\nare in the hive?"}), 548);

    // the bees outside and their buzz, under the nest once it grows
    {
        int n = 0;
        for (base::Vec2 at : kOutsideBees)
            Ui::WobbleEmoji(Ui::Emoji(area, "Terbang" + std::to_string(++n), "🐝", at, 90), "🐝");
        Ui::WobbleFonts(Ui::Label(area, "Dengung", "bzz bzz…", {220, 330}, {260, 80}, {48}));
    }

    // the nest, which two fingers make larger, with the bees inside
    {
        engine::GameObject& nest = Nest(area);
        MakeZoomable(nest, kZoomMin, kZoomMax);
        lebah.sarangLebahTrf = &nest.transform();
        lebah.kumpulanLebahGmb = &BeesInside(nest);
        lebah.ngintipGmb = &PeekingBee(nest);
    }

    // the answer box and the pad, over the grown nest
    {
        lebah.answerInp = &PadUi::AnswerDisplay(area);
        PadUi::NumberPad(area, true);
        lebah.enterBtn = &PadUi::EnterKey(area);
    }
}

} // namespace

REGISTER_LEVEL("Hitung Lebah", BuildHitungLebah);

} // namespace Wobblewit
