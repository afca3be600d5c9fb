#pragma once

#include "engine/Scene.h"

#include <string>

namespace Wobblewit::App {

/// The scene's objects as JSON, depth first: each object's path, name, own and effective
/// active flags, screen rect [x, y, w, h] (pixels, origin bottom-left), scale, and, where it
/// has them, its text, colour, picture key and the clip its masks set. Then "ads", the
/// adverts the network shows over the scene: each one's placement and screen rect.
std::string DumpScene(const engine::Scene& scene);
/// Writes the dump to a file, whole or not at all (what was at the path stays when it cannot
/// be written); false with `why` set when it cannot.
bool WriteSceneDump(const engine::Scene& scene, const std::string& path, std::string& why);

} // namespace Wobblewit::App
