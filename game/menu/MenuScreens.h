#pragma once

// The four screens of the menu scene, built under the canvas and wired into the view's
// fields. Each screen is one object named for its key: "MenuUtama", "PilihBab",
// "ChannelYoutube" and "Credit".

#include "engine/GameObject.h"

namespace Wobblewit {

class MainMenuView;

void BuildMainScreen(engine::GameObject& canvas, MainMenuView& view);
void BuildChapterScreen(engine::GameObject& canvas, MainMenuView& view);
void BuildChannelScreen(engine::GameObject& canvas, MainMenuView& view);
void BuildCreditScreen(engine::GameObject& canvas, MainMenuView& view);

} // namespace Wobblewit
