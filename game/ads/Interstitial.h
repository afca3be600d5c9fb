#pragma once

#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"

namespace Wobblewit {

/// The full-screen ad between levels. Until the ad network is wired nothing is ever loaded,
/// so Show does nothing.
class Interstitial : public engine::Behaviour, public engine::SingleInstance<Interstitial> {
  public:
    void Show();
};

} // namespace Wobblewit
