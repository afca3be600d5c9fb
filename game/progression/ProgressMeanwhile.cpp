#include "ProgressMeanwhile.h"

#include <algorithm>

namespace Wobblewit {

void ProgressMeanwhile::Begin(int bantuan) {
    *this = {};
    active_ = true;
    lastBantuan_ = bantuan;
}

// Hints go one at a time; the stock only rises when a watched video sets it full.
void ProgressMeanwhile::NoteBantuan(int bantuan) {
    if (!active_) return;
    if (bantuan < lastBantuan_) spent_ += lastBantuan_ - bantuan;
    if (bantuan > lastBantuan_) {
        refilled_ = true;
        spent_ = 0;
    }
    lastBantuan_ = bantuan;
}

int ProgressMeanwhile::BabOpened(std::optional<int> stored, int now) const {
    return stored ? std::max(*stored, now) : now;
}

// With nothing stored, play began from the default, so what it has now is the stock.
int ProgressMeanwhile::Bantuan(std::optional<int> stored, int now) const {
    if (refilled_ || !stored) return now;
    // A stored value is taken as it is, unless hints were spent from it.
    return spent_ == 0 ? *stored : std::max(0, *stored - spent_);
}

} // namespace Wobblewit
