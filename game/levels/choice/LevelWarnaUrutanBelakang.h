#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/content/Said.h"
#include "game/progression/Level.h"

#include <array>
#include <string>
#include <vector>

namespace Wobblewit {

/// "Warna Urutan Belakang": six colour words on coloured tiles, to be pressed in the order
/// merah, biru, hijau, kuning (red, blue, green, yellow). After each right press the words and
/// colours are dealt anew, and from then on no word stands in its own colour: the word counts, not
/// the colour.
class LevelWarnaUrutanBelakang : public Level {
  public:
    std::vector<engine::Button*> optionBtns;
    std::vector<engine::Image*> optionImgs;
    std::vector<engine::Text*> optionTxts;

  protected:
    void OnEnable() override;

  private:
    using Six = std::array<const char*, 6>;
    using SixWords = std::array<Said, 6>;

    void Answering(int order);
    void ShowArrangement(int stage);
    void ChangeColor(engine::Text* txt, engine::Image* img, const std::string& color);
    void SetColor(const Six& colors);
    void SetText(const SixWords& texts);

    /// The button expected at each stage.
    std::array<int, 4> rightAnswer{0, 3, 5, 2};
    /// Right presses in this attempt: 0 to 3 while playing, 4 once won.
    int rightCount = 0;
};

} // namespace Wobblewit
