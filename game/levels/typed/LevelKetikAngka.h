#pragma once

#include "engine/ui/Graphic.h"
#include "game/progression/Level.h"
#include "game/widgets/KeyboardNumber.h"

#include <array>
#include <string>

namespace Wobblewit {

/// "Ketik Angka": eight digits to type in order on a pad whose keys jump to new places after
/// the third, fourth and seventh right digit. A wrong digit costs a life and starts over.
class LevelKetikAngka : public Level {
  public:
    /// The digits typed right so far, joined by " - ".
    engine::Text* rightNumber = nullptr;
    KeyboardNumber* keyboardNumber = nullptr;

    void Keyboard(const std::string& n) override;

  protected:
    void OnEnable() override;

  private:
    void Restart();

    const std::array<std::string, 8> numbers{"1", "4", "3", "3", "7", "9", "2", "2"};
    /// How many digits were typed right so far.
    int count = 0;
};

} // namespace Wobblewit
