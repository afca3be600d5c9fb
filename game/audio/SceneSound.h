#pragma once

#include <string>

// The effects that buttons, panels and levels play, through the loaded scene's audio manager.
// A scene without one (a bare test scene) stays silent and plays on.

namespace Wobblewit::SceneSound {

/// Plays a named effect once (see AudioManager::PlaySfx).
void Play(const std::string& name);
/// "Bubble", the tap sound a button plays before it acts.
void Bubble();

} // namespace Wobblewit::SceneSound
