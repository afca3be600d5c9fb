#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "game/content/Said.h"

#include <string>

namespace Wobblewit {

/// A label that speaks the game's language: it shows its text in the language the game
/// speaks and follows every switch at once, also while its screen is hidden, so that a
/// switch on the menu reaches every screen of it.
class SpokenText : public engine::Behaviour {
  public:
    /// Puts a SpokenText on the label's object (or takes the one there) saying `said`, its
    /// "{}" filled with `value`; the label shows it at once.
    static SpokenText& On(engine::Text& label, Said said, std::string value = {});

    /// Says something else from now on.
    void Speak(Said said, std::string value = {});

  private:
    void Show(Language language);

    engine::Text* label_ = nullptr;
    Said said_;
    std::string value_;
    /// Held for the widget's whole life, not only while it is enabled: a hidden screen is
    /// already right when it shows.
    base::Subscription following_;
};

} // namespace Wobblewit
