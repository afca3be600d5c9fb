#pragma once

// The game scene "Main". Its objects, by path:
//
//   Managers                    no picture; the scene's services
//     Persistence               first, so the stored values are loaded before anyone reads them
//     LevelManager              levelTrf = Canvas/Levels
//     WaitManager
//     PhoneWhilePlaying         the screen kept awake while a level is played, a lost heart's buzz
//     AudioManager              AudioManager + the effects' AudioSource
//       Music                   the music's AudioSource (AudioManager::backgroundMusic)
//   Canvas                      engine::Canvas
//     ...                       the game screen's backdrop (BuildGameScreenBackdrop)
//     Levels                    the level container: the canvas's 1080 x 1920 box, clipped
//       <catalogue name>        levels 1 to 61, inactive until the manager starts one
//     ...                       the game screen (BuildGameScreen), above the levels
//   MobilJalan                  the driving scene of "Mobil Jalan" in world space, built by
//                               that level and hidden until it plays; seen through the canvas

#include "engine/Scene.h"

namespace Wobblewit {

class LevelRegistry;

enum class MainSceneContent {
    Full,
    /// Managers, canvas and levels without the game screen, for tests of the level sequence.
    ProgressionOnly,
};

void BuildMainScene(engine::Scene& scene, const LevelRegistry& levels,
                    MainSceneContent content = MainSceneContent::Full);

} // namespace Wobblewit
