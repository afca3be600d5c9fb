#include "UIPresenters.h"

// Thin until the game screen issue wires the view, the panels and the ads.

namespace Wobblewit {

void UIPresenters::Start() {}
void UIPresenters::ShowWin(bool) {}
void UIPresenters::Lose(int) {}
void UIPresenters::ShowWinDelayEarlier() {}
void UIPresenters::Tamat() {}
void UIPresenters::FinishedRewardedVideo() {}

} // namespace Wobblewit
