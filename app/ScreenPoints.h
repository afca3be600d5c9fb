#pragma once

#include "base/Math.h"
#include "engine/GameObject.h"

#include <optional>
#include <string>

namespace Wobblewit::App {

// Where things of the running scene are on the screen, in pixels with the origin at the
// bottom-left: canvas objects are there already, world objects go through the camera.

/// A canvas position (canvas units from its centre) on the screen.
base::Vec2 CanvasToScreen(base::Vec2 canvas);
/// The centre of the object at a scene path; none when there is no such object.
std::optional<base::Vec2> ScreenCentreOf(const std::string& path);
/// The screen rect around an object's four corners.
base::Rect ScreenRectOf(const engine::GameObject& object);

} // namespace Wobblewit::App
