/*
 * Joins the shared text rule to a level's win and lose, with the tap sound as the only choice.
 */
#include "TextAnswerLevel.h"

#include "TextAnswer.h"

namespace Wobblewit {

void TextAnswerLevel::TakeAnswer(engine::InputField* field, engine::Button* accept,
                                 std::string_view acceptField, std::string_view answer,
                                 TapSound sound) {
    TextAnswer::Clear(field);
    // The lambda copies the view, not its characters: answer must point to text that outlives the
    // handler, such as a literal.
    auto judge = [this, field, answer] {
        if (TextAnswer::Matches(field, answer))
            Win(false, false);
        else
            Lose();
    };
    if (sound == TapSound::Bubble)
        OnTap(accept, acceptField, judge);
    else
        OnSilentTap(accept, acceptField, judge);
}

} // namespace Wobblewit
