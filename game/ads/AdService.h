#pragma once

// How the placements reach the platform's ad network and what their requests carry.

#include "engine/Engine.h"
#include "game/content/AdSettings.h"
#include "game/progression/Persistence.h"

#include <string>

namespace Wobblewit::AdService {

/// The platform's ad network, or null where there is none (the placements then do nothing).
inline platform::AdNetwork* Network() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().platform().ads : nullptr;
}

/// Every ad request carries the one keyword "game", and the language the game speaks.
inline platform::AdRequest BuildRequest() {
    return {{AdSettings::keyword}, std::string(CodeOf(Persistence::language.Value()))};
}

} // namespace Wobblewit::AdService
