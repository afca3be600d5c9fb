#pragma once

#include "DragHandler.h"
#include "Keyboard.h"
#include "KeyboardNumber.h"
#include "ZoomInOut.h"
#include "base/Math.h"
#include "engine/GameObject.h"

namespace Wobblewit {

// Scene pieces for the input widgets: levels place and configure them, never rebuild them.
// Every key is named by the string it sends, so "Keyboard/k" or "NumberPad/backspace" finds it.

/// The letter keyboard, a panel named "Keyboard" about 1060 x 470 canvas units, at an anchored
/// position in its parent; the default keeps it clear of the bottom banner. It must sit inside
/// the level that receives its keys.
Keyboard& BuildLetterKeyboard(engine::GameObject& parent, base::Vec2 anchoredPosition = {0, -520});

struct NumberPadOptions {
    /// The default keeps the 0 row clear of the bottom banner.
    base::Vec2 anchoredPosition{0, -380};
    /// The slot grid spans about 1300 x 1800 units of the pad's own space.
    float scale = 0.45f;
    /// Offer the 0 key and the backspace key below the grid.
    bool showBottom = true;
};

/// The shuffled number pad, an object named "NumberPad" with keys "1" to "9", "0" and
/// "backspace". It must sit inside the level that receives its keys.
KeyboardNumber& BuildNumberPad(engine::GameObject& parent, const NumberPadOptions& options = {});

/// Lets the player drag an item that already has a picture taking taps (on it or a child).
DragHandler& MakeDraggable(engine::GameObject& item, bool isMiddle = true, bool onlyX = false);

/// Lets the player pinch an item's scale between min and max.
ZoomInOut& MakeZoomable(engine::GameObject& item, float min, float max, bool autoZoomOut = false);

} // namespace Wobblewit
