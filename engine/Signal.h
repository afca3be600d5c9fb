#pragma once

// Signals live in base/, below the platform; engine code and the game name them here.
#include "../base/Signal.h"
