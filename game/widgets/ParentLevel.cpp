/*
 * Finds the level that receives a widget's input, logging the widget's path when there is none.
 */
#include "ParentLevel.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Wobblewit {

Level* FindParentLevel(const engine::Behaviour& widget, const char* widgetName) {
    Level* level = widget.GetComponentInParent<Level>();
    if (!level)
        engine::Debug::Log(std::string(widgetName) + ": no level encloses " +
                           widget.gameObject().Path() + "; its input goes nowhere");
    // Null after a failed search, so callers test it before use.
    return level;
}

} // namespace Wobblewit
