#pragma once

// The value types live in base/, below the platform; engine code and the game include them
// here and name them by their layer (`base::Vec2`).
#include "../base/Math.h"
