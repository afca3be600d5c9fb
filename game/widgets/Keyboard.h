#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Wobblewit {

class Level;

/// The on-screen letter keyboard: 26 letter keys and a backspace key. Every tap goes to the
/// nearest enclosing level's keyboard entry as one lower-case letter or "backspace"; the
/// level decides what it means.
class Keyboard : public engine::Behaviour {
  public:
    // top row
    engine::Button* q = nullptr;
    engine::Button* w = nullptr;
    engine::Button* e = nullptr;
    engine::Button* r = nullptr;
    engine::Button* t = nullptr;
    engine::Button* y = nullptr;
    engine::Button* u = nullptr;
    engine::Button* i = nullptr;
    engine::Button* o = nullptr;
    engine::Button* p = nullptr;
    // middle row
    engine::Button* a = nullptr;
    engine::Button* s = nullptr;
    engine::Button* d = nullptr;
    engine::Button* f = nullptr;
    engine::Button* g = nullptr;
    engine::Button* h = nullptr;
    engine::Button* j = nullptr;
    engine::Button* k = nullptr;
    engine::Button* l = nullptr;
    // bottom row
    engine::Button* z = nullptr;
    engine::Button* x = nullptr;
    engine::Button* c = nullptr;
    engine::Button* v = nullptr;
    engine::Button* b = nullptr;
    engine::Button* n = nullptr;
    engine::Button* m = nullptr;
    engine::Button* backspace = nullptr;

    /// The key field and the string it sends, in the order the keys are wired.
    struct Key {
        engine::Button* Keyboard::*field;
        const char* sends;
    };
    static const Key kKeys[27];

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen(engine::Button* key, const char* sends);

    Level* parentLevel = nullptr;
    std::vector<base::Subscription> keyClicks_;
};

} // namespace Wobblewit
