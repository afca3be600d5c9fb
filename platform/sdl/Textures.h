#pragma once

#include "Pixels.h"

#include <SDL.h>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::sdl {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// A finished picture as a texture: alpha blended, smoothly filtered when scaled.
TexturePtr MakeTexture(SDL_Renderer* renderer, const Pixels& pixels);
/// Any SDL surface as straight ARGB pixels.
Pixels PixelsOf(SDL_Surface* surface);

/// Values by key, the least recently used dropped first once there are too many or they
/// hold too many bytes, or once they have gone unused for long (see `DropUnusedSince`).
template <class Value> class LruCache {
  public:
    LruCache(size_t maxEntries, size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    /// The frame that finds and inserts from now on count as uses in.
    void SetFrame(std::uint64_t frame) { frame_ = frame; }

    Value* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        it->second->used = frame_;
        return &it->second->value;
    }

    Value& Insert(const std::string& key, Value value, size_t bytes) {
        if (auto it = index_.find(key); it != index_.end()) Erase(it->second);
        order_.push_front({key, std::move(value), bytes, frame_});
        index_[key] = order_.begin();
        bytes_ += bytes;
        while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_))
            Erase(std::prev(order_.end()));
        return order_.front().value;
    }

    /// Drops every value last used before `frame`.
    void DropUnusedSince(std::uint64_t frame) {
        while (!order_.empty() && order_.back().used < frame)
            Erase(std::prev(order_.end()));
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
        std::uint64_t used;
    };
    void Erase(typename std::list<Entry>::iterator it) {
        bytes_ -= it->bytes;
        index_.erase(it->key);
        order_.erase(it);
    }

    size_t maxEntries_, maxBytes_, bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::list<Entry> order_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

} // namespace engine::sdl
