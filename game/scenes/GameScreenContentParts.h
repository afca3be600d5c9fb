#pragma once

// The builders of the game screen's pieces, shared by the files of its scene content.

#include "engine/GameObject.h"

namespace Wobblewit {

class UIView;

namespace GameScreenParts {

/// The level label, the hearts and the pause button along the top.
void BuildTopBar(engine::GameObject& view, UIView& fields);
/// The hint button with its count and video sign, and the sound button, along the bottom.
void BuildBottomBar(engine::GameObject& view, UIView& fields);

/// The invisible cover, then the success panel with the praise banner, then the promotions.
void BuildWinPanel(engine::GameObject& view, UIView& fields);
void BuildPraiseBanner(engine::GameObject& panel, UIView& fields);
void BuildPromotions(engine::GameObject& view, UIView& fields);
void BuildLosePanel(engine::GameObject& view, UIView& fields);
void BuildPausePanel(engine::GameObject& view, UIView& fields);
void BuildBantuanPanel(engine::GameObject& view, UIView& fields);

/// A full-screen layer with the dimming shade that takes every tap below a panel.
engine::GameObject& ShadedLayer(engine::GameObject& view, const char* name);

} // namespace GameScreenParts

} // namespace Wobblewit
