#pragma once

#include <optional>

namespace Wobblewit {

/// What the player did while the stored progress could not be read, so that once it can be,
/// it lands on the stored values as what it was: a hint spent is one less, a refilled stock is
/// full, and a chapter opened stays open.
class ProgressMeanwhile {
  public:
    bool active() const { return active_; }
    /// Play goes on with this hint stock, the stored one not known.
    void Begin(int bantuan);
    /// The hint stock changed to `bantuan`.
    void NoteBantuan(int bantuan);
    void End() { *this = {}; }

    /// The values to play on, from the stored ones (none: nothing was stored) and the ones
    /// play has now.
    int BabOpened(std::optional<int> stored, int now) const;
    int Bantuan(std::optional<int> stored, int now) const;

  private:
    bool active_ = false;
    int lastBantuan_ = 0;
    int spent_ = 0;         ///< hints spent since play began or the stock was last refilled
    bool refilled_ = false; ///< the stock was set afresh: what play has now is the stock
};

} // namespace Wobblewit
