#include "DrawOps.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

/// The screen is told apart in tiles this many pixels a side: a changed op marks the tiles it
/// reaches, and runs of marked tiles are drawn again.
constexpr int kTile = 16;
/// Past this share of the screen, drawing it all costs no more than drawing parts.
constexpr double kMostChanged = 0.6;

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || SDL_RectEquals(&*a, &*b);
}

SDL_Rect Outward(float left, float top, float right, float bottom) {
    // A pixel of room each way: SDL rounds where it puts a picture.
    const int l = static_cast<int>(std::floor(left)) - 1, t = static_cast<int>(std::floor(top)) - 1;
    return {l, t, static_cast<int>(std::ceil(right)) + 1 - l,
            static_cast<int>(std::ceil(bottom)) + 1 - t};
}

/// The screen's tiles, each marked when what it shows changed.
class Tiles {
  public:
    explicit Tiles(SDL_Point screen)
        : columns_((screen.x + kTile - 1) / kTile), rows_((screen.y + kTile - 1) / kTile),
          screen_(screen), marked_(static_cast<size_t>(columns_) * rows_, 0) {}

    /// Marks the tiles under `r`; with `ifAny`, only when one of them already is. True
    /// when a tile was newly marked.
    bool Mark(const SDL_Rect& r, bool ifAny = false) {
        int x0, y0, x1, y1;
        if (!Span(r, x0, y0, x1, y1)) return false;
        if (ifAny && !Any(x0, y0, x1, y1)) return false;
        bool grew = false;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                std::uint8_t& t = marked_[static_cast<size_t>(y) * columns_ + x];
                grew = grew || !t;
                t = 1;
            }
        return grew;
    }
    double Share() const {
        return static_cast<double>(std::count(marked_.begin(), marked_.end(), 1)) /
               static_cast<double>(std::max<size_t>(marked_.size(), 1));
    }
    /// Runs of marked tiles along each row, joined with a run of the same columns below.
    std::vector<SDL_Rect> Parts() const {
        std::vector<SDL_Rect> parts, open;
        for (int y = 0; y < rows_; ++y) {
            std::vector<SDL_Rect> row;
            for (int x = 0; x < columns_; ++x) {
                if (!At(x, y)) continue;
                const int from = x;
                while (x + 1 < columns_ && At(x + 1, y))
                    ++x;
                row.push_back({from * kTile, y * kTile, (x + 1 - from) * kTile, kTile});
            }
            for (SDL_Rect& run : row) {
                const auto above = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& o) {
                    return o.x == run.x && o.w == run.w && o.y + o.h == run.y;
                });
                if (above != open.end()) run = {above->x, above->y, above->w, above->h + kTile};
            }
            for (const SDL_Rect& o : open)
                if (std::none_of(row.begin(), row.end(),
                                 [&](const SDL_Rect& r) { return r.x == o.x && r.y == o.y; }))
                    parts.push_back(o);
            open = std::move(row);
        }
        parts.insert(parts.end(), open.begin(), open.end());
        const SDL_Rect whole{0, 0, screen_.x, screen_.y};
        for (SDL_Rect& p : parts)
            SDL_IntersectRect(&p, &whole, &p);
        return parts;
    }

  private:
    bool At(int x, int y) const { return marked_[static_cast<size_t>(y) * columns_ + x] != 0; }
    bool Any(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (At(x, y)) return true;
        return false;
    }
    bool Span(const SDL_Rect& r, int& x0, int& y0, int& x1, int& y1) const {
        if (r.w <= 0 || r.h <= 0) return false;
        x0 = std::max(0, r.x / kTile), y0 = std::max(0, r.y / kTile);
        x1 = std::min(columns_ - 1, (r.x + r.w - 1) / kTile);
        y1 = std::min(rows_ - 1, (r.y + r.h - 1) / kTile);
        return x0 <= x1 && y0 <= y1 && r.x + r.w > 0 && r.y + r.h > 0;
    }

    int columns_, rows_;
    SDL_Point screen_;
    std::vector<std::uint8_t> marked_;
};

/// An op that is drawn whole or not at all (stretched, or turned: SDL turns all of a picture
/// before it clips) marks all its tiles once it reaches a marked one.
bool TakeInWhole(Tiles& tiles, const std::vector<DrawOp>& ops) {
    bool grew = false;
    for (const DrawOp& op : ops)
        if (op.DrawnWhole()) grew = tiles.Mark(op.bounds, true) || grew;
    return grew;
}

} // namespace

bool DrawOp::SameAs(const DrawOp& o) const {
    return kind == o.kind && serial == o.serial && SameRect(dst, o.dst) && angle == o.angle &&
           flip == o.flip && color == o.color && blend == o.blend && SameClip(clip, o.clip) &&
           (kind != Kind::FillQuad ||
            std::equal(corners.begin(), corners.end(), o.corners.begin(),
                       [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; }));
}

SDL_Rect BoundsOf(const DrawOp& op) {
    SDL_Rect r;
    if (op.kind == DrawOp::Kind::Turned) {
        // Turned about its centre: within the circle through its corners.
        const float cx = op.dst.x + op.dst.w / 2, cy = op.dst.y + op.dst.h / 2;
        const float reach = std::hypot(op.dst.w, op.dst.h) / 2 + 1;
        r = Outward(cx - reach, cy - reach, cx + reach, cy + reach);
    } else if (op.kind == DrawOp::Kind::FillQuad) {
        float l = INFINITY, t = INFINITY, rt = -INFINITY, b = -INFINITY;
        for (const SDL_FPoint& p : op.corners)
            l = std::min(l, p.x), t = std::min(t, p.y), rt = std::max(rt, p.x),
            b = std::max(b, p.y);
        r = Outward(l, t, rt, b);
    } else
        r = Outward(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h);
    if (op.clip) {
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&r, &*op.clip, &inside)) return {0, 0, 0, 0};
        r = inside;
    }
    return r;
}

std::vector<SDL_Rect> ChangedParts(const std::vector<DrawOp>& now,
                                   const std::vector<DrawOp>& before, SDL_Point screen) {
    std::size_t head = 0, tail = 0;
    const std::size_t shorter = std::min(now.size(), before.size());
    while (head < shorter && now[head].SameAs(before[head]))
        ++head;
    while (tail < shorter - head &&
           now[now.size() - 1 - tail].SameAs(before[before.size() - 1 - tail]))
        ++tail;
    Tiles tiles(screen);
    const bool paired = now.size() == before.size();
    for (std::size_t i = head; i < now.size() - tail; ++i)
        if (!paired || !now[i].SameAs(before[i])) tiles.Mark(now[i].bounds);
    for (std::size_t i = head; i < before.size() - tail; ++i)
        if (!paired || !before[i].SameAs(now[i])) tiles.Mark(before[i].bounds);
    bool settled = false;
    for (int round = 0; round < 8 && !settled; ++round) {
        const bool grewNow = TakeInWhole(tiles, now), grewBefore = TakeInWhole(tiles, before);
        settled = !grewNow && !grewBefore;
    }
    if (!settled || tiles.Share() > kMostChanged) return {{0, 0, screen.x, screen.y}};
    return tiles.Parts();
}

} // namespace platform::sdl
