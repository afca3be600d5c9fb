#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <string>

namespace Wobblewit {

class ChangingImages;
class HeartView;

/// Everything of the game screen outside the levels: the level label, the sound, pause and
/// hint buttons, the hearts, the success, lose, pause and hint panels and the promotions.
/// It turns state into pictures and runs the two result sequences; the presenter decides.
/// All fields but the hint table are set in the scene.
class UIView : public engine::Behaviour {
  public:
    engine::Text* levelTxt = nullptr;
    engine::Text* bantuanTxt = nullptr;
    engine::Text* bantuanCountTxt = nullptr;
    engine::GameObject* bantuanCircleGmb = nullptr;
    engine::GameObject* bantuanAdGmb = nullptr;
    engine::Button* pauseBtn = nullptr;
    engine::Button* soundBtn = nullptr;
    engine::Button* winLanjutBtn = nullptr;
    engine::Button* loseUlangBtn = nullptr;
    engine::Button* loseBalikBtn = nullptr;
    engine::Button* pauseLanjutBtn = nullptr;
    engine::Button* pauseBalikBtn = nullptr;
    engine::Button* bantuanBtn = nullptr;
    engine::Button* bantuanSipBtn = nullptr;
    /// The sound button's picture; entries 0 to 2 of `soundsprs` cycle with sound on, 3 to 5
    /// with sound off.
    ChangingImages* soundChangingImages = nullptr;
    std::array<platform::Sprite, 6> soundsprs{};
    engine::GameObject* winGmb = nullptr;
    engine::GameObject* loseGmb = nullptr;
    engine::GameObject* pauseGmb = nullptr;
    /// The cover over the level from the start of a result until its panel is closed.
    engine::GameObject* winDelayGmb = nullptr;
    /// A joke overlay of "Penjumlahan Dua"; the view never shows it.
    engine::GameObject* becandaGmb = nullptr;
    engine::GameObject* bantuanGmb = nullptr;
    engine::GameObject* iklanPlumcrestGmb = nullptr;
    engine::GameObject* iklanDovetideGmb = nullptr;
    engine::GameObject* iklanFernhollowGmb = nullptr;
    engine::GameObject* iklanYoutubeGmb = nullptr;
    /// The praise banner that slides up on the success panel.
    engine::Transform* cakepTrf = nullptr;
    /// Entry 0 is lost first, entry 2 last.
    std::array<HeartView*, 3> heartViews{};
    engine::Button* iklanPlumcrestBtn = nullptr;
    engine::Button* iklanFernhollowBtn = nullptr;
    engine::Button* iklanYoutubeGorvishBtn = nullptr;
    engine::Button* iklanYoutubeBrindleBtn = nullptr;

    UIView();

    /// Starts the success sequence; `delay` changes nothing.
    void ShowWin(bool delay);
    void HideWin();
    /// Drops the heart of the new number of lives; at 0 the lose sequence starts.
    void Lose(int health);
    void HideLose();
    /// Closes the lose panel and gives all three hearts back.
    void Restart();
    /// Covers the level ahead of a win that the level announces before its own animation.
    void ShowWinDelayEarlier();
    void ShowBantuan();
    void HideBantuan();

  protected:
    void Start() override;

  private:
    void ShowLevelNumber(int level);
    void ShowSound(bool on);
    void ShowBantuanCount(int count);
    void ShowPromotion(int level);
    void CoverLevel();
    engine::Sequence ShowWinDelayCor(bool delay);
    engine::Sequence ShowLoseCor();

    std::array<std::string, 60> bantuanStr;
    /// From a win until its panel is closed.
    bool winShowing_ = false;
};

} // namespace Wobblewit
