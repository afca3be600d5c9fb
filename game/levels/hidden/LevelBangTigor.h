#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Bang Tigor": knock the burly man over. His body shrugs off every push; one tap on his
/// anu floors him.
class LevelBangTigor : public Level {
  public:
    /// The spot that knocks him over.
    engine::Button* anuBtn = nullptr;
    /// His body: it takes the pushes and nothing comes of them.
    engine::Button* badanBtn = nullptr;
    /// The pointing hand, shown until he falls.
    engine::GameObject* arrow = nullptr;
    /// Bang Tigor standing.
    engine::GameObject* bangTigor = nullptr;
    /// His moan once down.
    engine::GameObject* lineTalk = nullptr;
    /// Bang Tigor on the floor.
    engine::GameObject* bangTigorJatuh = nullptr;
    /// The order shown before he falls.
    engine::GameObject* jatuhkanGmb = nullptr;
    /// The line shown after he falls.
    engine::GameObject* bangkeGmb = nullptr;

  protected:
    void OnEnable() override;

  private:
    void KnockOver();

    /// He has been knocked over in this visit.
    bool isDown = false;
};

} // namespace Wobblewit
