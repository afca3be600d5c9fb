#pragma once

#include "Pixels.h"

#include <SDL.h>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform::sdl {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// A finished picture as a texture: alpha blended, smoothly filtered when scaled.
TexturePtr MakeTexture(SDL_Renderer* renderer, const Pixels& pixels);
/// The number a texture made here was given: no two textures of a run share one.
std::uintptr_t SerialOf(SDL_Texture* texture);
/// Whether the renderer draws on the CPU, where a texture is plain memory.
bool RendersOnCpu(SDL_Renderer* renderer);
/// A new texture held open for its pixels to be written in place, rows `width` pixels
/// apart; no pixels when it cannot be made so. `Finished` closes it for drawing.
struct OpenTexture {
    TexturePtr texture;
    std::uint32_t* pixels = nullptr;
};
OpenTexture OpenNewTexture(SDL_Renderer* renderer, int width, int height);
/// The texture closed and set up to draw as `MakeTexture`'s are.
TexturePtr Finished(OpenTexture open);
/// Any SDL surface as straight ARGB pixels.
Pixels PixelsOf(SDL_Surface* surface);

/// Values by key, the least recently used dropped first once there are too many or they
/// hold too many bytes, or once they have gone unused for long (see `DropUnused`).
template <class Value> class LruCache {
  public:
    /// Values stay `keepFrames` frames after their last use, unless inserted as passing.
    LruCache(size_t maxEntries, size_t maxBytes, std::uint64_t keepFrames = ~std::uint64_t{0} / 2)
        : maxEntries_(maxEntries), maxBytes_(maxBytes), keep_(keepFrames) {}

    /// The frame that finds and inserts from now on count as uses in.
    void SetFrame(std::uint64_t frame) { frame_ = frame; }

    Value* Find(const std::string& key) { return Use(key, true); }
    /// A use for a moment (a stand-in): a passing value stays passing.
    Value* FindInPassing(const std::string& key) { return Use(key, false); }

    /// Whether the key is held, without counting as a use.
    bool Contains(const std::string& key) const { return index_.count(key) > 0; }

    /// Inserts a value; a `passing` one (made for a moment, like a size on the move) stays
    /// only `passingFrames` after its use unless it is used again on another frame.
    Value& Insert(const std::string& key, Value value, size_t bytes,
                  std::optional<std::uint64_t> passingFrames = std::nullopt) {
        if (auto it = index_.find(key); it != index_.end()) Erase(it->second);
        order_.push_front({key, std::move(value), bytes, frame_, passingFrames.value_or(keep_)});
        index_[key] = order_.begin();
        bytes_ += bytes;
        // What this frame has drawn stays until it is shown, over the limits if need be.
        while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_) &&
               order_.back().used != frame_)
            Erase(std::prev(order_.end()));
        return order_.front().value;
    }

    /// Drops every value whose time to stay after its last use is over by `frame`.
    void DropUnused(std::uint64_t frame) {
        for (auto it = order_.begin(); it != order_.end();)
            it = it->used + it->keep < frame ? Erase(it) : std::next(it);
    }

    void Clear() {
        order_.clear();
        index_.clear();
        bytes_ = 0;
    }
    size_t size() const { return order_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        std::string key;
        Value value;
        size_t bytes;
        std::uint64_t used, keep;
    };
    Value* Use(const std::string& key, bool wanted) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        Entry& entry = *it->second;
        // Wanted again on a later frame: a passing value has shown it is wanted after all.
        if (wanted && entry.used != frame_) entry.keep = keep_;
        entry.used = frame_;
        return &entry.value;
    }
    typename std::list<Entry>::iterator Erase(typename std::list<Entry>::iterator it) {
        bytes_ -= it->bytes;
        index_.erase(it->key);
        return order_.erase(it);
    }

    size_t maxEntries_, maxBytes_, bytes_ = 0;
    std::uint64_t keep_;
    std::uint64_t frame_ = 0;
    std::list<Entry> order_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

} // namespace platform::sdl
