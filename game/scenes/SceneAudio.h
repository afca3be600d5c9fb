#pragma once

#include "engine/GameObject.h"

#include <string>

namespace Wobblewit {

class AudioManager;

/// The scene's "AudioManager" object under `managers`: the manager with its effects channel,
/// the six "Bubble" variants at the head of its table, and the looping music in the child
/// "Music". Scenes add their other effects after the six.
AudioManager& BuildAudioManager(engine::GameObject& managers, const std::string& musicKey);

} // namespace Wobblewit
