#pragma once

// The game screen's part of the scene "Main", built by the game screen's own code. Its
// objects, by path:
//
//   GameScreen                  UIPresenters
//   Ads                         Banner, RectangleBanner, Interstitial, RewardedVideo children
//   Canvas/Backdrop             BackgroundView
//     Background                the tinted paper behind the levels
//   Canvas/UIView               UIView; hidden by the ending with all below
//     TopBar/Level              the level label (top left)
//     TopBar/Heart0..2          the hearts; Heart0 is lost first
//     TopBar/PauseButton
//     BottomBar/BantuanButton   with Count (badge) and Video (sign)
//     BottomBar/SoundButton     with Icon (the cycling picture)
//     WinDelay                  the invisible cover over a level with a pending result
//     Win                       the success panel: Panel/Lanjut
//     Iklan/Plumcrest|Dovetide|Fernhollow|Youtube   the promotions, each with its buttons
//     CakepArea/Cakep           the praise banner
//     Lose                      Panel/Ulang, Panel/Balik
//     Becanda                   the joke overlay of "Penjumlahan Dua"
//     Pause                     Panel/Lanjut, Panel/Balik, Panel/Keys
//     Bantuan                   Panel/Text, Panel/Sip

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace Wobblewit {

/// Where the game screen puts its own pieces on the 1080 x 1920 canvas, for levels that
/// stand something in their place (a level label of their own, a number in the corner).
namespace GameScreenLayout {
inline constexpr engine::Vec2 kLevelLabelPosition{-290, 845};
inline constexpr engine::Vec2 kLevelLabelSize{460, 120};
inline constexpr float kLevelLabelFontSize = 72;
/// The band between the top bar and the bottom buttons that a level has to itself.
inline constexpr float kPlayAreaTop = 760;
inline constexpr float kPlayAreaBottom = -600;
} // namespace GameScreenLayout

/// What sits behind the levels (the background), under the canvas, before the level
/// container.
void BuildGameScreenBackdrop(engine::Scene& scene, engine::GameObject& canvas);

/// Everything around the levels, under the canvas after the level container so that it
/// draws above them: the presenter and view with their buttons and panels, the hearts and
/// the ad placements; also the audio manager's effect table and music (the object is
/// "Managers/AudioManager").
void BuildGameScreen(engine::Scene& scene, engine::GameObject& canvas);

} // namespace Wobblewit
