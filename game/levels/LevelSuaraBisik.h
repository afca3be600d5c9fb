#pragma once

#include "TextAnswerLevel.h"
#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// "Suara Bisik": someone whispers, but the game is too loud to hear it. The whisper plays on
/// the level's own channel, muted while the game's sound is on, so only switching the sound off
/// lets the player hear "wik wik", the answer to type (one space between the words).
class LevelSuaraBisik : public TextAnswerLevel {
  public:
    engine::InputField* answerTxt = nullptr;
    engine::Button* enterBtn = nullptr;

  protected:
    void OnEnable() override;

  private:
    /// The whisper's channel on the level's own object.
    engine::AudioSource* source = nullptr;
};

} // namespace Wobblewit
