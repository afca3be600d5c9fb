#include "Keyboard.h"

#include "ParentLevel.h"

namespace Wobblewit {

const Keyboard::Key Keyboard::kKeys[27] = {
    {&Keyboard::q, "q"}, {&Keyboard::w, "w"}, {&Keyboard::e, "e"},
    {&Keyboard::r, "r"}, {&Keyboard::t, "t"}, {&Keyboard::y, "y"},
    {&Keyboard::u, "u"}, {&Keyboard::i, "i"}, {&Keyboard::o, "o"},
    {&Keyboard::p, "p"}, {&Keyboard::a, "a"}, {&Keyboard::s, "s"},
    {&Keyboard::d, "d"}, {&Keyboard::f, "f"}, {&Keyboard::g, "g"},
    {&Keyboard::h, "h"}, {&Keyboard::j, "j"}, {&Keyboard::k, "k"},
    {&Keyboard::l, "l"}, {&Keyboard::z, "z"}, {&Keyboard::x, "x"},
    {&Keyboard::c, "c"}, {&Keyboard::v, "v"}, {&Keyboard::b, "b"},
    {&Keyboard::n, "n"}, {&Keyboard::m, "m"}, {&Keyboard::backspace, "backspace"},
};

// The level is looked up at every activation: a panel moved under another level serves it.
void Keyboard::OnEnable() {
    parentLevel = FindParentLevel(*this, "Keyboard");
    for (const Key& key : kKeys)
        Listen(this->*key.field, key.sends);
}

// Ending the clicks here, not only on deactivation, keeps a re-enabled keyboard from
// delivering each tap twice.
void Keyboard::OnDisable() {
    for (auto& click : keyClicks_)
        click.Unsubscribe();
    keyClicks_.clear();
}

void Keyboard::Listen(engine::Button* key, const char* sends) {
    if (!key) return;
    keyClicks_.push_back(key->onClick().Subscribe([this, sends] {
        if (parentLevel) parentLevel->Keyboard(sends);
    }));
}

} // namespace Wobblewit
