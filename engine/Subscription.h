#pragma once

// Subscriptions live in base/, below the platform; engine code and the game include them here
// and name them by their layer (`base::Subscription`).
#include "../base/Subscription.h"
