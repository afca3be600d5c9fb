/*
 * Keeps a label's text in step with the language by storing what to say with its value and
 * refilling the label on each Speak and each language change.
 */
#include "SpokenText.h"

#include "engine/GameObject.h"
#include "game/progression/Persistence.h"

#include <utility>

namespace Wobblewit {

SpokenText& SpokenText::On(engine::Text& label, Said said, std::string value) {
    engine::GameObject& object = label.gameObject();
    auto* spoken = object.GetComponent<SpokenText>();
    if (!spoken) spoken = &object.AddComponent<SpokenText>();
    spoken->label_ = &label;
    spoken->Speak(said, std::move(value));
    // A repeated call on the same object keeps its live subscription, so a language switch does
    // not run Show twice.
    if (!spoken->following_.IsActive())
        spoken->following_ = Persistence::language.Subscribe(
            [spoken](Language language) { spoken->Show(language); });
    return *spoken;
}

void SpokenText::Speak(Said said, std::string value) {
    said_ = said;
    value_ = std::move(value);
    Show(Persistence::language.Value());
}

void SpokenText::Show(Language language) {
    if (label_) label_->text = Filled(said_.In(language), value_);
}

} // namespace Wobblewit
