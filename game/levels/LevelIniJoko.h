#pragma once

#include "TextAnswerLevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// "Ini Joko": who is this? Amir's friend from the story of level 41. Its accept button makes
/// no tap sound; a wrong name still sounds the loss.
class LevelIniJoko : public TextAnswerLevel {
  public:
    engine::InputField* inputTxt = nullptr;
    engine::Button* AcceptBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
