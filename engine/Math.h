#pragma once

// The value types live in base/, below the platform; engine code and the game name them here.
#include "../base/Math.h"
