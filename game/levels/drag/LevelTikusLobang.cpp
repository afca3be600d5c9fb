#include "LevelTikusLobang.h"

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/EventTriggerButton.h"
#include "game/widgets/WidgetFactory.h"

#include <string>

namespace Wobblewit {

namespace {

/// Where the clutter lies at the start of every visit, in the yard's own units.
constexpr base::Vec2 kPathStarts[] = {{753, 1226}, {928, 1144}, {909, 1412}, {651, 1008},
                                      {1137, 962}, {696, 1348}, {999, 972},  {1182, 1276},
                                      {714, 1451}, {1073, 1470}};

/// The clutter rustles one piece at a time, in this order, one every so many seconds.
constexpr std::size_t kRustleOrder[] = {3, 8, 1, 6, 10, 4, 7, 2, 9, 5};
constexpr float kRustleEvery = 2.4f;

} // namespace

void LevelTikusLobang::OnEnable() {
    auto& tweens = engine::Engine::Current().tweens();
    for (std::size_t i = 1; i <= std::size(kPathStarts) && i < paths.size(); ++i) {
        paths[i]->SetAnchoredPosition(kPathStarts[i - 1]);
        // a rustle cut short by leaving would go on from a swollen size
        tweens.Kill(paths[i]->gameObject());
        paths[i]->localScale = {1, 1, 1};
    }
    StartSequence(RustleCor());
    // A hole answers by itself: no tap sound of the level's own.
    for (int i = 0; i < kHoles; ++i)
        OnSilentTap(homeBtn[static_cast<std::size_t>(i)], "homeBtn", [this, i] {
            if (i == kMouseHole)
                Win(false, false);
            else
                Lose();
        });
}

engine::Sequence LevelTikusLobang::RustleCor() {
    for (std::size_t turn = 0;; ++turn) {
        co_await engine::Seconds(kRustleEvery);
        const std::size_t piece = kRustleOrder[turn % std::size(kRustleOrder)];
        if (!StillInPlace(piece)) continue;
        engine::Engine::Current().tweens().ShakeScale(paths[piece]->gameObject(), 0.5f, 0.25f, 8,
                                                      90, true);
    }
}

bool LevelTikusLobang::StillInPlace(std::size_t piece) const {
    if (piece == 0 || piece >= paths.size() || piece > std::size(kPathStarts)) return false;
    const base::Vec2 at = paths[piece]->AnchoredPosition();
    const base::Vec2 start = kPathStarts[piece - 1];
    return at.x == start.x && at.y == start.y;
}

namespace {

constexpr float kTopRowY = -420;
constexpr float kBottomRowY = -555;
constexpr float kHoleStep = 150;
constexpr float kAnimalsY = 390;
/// The clutter's yard units: its middle lies at the play area's (0, -20), a little enlarged.
constexpr base::Vec2 kYardMiddle{916, 1216};
constexpr float kYardScale = 1.1f;
constexpr base::Color kTrack{124, 84, 52, 230};
constexpr base::Color kHoleRim{98, 70, 48, 255};

// The seven holes of the top row, then the six of the row below, set between them.
base::Vec2 HoleAt(int i) {
    if (i < 7) return {(static_cast<float>(i) - 3) * kHoleStep, kTopRowY};
    return {(static_cast<float>(i - 7) - 2.5f) * kHoleStep, kBottomRowY};
}

struct Track {
    const char* animal;
    const char* glyph;
    std::vector<base::Vec2> points; ///< from the animal down to its hole
};

// Four tracks; they cross and turn under the clutter. The mouse's ends at hole 9.
const Track kTracks[] = {
    {"Kelinci", "🐰", {{-330, 330}, {-230, 230}, {0, -80}, {100, -300}, {260, -310}, {300, -395}}},
    {"Tikus",
     "🐭",
     {{-110, 330}, {-20, 200}, {-170, 0}, {30, -110}, {-270, -240}, {-225, -380}, {-225, -525}}},
    {"Kucing", "🐱", {{110, 330}, {10, 180}, {-250, 110}, {-190, -30}, {-310, -260}, {-300, -395}}},
    {"Kodok", "🐸", {{330, 330}, {170, 260}, {300, 60}, {80, -270}, {225, -390}, {225, -525}}},
};

constexpr const char* kClutter[] = {"🪨", "📦",    "🍂", "🪵", "🧺",
                                    "🥾", "🪣", "🌿", "🍄",    "🧱"};

void BuildTracks(engine::GameObject& area, LevelTikusLobang& tikus) {
    engine::GameObject& tracks = Ui::Node(area, "Jejak", {0, 0}, LevelUi::kPlayAreaSize);
    tikus.paths.push_back(&tracks.transform());
    for (const Track& track : kTracks) {
        engine::GameObject& line = Ui::Node(tracks, track.animal, {0, 0}, LevelUi::kPlayAreaSize);
        for (std::size_t k = 1; k < track.points.size(); ++k)
            LevelUi::Stroke(line, "Garis" + std::to_string(k), track.points[k - 1], track.points[k],
                            16, kTrack);
        engine::Image& animal =
            Ui::Emoji(area, track.animal, track.glyph, {track.points.front().x, kAnimalsY}, 130);
        Ui::WobbleEmoji(animal, track.glyph);
    }
}

// A hole in the ground with its number; all of it takes the tap.
engine::Button& Hole(engine::GameObject& holes, int i) {
    const std::string number = std::to_string(i + 1);
    engine::GameObject& hole = Ui::Node(holes, "Lobang" + number, HoleAt(i), {140, 130});
    Ui::Picture(hole, "Tepi", Art::ShapeSprite(Art::Shape::Circle), {0, 10}, {130, 72}, kHoleRim);
    Ui::Picture(hole, "Dalam", Art::ShapeSprite(Art::Shape::Circle), {0, 6}, {104, 52},
                Art::Palette::Ink);
    Ui::Label(hole, "Nomor", number, {0, -45}, {100, 44}, {38, Art::Palette::Ink, Art::BoldFont()});
    hole.AddComponent<engine::Image>().color = base::Color::Clear();
    hole.AddComponent<Fernhollow::EventTriggerButton>();
    return hole.AddComponent<engine::Button>();
}

// The clutter lies over the tracks; each piece can be dragged aside.
void BuildClutter(engine::GameObject& area, LevelTikusLobang& tikus) {
    const base::Vec2 at = base::Vec2{0, -20} - kYardMiddle * kYardScale;
    engine::GameObject& yard = Ui::Node(area, "Barang", at, {0, 0});
    yard.transform().localScale = {kYardScale, kYardScale, 1};
    for (std::size_t i = 0; i < std::size(kClutter); ++i) {
        engine::Image& piece =
            Ui::Emoji(yard, "Barang" + std::to_string(i + 1), kClutter[i], kPathStarts[i], 165);
        piece.raycastTarget = true;
        MakeDraggable(piece.gameObject());
        tikus.paths.push_back(&piece.transform());
    }
}

void BuildTikusLobang(engine::GameObject& level) {
    auto& tikus = level.AddComponent<LevelTikusLobang>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"tikusnya masuk lobang mana?", "which hole did the mouse go in?"}),
                      540, 64);

    // the animals and their tracks, the holes, and the clutter over it all
    BuildTracks(area, tikus);
    {
        engine::GameObject& holes = Ui::Node(area, "Lobang", {0, 0}, LevelUi::kPlayAreaSize);
        for (int i = 0; i < LevelTikusLobang::kHoles; ++i)
            tikus.homeBtn[static_cast<std::size_t>(i)] = &Hole(holes, i);
    }
    BuildClutter(area, tikus);
}

} // namespace

REGISTER_LEVEL("Tikus Lobang", BuildTikusLobang);

} // namespace Wobblewit
