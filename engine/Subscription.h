#pragma once

// Subscriptions live in base/, below the platform; engine code and the game name them here.
#include "../base/Subscription.h"
