#include "Sequence.h"

#include <cstdio>
#include <exception>

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    // Exceptions never cross the frame loop: a throwing step is a programmer error.
    std::fputs("engine: a timed sequence threw; sequences must not throw\n", stderr);
    std::terminate();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

} // namespace engine
