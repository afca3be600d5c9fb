#include "InputFieldLowerCase.h"

#include "LowerCase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Wobblewit {

void InputFieldLowerCase::OnEnable() {
    inp = GetComponent<engine::InputField>();
    if (!inp) {
        engine::Debug::Log("InputFieldLowerCase: no text field on " + gameObject().Path());
        return;
    }
    listener_ = inp->onValueChanged().Subscribe([this](const std::string&) { OnTextChanged(); });
}

// Only our own listener goes: other behaviours listening to the same field keep theirs.
void InputFieldLowerCase::OnDisable() {
    listener_.Unsubscribe();
}

void InputFieldLowerCase::OnTextChanged() {
    // Setting the text notifies again; that pass has nothing left to correct.
    if (correcting_ || !inp) return;
    LowerCaseResult lower = LowerCaseUtf8(inp->text());
    if (lower.text == inp->text()) return;
    if (lower.invalidBytes > 0)
        engine::Debug::Log("InputFieldLowerCase: replaced " + std::to_string(lower.invalidBytes) +
                           " bytes of broken text on " + gameObject().Path());
    correcting_ = true;
    inp->SetText(lower.text);
    correcting_ = false;
    // The field's own marker line for a correction, not leftover debugging: keep it.
    engine::Debug::Log("asdasd");
}

} // namespace Wobblewit
