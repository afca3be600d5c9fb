#pragma once

// The game screen's part of the scene "Main", built by the game screen's own code. Its
// objects, by path:
//
//   GameScreen                  UIPresenters
//   Ads                         Banner, RectangleBanner, Interstitial, RewardedVideo children
//   Canvas/Backdrop             BackgroundView
//     Background                the tinted paper behind the levels
//   Canvas/UIView               UIView; hidden by the ending with all below
//     TopBar                    hangs from the window's top edge
//       Level                   the level label (top left)
//       Heart0..2               the hearts; Heart0 is lost first
//       PauseButton
//     BottomBar                 stands on the window's bottom edge, above the banner
//       BantuanButton           with Count (badge) and Video (sign)
//       SoundButton             with Icon (the cycling picture)
//     WinDelay                  the invisible cover over a level with a pending result
//     Win                       the success panel on its shade
//       Panel/CakepArea/Cakep   the praise banner, rising from behind the card
//       Panel/Kartu, Panel/Lanjut   the card above the centre advert, "Lanjut" below it
//       Confetti                the burst as the panel opens
//     Iklan/Plumcrest|Dovetide|Fernhollow|Youtube   the promotions, each with its buttons
//     Lose                      Panel/Ulang, Panel/Balik
//     Becanda                   the joke overlay of "Penjumlahan Dua"
//     Pause                     Panel/Lanjut, Panel/Balik, Panel/Keys
//     Bantuan                   Panel/Text, Panel/Sip

#include "base/Math.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Wobblewit {

/// Where the game screen puts its own pieces on the 1080 x 1920 canvas, for levels that
/// stand something in their place (a level label of their own, a number in the corner).
namespace GameScreenLayout {
/// The top edge of the canvas's 9:16 box and the top bar's line in it. On a taller window the
/// bar hangs from the window's top edge instead (see KeepWithTopBar).
inline constexpr float kCanvasTop = 960;
inline constexpr float kTopBarY = 845;
inline constexpr base::Vec2 kLevelLabelPosition{-290, kTopBarY};
inline constexpr base::Vec2 kLevelLabelSize{460, 120};
inline constexpr float kLevelLabelFontSize = 72;
/// The band between the top bar and the bottom buttons that a level has to itself.
inline constexpr float kPlayAreaTop = 760;
inline constexpr float kPlayAreaBottom = -600;

/// Keeps a level's piece that stands in the top bar (a level label of its own, where the
/// game's would be) level with the bar on every window: it hangs from the window's top edge
/// as the bar does, and shows inside its own rect although that lies above the level's box
/// on a tall phone.
void KeepWithTopBar(engine::GameObject& piece);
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
