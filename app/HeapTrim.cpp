#include "HeapTrim.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Wobblewit::App {

void HeapTrim::NextFrame() {
    if (++frame_ % kLookEvery != 0) return;
#ifdef __GLIBC__
    const std::size_t free = mallinfo2().fordblks;
    // What the last trim left free stays free but is no longer resident.
    if (free < freeAfterTrim_) freeAfterTrim_ = free;
    if (free < freeAfterTrim_ + kFreedBytes) return;
    malloc_trim(0);
    ++trims_;
    freeAfterTrim_ = mallinfo2().fordblks;
#else
    // Other allocators (the web's, Android's) give freed pages back on their own.
    (void)freeAfterTrim_;
#endif
}

} // namespace Wobblewit::App
