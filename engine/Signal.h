#pragma once

// Signals live in base/, below the platform; engine code and the game include them here and
// name them by their layer (`base::Signal`).
#include "../base/Signal.h"
