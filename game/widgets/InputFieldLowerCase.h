#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// Keeps the text field on its object in lower case while the player types, so that what the
/// player sees matches the lower-case comparison the text-field levels make.
class InputFieldLowerCase : public engine::Behaviour {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTextChanged();

    engine::InputField* inp = nullptr;
    base::Subscription listener_;
    bool correcting_ = false;
};

} // namespace Wobblewit
