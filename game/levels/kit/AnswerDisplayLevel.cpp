/*
 * Feeds pad keys into the answer box and compares the box with the stored answer when the enter
 * button is tapped. The box itself holds the typed state, so both paths read it back, and each
 * change goes through SetAnswer, which refits the text after writing it.
 */
#include "AnswerDisplayLevel.h"

#include "NumberPadLayout.h"

namespace Wobblewit {

AnswerDisplayLevel::AnswerDisplayLevel(std::string answer, bool enterSounds)
    : answer_(std::move(answer)), enterSounds_(enterSounds) {}

void AnswerDisplayLevel::OnEnable() {
    SetAnswer("");
    auto enter = [this] { Enter(); };
    if (enterSounds_)
        OnTap(enterBtn, "enterBtn", enter);
    else
        OnSilentTap(enterBtn, "enterBtn", enter);
}

// No length limit: a long answer only gets smaller in its box.
void AnswerDisplayLevel::Keyboard(const std::string& n) {
    Level::Keyboard(n);
    if (!answerInp) return;
    std::string text = answerInp->text();
    if (n != "backspace")
        text += n;
    else if (!text.empty())
        text.pop_back();
    SetAnswer(text);
}

void AnswerDisplayLevel::Enter() {
    // Compared as text, not as a number: with the answer "7", typing "07" loses.
    if (answerInp && answerInp->text() == answer_) {
        Win(false, false);
        return;
    }
    SetAnswer("");
    Lose();
}

void AnswerDisplayLevel::SetAnswer(const std::string& text) {
    if (!answerInp) return;
    answerInp->SetText(text);
    PadUi::FitAnswer(*answerInp);
}

} // namespace Wobblewit
