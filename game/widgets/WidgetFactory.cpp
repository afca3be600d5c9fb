/*
 * Assembles letter keys, number keys and backspace from shared key helpers, and attaches drag and
 * zoom behaviour to existing objects. Both keyboards follow one order: the panel is created
 * inactive, the keyboard component is added, the keys are built and stored in that component's
 * pointers, and activation comes last. The builders return references to components, and nothing
 * here keeps state between calls.
 */
#include "WidgetFactory.h"

#include "EventTriggerButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/content/Art.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace Wobblewit {

namespace {

using base::Vec2;
using engine::GameObject;
namespace Palette = Art::Palette;

// Letter keys: three rows of a phone keyboard on a 1080-wide canvas.
constexpr Vec2 kLetterKeySize{96, 130};
// Key width 96 plus an 8-unit gap. Ten keys span 9 * 104 + 96 = 1032 units, which fits the
// 1064-wide panel.
constexpr float kLetterStep = 104;
constexpr float kRowStep = 150;
constexpr float kLetterFontSize = 72;
constexpr Vec2 kLetterBackspaceSize{200, 130};

// Number keys fill their 450-unit slots with a small gap.
constexpr Vec2 kDigitKeySize{400, 400};
constexpr float kDigitFontSize = 240;
constexpr Vec2 kZeroSlot{0, -675};
constexpr Vec2 kPadBackspaceSlot{450, -675};

/// A key that looks like one: a drawn button face that shrinks while pressed.
engine::Button& BuildKey(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                         base::Color face) {
    GameObject& key = parent.AddChild(name);
    key.transform().sizeDelta = size;
    key.transform().SetAnchoredPosition(at);
    auto& picture = key.AddComponent<engine::Image>();
    picture.sprite = Art::ShapeSprite(Art::Shape::Button);
    picture.color = face;
    auto& button = key.AddComponent<engine::Button>();
    key.AddComponent<Fernhollow::EventTriggerButton>();
    return button;
}

void AddLabel(engine::Button& key, const std::string& text, float fontSize) {
    GameObject& label = key.gameObject().AddChild("Label");
    label.transform().StretchToParent();
    auto& t = label.AddComponent<engine::Text>();
    t.text = text;
    t.font = Art::MainFont();
    t.fontSize = fontSize;
    t.color = Palette::Ink;
    t.wrap = false;
}

void AddBackspaceIcon(engine::Button& key) {
    GameObject& icon = key.gameObject().AddChild("Icon");
    const Vec2 size = key.transform().sizeDelta;
    // Sixty percent of the shorter side keeps the square icon inside a wide key: 200 x 130 gives
    // 78, 400 x 400 gives 240.
    const float side = std::min(size.x, size.y) * 0.6f;
    icon.transform().sizeDelta = {side, side};
    auto& picture = icon.AddComponent<engine::Image>();
    picture.sprite = Art::Emoji("⬅️");
    picture.preserveAspect = true;
    // The icon covers the middle of the key; a tap there has to reach the key's own picture, not
    // stop at the icon.
    picture.raycastTarget = false;
}

engine::Button& BuildBackspaceKey(GameObject& parent, Vec2 at, Vec2 size) {
    engine::Button& key = BuildKey(parent, "backspace", at, size, Palette::Orange);
    AddBackspaceIcon(key);
    return key;
}

/// Where letter key `index` (keyboard wiring order) stands: rows of 10, 9 and 7, the bottom
/// row shifted left to leave room for backspace.
Vec2 LetterKeyPosition(int index) {
    // Subtracting half of (row length - 1) centres a row: index 0 lands at -468 and index 9 at
    // 468. The nine-key row runs from -416 to 416. The bottom row keeps the same 4-step offset for
    // seven keys, so it ends at 208 and frees the right side.
    if (index < 10) return {(static_cast<float>(index) - 4.5f) * kLetterStep, kRowStep};
    if (index < 19) return {(static_cast<float>(index - 10) - 4.f) * kLetterStep, 0};
    return {(static_cast<float>(index - 19) - 4.f) * kLetterStep, -kRowStep};
}

/// A child built inactive, so its behaviours wake up only once they are wired.
GameObject& AddSleepingChild(GameObject& parent, const std::string& name) {
    GameObject& child = parent.AddChild(name);
    child.SetActive(false);
    return child;
}

} // namespace

Keyboard& BuildLetterKeyboard(GameObject& parent, Vec2 anchoredPosition) {
    GameObject& panel = AddSleepingChild(parent, "Keyboard");
    panel.transform().sizeDelta = {1064, 470};
    panel.transform().SetAnchoredPosition(anchoredPosition);
    auto& background = panel.AddComponent<engine::Image>();
    background.sprite = Art::ShapeSprite(Art::Shape::Panel);
    background.color = Palette::Yellow;
    background.raycastTarget = false; // taps between keys reach what lies below

    auto& keyboard = panel.AddComponent<Keyboard>();
    constexpr int kLetters = 26;
    for (int index = 0; index < kLetters; ++index) {
        // The table's order decides the slot, and its member pointer decides which Keyboard field
        // gets the button, so reordering kKeys moves keys on screen without breaking the wiring.
        const Keyboard::Key& key = Keyboard::kKeys[index];
        engine::Button& button =
            BuildKey(panel, key.sends, LetterKeyPosition(index), kLetterKeySize, Palette::Paper);
        AddLabel(button, key.sends, kLetterFontSize);
        keyboard.*key.field = &button;
    }
    const Vec2 lastLetter = LetterKeyPosition(kLetters - 1);
    // 208 + 48 + 8 + 100 = 364, so backspace's right edge is at 464, flush with the end of the
    // middle row (416 + 48).
    const float backspaceX = lastLetter.x + kLetterKeySize.x / 2 + 8 + kLetterBackspaceSize.x / 2;
    keyboard.backspace = &BuildBackspaceKey(panel, {backspaceX, -kRowStep}, kLetterBackspaceSize);
    panel.SetActive(true);
    return keyboard;
}

KeyboardNumber& BuildNumberPad(GameObject& parent, const NumberPadOptions& options) {
    GameObject& pad = AddSleepingChild(parent, "NumberPad");
    pad.transform().sizeDelta = {1300, 1800};
    pad.transform().SetAnchoredPosition(options.anchoredPosition);
    pad.transform().localScale = {options.scale, options.scale, 1};

    auto& numbers = pad.AddComponent<KeyboardNumber>();
    // Indexed by digit - 1, so the order must stay 1 to 9; a swap would store a key in another
    // digit's field.
    engine::Button* KeyboardNumber::*const digits[] = {
        &KeyboardNumber::btn1, &KeyboardNumber::btn2, &KeyboardNumber::btn3,
        &KeyboardNumber::btn4, &KeyboardNumber::btn5, &KeyboardNumber::btn6,
        &KeyboardNumber::btn7, &KeyboardNumber::btn8, &KeyboardNumber::btn9};
    for (int digit = 1; digit <= 9; ++digit) {
        // The pad puts each key on its slot when it wakes; built at the centre until then.
        engine::Button& key =
            BuildKey(pad, std::to_string(digit), {}, kDigitKeySize, Palette::Paper);
        AddLabel(key, std::to_string(digit), kDigitFontSize);
        numbers.*digits[digit - 1] = &key;
    }
    numbers.btn0 = &BuildKey(pad, "0", kZeroSlot, kDigitKeySize, Palette::Paper);
    AddLabel(*numbers.btn0, "0", kDigitFontSize);
    numbers.backspace = &BuildBackspaceKey(pad, kPadBackspaceSlot, kDigitKeySize);
    // Set before activation so the pad can read it as it wakes; the 0 and backspace keys are built
    // for either value.
    numbers.showBottom = options.showBottom;
    pad.SetActive(true);
    return numbers;
}

DragHandler& MakeDraggable(GameObject& item, bool isMiddle, bool onlyX) {
    assert(item.GetComponentInChildren<engine::Graphic>(true) &&
           "MakeDraggable: give the item a picture first; only pictures take the finger");
    auto& drag = item.AddComponent<DragHandler>();
    drag.isMiddle = isMiddle;
    drag.onlyX = onlyX;
    return drag;
}

ZoomInOut& MakeZoomable(GameObject& item, float min, float max, bool autoZoomOut) {
    assert(min <= max && "MakeZoomable: min must not be above max");
    // ZoomInOut reads its bounds in Update, not in OnEnable, so setting them after AddComponent is
    // in time even on an active item.
    auto& zoom = item.AddComponent<ZoomInOut>();
    zoom.min = min;
    zoom.max = max;
    zoom.autoZoomOut = autoZoomOut;
    return zoom;
}

} // namespace Wobblewit
