#pragma once

#include <cstddef>
#include <cstdint>

namespace Wobblewit::App {

/// Gives the heap's free pages back to the system once a good deal of it has been freed.
/// Pictures of a level are let go a moment after it ends, most of them smaller than a block
/// of their own: glibc keeps the space they leave between the blocks still in use, resident,
/// so without this the program would grow level by level though it holds no more. Called
/// once a frame; it looks at the heap only now and then, and trims only after frees.
class HeapTrim {
  public:
    /// Frames between looks at the heap.
    static constexpr std::uint64_t kLookEvery = 30;
    /// How much more must lie free than after the last trim before the next one.
    static constexpr std::size_t kFreedBytes = 1u << 20;

    void NextFrame();
    std::uint64_t trims() const { return trims_; }

  private:
    std::uint64_t frame_ = 0, trims_ = 0;
    std::size_t freeAfterTrim_ = 0;
};

} // namespace Wobblewit::App
