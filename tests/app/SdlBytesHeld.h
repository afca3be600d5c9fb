#pragma once

#include <SDL.h>
#include <algorithm>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace kittest {

/// The bytes SDL, and the libraries that allocate through it (SDL_ttf), hold of what they
/// asked for while this lives. Allocations go on to SDL's own allocator, so blocks may be
/// freed on either side of its life.
class SdlBytesHeld {
  public:
    SdlBytesHeld() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        counting_ = this;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
    }
    ~SdlBytesHeld() {
        SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
        counting_ = nullptr;
    }
    SdlBytesHeld(const SdlBytesHeld&) = delete;
    SdlBytesHeld& operator=(const SdlBytesHeld&) = delete;

    std::size_t bytes() const {
        std::lock_guard lock(mutex_);
        return held_;
    }
    /// The most bytes held at once while this lived.
    std::size_t peak() const {
        std::lock_guard lock(mutex_);
        return peak_;
    }

  private:
    void Took(void* block, std::size_t size) {
        if (!block) return;
        std::lock_guard lock(mutex_);
        sizes_[block] = size;
        held_ += size;
        peak_ = std::max(peak_, held_);
    }
    void Gave(void* block) {
        std::lock_guard lock(mutex_);
        const auto it = sizes_.find(block);
        if (it == sizes_.end()) return; // asked for before counting began
        held_ -= it->second;
        sizes_.erase(it);
    }
    static void* Malloc(std::size_t size) {
        void* block = counting_->malloc_(size);
        counting_->Took(block, size);
        return block;
    }
    static void* Calloc(std::size_t count, std::size_t size) {
        void* block = counting_->calloc_(count, size);
        counting_->Took(block, count * size);
        return block;
    }
    static void* Realloc(void* old, std::size_t size) {
        void* block = counting_->realloc_(old, size);
        if (block || size == 0) counting_->Gave(old);
        counting_->Took(block, size);
        return block;
    }
    static void Free(void* block) {
        counting_->Gave(block);
        counting_->free_(block);
    }

    static inline SdlBytesHeld* counting_ = nullptr;
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
    mutable std::mutex mutex_;
    std::unordered_map<void*, std::size_t> sizes_;
    std::size_t held_ = 0, peak_ = 0;
};

} // namespace kittest
