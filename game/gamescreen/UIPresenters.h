#pragma once

#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"

namespace Wobblewit {

class UIView;

/// The game scene's controller for everything around the levels: the pause and hint flags,
/// the game screen's buttons, and the entry points through which levels reach the screen.
class UIPresenters : public engine::Behaviour, public engine::SingleInstance<UIPresenters> {
public:
    UIView* uiView = nullptr;
    /// The pause panel is open.
    engine::ReactiveProperty<bool> pauseState{false};
    /// The hint panel is open.
    engine::ReactiveProperty<bool> bantuanState{false};
    /// An object outside the level container shown by a level for its play, hidden once its
    /// success panel is left.
    engine::Ref<engine::GameObject> recentGameplay;

    void ShowWin(bool delay);
    void Lose(int health);
    void ShowWinDelayEarlier();
    void Tamat();
    void FinishedRewardedVideo();

protected:
    void Start() override;
};

} // namespace Wobblewit
