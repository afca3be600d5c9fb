#pragma once

// The real game scene on a simulated ad network the test controls: its fill, and its clock,
// which runs with the harness's frames.

#include "gamescreen/GameScreenFixture.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <string>

namespace ads_test {

using platform::ads::AdFill;
using platform::ads::AdKind;
using namespace gamescreen_test;

inline const std::string kFailedLine =
    "HandleRewardBasedVideoFailedToLoad event received with message: ";
inline const std::string kClosedLine = "HandleRewardBasedVideoClosed event received";
inline const std::string kRewardedLine =
    "HandleRewardBasedVideoRewarded event received for 3 bantuan";

class AdPlacementsTest : public GameScreenTest {
  protected:
    platform::ads::SimulatedAdNetwork& ads() { return h.platform().ads; }

    /// Starts a run at `level` with `hints` stored from an earlier launch, and gives the
    /// first requests time to be answered.
    void StartWith(int level, AdFill fill = AdFill::Always(), int hints = 3) {
        ads().SetFill(std::move(fill));
        h.platform().storage.values[Persistence::bantuanKey] = hints;
        StartAt(level);
        h.Seconds(1);
    }

    /// Wins the current level and presses continue once the success panel is up.
    void WinAndContinue() {
        ASSERT_TRUE(TapAnswer(true));
        h.Seconds(0.8);
        ASSERT_TRUE(Tap("Win/Panel/Lanjut"));
    }

    /// Lines of the debug log that start with `prefix`.
    int LogLines(const std::string& prefix) const {
        return static_cast<int>(std::count_if(h.Log().begin(), h.Log().end(), [&](const auto& l) {
            return l.rfind(prefix, 0) == 0;
        }));
    }

    std::string HintCount() { return h.TextOf(kView + "BottomBar/BantuanButton/Count"); }
    bool HintBadgeShown() { return Shown("BottomBar/BantuanButton/Count"); }
};

} // namespace ads_test
