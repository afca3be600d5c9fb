#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

#include <array>

namespace Wobblewit {

/// "Suara Rakyat": four people of a crowd, each shouting for two seconds when tapped. Heard
/// one by one they say nothing; the level is won when all four speak at the same moment.
class LevelSuaraRakyat : public Level {
  public:
    static constexpr int kPeople = 4;

    /// The four people.
    std::array<engine::Button*, kPeople> orangBtn{};
    /// Each person's speech bubble, shown while that person counts as speaking.
    std::array<engine::GameObject*, kPeople> suaraGmb{};

  protected:
    void OnEnable() override;

  private:
    void Speak(int person);
    engine::Sequence SpeakCor(int person);
    void MarkSpeaking(int person, bool speaking);

    /// Whether each person is speaking now.
    std::array<bool, kPeople> isSounded{};
    /// All four have spoken at once.
    bool isWin = false;
    /// The win has been made.
    bool alreadyWin = false;
};

} // namespace Wobblewit
