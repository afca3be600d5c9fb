#pragma once

#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"

#include <string>

namespace engine {
class Button;
}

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
    /// The ending: the game screen goes away with the view's object.
    void Tamat();
    /// The rewarded video was watched to the end: the hint stock is full again.
    void FinishedRewardedVideo();

  protected:
    void Start() override;

  private:
    void Wire(engine::Button* button, void (UIPresenters::*handler)());
    void WireLink(engine::Button* button, const std::string& url);
    void CloseOpenPanels();

    void OnSound();
    void OnPause();
    void OnResume();
    void OnMenu();
    void OnContinue();
    void OnRetry();
    void OnBantuan();
    void OnBantuanClose();
};

} // namespace Wobblewit
