#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

/// Starts the sound channel on its object each time the object becomes active, so that a level
/// entered again sounds again (the channel stops whenever its object is switched off).
class PlayOnEnable : public engine::Behaviour {
  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
