#include "ScreenPatcher.h"

#include <algorithm>

namespace platform::sdl {

ScreenPatcher::ScreenPatcher(SDL_Renderer* renderer)
    : renderer_(renderer), patchable_(RendersOnCpu(renderer)) {}

void ScreenPatcher::Draw(const std::vector<DrawOp>& ops, const std::vector<DrawOp>& shownOps,
                         base::Color clear, base::Vec2 size, bool drawAll) {
    size_ = size;
    const std::vector<SDL_Rect> parts = PartsToDraw(ops, shownOps, drawAll);
    const bool onCopy = DrawOnScreenCopy(parts);
    DrawOps(ops, parts, clear);
    if (onCopy) ShowScreenCopy();
}

// The parts of the screen to draw again; the whole screen when all of it is drawn.
std::vector<SDL_Rect> ScreenPatcher::PartsToDraw(const std::vector<DrawOp>& ops,
                                                 const std::vector<DrawOp>& shownOps,
                                                 bool drawAll) {
    const SDL_Point screen{static_cast<int>(size_.x), static_cast<int>(size_.y)};
    const SDL_Rect all{0, 0, screen.x, screen.y};
    // The screen keeps the frame before (the CPU's, or the GPU's copy): only what changed.
    const bool keeps = patchable_ || (screenCopy_ && copyHolds_);
    if (!keeps || drawAll) return {all};
    std::vector<SDL_Rect> parts = ChangedParts(ops, shownOps, screen);
    if (patchable_ || parts.empty()) return parts;
    // A GPU pays for each part a draw of every op in it: a few parts at most, then one.
    if (parts.size() > kMostGpuParts) {
        SDL_Rect around = parts.front();
        for (const SDL_Rect& p : parts)
            SDL_UnionRect(&around, &p, &around);
        parts = {around};
    }
    double share = 0;
    for (const SDL_Rect& p : parts)
        share += static_cast<double>(p.w) * p.h / (size_.x * size_.y);
    return share <= kMostGpuShare ? parts : std::vector<SDL_Rect>{all};
}

bool ScreenPatcher::Whole(const std::vector<SDL_Rect>& parts) const {
    return parts.size() == 1 && parts[0].x <= 0 && parts[0].y <= 0 &&
           parts[0].w >= static_cast<int>(size_.x) && parts[0].h >= static_cast<int>(size_.y);
}

void ScreenPatcher::DrawOps(const std::vector<DrawOp>& ops, const std::vector<SDL_Rect>& parts,
                            base::Color clear) {
    if (Whole(parts)) {
        SetClip(std::nullopt);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
        for (const DrawOp& op : ops)
            Submit(op, op.clip);
        lastPatched_ = 1;
        return;
    }
    lastPatched_ = 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    for (const SDL_Rect& part : parts) {
        lastPatched_ += static_cast<double>(part.w) * part.h / (size_.x * size_.y);
        SetClip(part);
        SDL_RenderFillRect(renderer_, &part);
    }
    // Op by op, so that each pixel sees the ops in the frame's order whichever part it is in.
    for (const DrawOp& op : ops) {
        if (op.DrawnWhole()) {
            if (std::any_of(parts.begin(), parts.end(),
                            [&](const SDL_Rect& p) { return SDL_HasIntersection(&p, &op.bounds); }))
                Submit(op, std::nullopt);
            continue;
        }
        for (const SDL_Rect& part : parts)
            if (SDL_HasIntersection(&op.bounds, &part)) Submit(op, part);
    }
}

// A GPU's screen forgets its frame once shown. Where little changes, the frame is drawn into
// a texture the size of the screen, which keeps it, so that only the parts that changed are
// drawn again there, and the texture is copied to the screen, one draw for all of it; a frame
// that changes much is drawn straight to the screen, as the copy would only add to it.
bool ScreenPatcher::DrawOnScreenCopy(const std::vector<SDL_Rect>& parts) {
    if (patchable_ || !SDL_RenderTargetSupported(renderer_)) return false;
    const bool whole = Whole(parts);
    // A busy screen, drawn whole again and again, goes straight to the screen; every few
    // frames one goes into the copy to see whether the screen has calmed down.
    if (whole && (copyHolds_ ? lastPatched_ >= 1 : ++straightFrames_ % kCopyTries != 0)) {
        copyHolds_ = false;
        return false;
    }
    straightFrames_ = 0;
    const int w = static_cast<int>(size_.x), h = static_cast<int>(size_.y);
    int cw = 0, ch = 0;
    if (!screenCopy_ || SDL_QueryTexture(screenCopy_.get(), nullptr, nullptr, &cw, &ch) != 0 ||
        cw != w || ch != h) {
        screenCopy_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (!screenCopy_) return false;
        SDL_SetTextureBlendMode(screenCopy_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(screenCopy_.get(), SDL_ScaleModeNearest);
        if (!whole) return false; // a new copy holds nothing yet
    }
    if (SDL_SetRenderTarget(renderer_, screenCopy_.get()) != 0) {
        screenCopy_.reset();
        return false;
    }
    copyHolds_ = true;
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
}

void ScreenPatcher::ShowScreenCopy() {
    SDL_SetRenderTarget(renderer_, nullptr);
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, screenCopy_.get(), nullptr, nullptr);
}

void ScreenPatcher::Submit(const DrawOp& op, const std::optional<SDL_Rect>& part) {
    std::optional<SDL_Rect> clip = op.clip;
    if (part && clip && !SDL_IntersectRect(&*part, &*clip, &*clip)) return;
    SetClip(clip ? clip : part);
    switch (op.kind) {
    case DrawOp::Kind::FillRect:
        // An opaque colour is set, not blended: the same pixels, without SDL's blend per pixel.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   op.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(renderer_, &op.dst);
        return;
    case DrawOp::Kind::FillQuad: {
        const SDL_Color c{op.color.r, op.color.g, op.color.b, op.color.a};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {op.corners[static_cast<size_t>(i)], c, {0, 0}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, order, 6);
        return;
    }
    default:
        break;
    }
    SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
    SDL_SetTextureAlphaMod(op.texture, op.color.a);
    SDL_SetTextureBlendMode(op.texture, op.blend);
    if (op.kind == DrawOp::Kind::Copy)
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
    else
        SDL_RenderCopyExF(renderer_, op.texture, nullptr, &op.dst, op.angle, nullptr, op.flip);
}

void ScreenPatcher::SetClip(const std::optional<SDL_Rect>& want) {
    const bool same =
        want.has_value() == clip_.has_value() && (!want || SDL_RectEquals(&*want, &*clip_));
    if (same) return;
    clip_ = want;
    SDL_RenderSetClipRect(renderer_, want ? &*want : nullptr);
}

} // namespace platform::sdl
