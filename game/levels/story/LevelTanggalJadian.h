#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/content/Said.h"
#include "game/progression/Level.h"

#include <vector>

namespace Wobblewit {

/// "Tanggal Jadian": a chat with the girlfriend unfolds bubble by bubble, one a second on the
/// wait timer, and stops twice for a question: the day of the anniversary, then its month.
/// The chat says the day; the month is the only one offered that has a 31st.
class LevelTanggalJadian : public Level {
  public:
    struct Question {
        Said options[3];
        int rightAnswer;
    };
    /// The two questions: the day the chat names, then the month that has it; the answer
    /// buttons are sized for the longest words they get.
    static constexpr Question kDay{
        {{"Tgl 30 kan", "The 30th?"}, {"Tgl 31", "The 31st"}, {"Lupa sih", "I forgot"}}, 1};
    static constexpr Question kMonth{
        {{"April", "April"}, {"September", "September"}, {"Juli", "July"}}, 2};

    /// The chat bubbles in the order they appear; at least seven.
    std::vector<engine::GameObject*> chats;
    /// The panel of answers.
    engine::GameObject* optionGmb = nullptr;
    /// The three answer buttons and their labels.
    std::vector<engine::Button*> optionsBtn;
    std::vector<engine::Text*> optionsTxt;

  protected:
    void OnEnable() override;

  private:
    void NextChat();
    void Ask(const Question& question);
    void Answer(int option);

    /// Index of the last bubble shown.
    int chatCount = 0;
    /// The right button for the question on show.
    int rightAnswer = 0;
};

} // namespace Wobblewit
