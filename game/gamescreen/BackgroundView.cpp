/*
 * Follows the current level number and, for each value received, either hides the background
 * object or shows it in a random table colour.
 */
#include "BackgroundView.h"

#include "engine/Engine.h"
#include "game/progression/LevelManager.h"

namespace Wobblewit {

namespace {
/// "Mobil Jalan" draws its own road over the whole screen.
constexpr int kLevelWithOwnScenery = 47;
} // namespace

void BackgroundView::Start() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels) {
        engine::Debug::Log("BackgroundView: the scene has no LevelManager");
        return;
    }
    Bind(levels->currentLevel.Subscribe([this](int level) { ShowLevel(level); }));
}

void BackgroundView::ShowLevel(int level) {
    if (!backgroundImg) return;
    if (level == kLevelWithOwnScenery) {
        // Switches off the picture's object, not this view, whose subscription has to bring the
        // picture back on a later level.
        backgroundImg->gameObject().SetActive(false);
        return;
    }
    backgroundImg->gameObject().SetActive(true);
    ChangeColor();
}

void BackgroundView::ChangeColor() {
    if (!backgroundImg) return;
    const int rows = static_cast<int>(backgroundColor.size());
    // With 7 rows the index must run 0 to 6, so Range has to leave out its upper bound. The last
    // row used is not excluded: two levels running can share a colour.
    const auto& row = backgroundColor[static_cast<size_t>(engine::Random::Range(0, rows))];
    backgroundImg->color = {row[0], row[1], row[2], row[3]};
}

} // namespace Wobblewit
