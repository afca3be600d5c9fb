#pragma once

#include "engine/Behaviour.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// The nearest level at or above the widget's object. A widget outside every level is a
/// scene mistake: it is logged once per search and the widget then sends nothing.
Level* FindParentLevel(const engine::Behaviour& widget, const char* widgetName);

} // namespace Wobblewit
