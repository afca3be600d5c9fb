#include "SdlRenderer.h"

#include "PaintVersion.h"
#include "PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform::sdl {

namespace {

int LineAlign(TextAlign a) {
    switch (a) {
    case TextAlign::TopLeft:
    case TextAlign::Left:
    case TextAlign::BottomLeft:
        return -1;
    case TextAlign::TopRight:
    case TextAlign::Right:
    case TextAlign::BottomRight:
        return 1;
    default:
        return 0;
    }
}

/// -1 top, 0 middle, 1 bottom.
int RowAlign(TextAlign a) {
    switch (a) {
    case TextAlign::TopLeft:
    case TextAlign::Top:
    case TextAlign::TopRight:
        return -1;
    case TextAlign::BottomLeft:
    case TextAlign::Bottom:
    case TextAlign::BottomRight:
        return 1;
    default:
        return 0;
    }
}

/// A size worth drawing: not a point, not a runaway tween's (nor a NaN's).
bool OnScreenSize(float pixels) {
    return pixels >= 0.5f && pixels < 1e5f;
}

/// A picture drawn within a pixel and a half of its own size is drawn at its own size, on
/// whole pixels, centred where it was to go: the difference cannot be seen.
SDL_FRect AtOwnSizeIfNear(SDL_Texture* texture, const SDL_FRect& dst, bool& stretched) {
    int w = 0, h = 0;
    stretched = true;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return dst;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const auto near = [](float want, float own) {
        return std::fabs(want - own) <= std::min(1.5f, want / 4);
    };
    if (!near(dst.w, fw) || !near(dst.h, fh)) {
        // SDL copies a size it truncates to the picture's own without stretching.
        stretched = static_cast<int>(dst.w) != w || static_cast<int>(dst.h) != h;
        return dst;
    }
    stretched = false;
    return {std::round(dst.x + (dst.w - fw) / 2), std::round(dst.y + (dst.h - fh) / 2), fw, fh};
}

/// Rects that are not turned land on whole pixels, so text stays crisp.
void SnapIfUpright(Placement& p) {
    if (std::fabs(p.angle) > 0.01) return;
    p.dst.x = std::round(p.dst.x);
    p.dst.y = std::round(p.dst.y);
}

} // namespace

/// What a kept picture depends on besides its own recipe: the painters' code and the font
/// library that draws letters (the one built against: it is not opened before a letter is
/// painted).
std::string PaintVersion() {
    return std::string(kPaintVersion) + "|ttf" + std::to_string(SDL_TTF_MAJOR_VERSION) + "." +
           std::to_string(SDL_TTF_MINOR_VERSION) + "." + std::to_string(SDL_TTF_PATCHLEVEL);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetLocator& assets, LogFn log,
                         const std::string& pictureFolder)
    : renderer_(renderer), log_(log), fonts_(assets, log), sprites_(renderer, fonts_, disk_, log),
      texts_(renderer, fonts_, disk_), screen_(renderer) {
    sprites_.PaintWithin(&budget_);
    texts_.PaintWithin(&budget_);
    if (!pictureFolder.empty()) disk_.Open(pictureFolder, PaintVersion(), log);
    disk_.Ship(AssetLocator::ShippedPictures());
    size_ = ScreenSize();
}

SdlRenderer::~SdlRenderer() {
    if (lastFrame_) SDL_FreeSurface(lastFrame_);
}

base::Vec2 SdlRenderer::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

float SdlRenderer::Unit() const {
    return std::min(size_.x / 1080.f, size_.y / 1920.f);
}

void SdlRenderer::BeginFrame(base::Color clear) {
    size_ = ScreenSize();
    frame_.Begin(clear, size_);
}

void SdlRenderer::ResolveRecorded() {
    ++resolved_;
    sprites_.NextFrame(resolved_);
    texts_.NextFrame(resolved_);
    budget_.NextFrame();
    // The first frame has nothing to show meanwhile: it paints all it needs.
    budget_.limit = presented_ == 0 ? std::nullopt : paintLimit_;
    standInDrawn_ = false;
    ops_.clear();
    for (std::size_t i = 0; i < frame_.size(); ++i)
        std::visit(
            [this](const auto& call) {
                if constexpr (std::is_same_v<std::decay_t<decltype(call)>, QuadCommand>)
                    PaintQuad(call);
                else
                    PaintText(call);
            },
            frame_.at(i));
}

// The engine's rect (origin bottom-left) on whole pixels of SDL's (origin top-left).
bool SdlRenderer::ApplyClip(const std::optional<base::Rect>& clip) {
    opClip_.reset();
    if (!clip) return true;
    const auto left = static_cast<int>(std::lround(clip->x));
    const auto right = static_cast<int>(std::lround(clip->x + clip->width));
    const auto top = static_cast<int>(std::lround(size_.y - clip->y - clip->height));
    const auto bottom = static_cast<int>(std::lround(size_.y - clip->y));
    if (right <= left || bottom <= top) return false;
    opClip_ = SDL_Rect{left, top, right - left, bottom - top};
    return true;
}

void SdlRenderer::AddOp(DrawOp op) {
    op.clip = opClip_;
    op.serial = SerialOf(op.texture);
    op.bounds = BoundsOf(op);
    if (op.bounds.w <= 0 || op.bounds.h <= 0) return;
    ops_.push_back(op);
}

void SdlRenderer::Copy(SDL_Texture* texture, const Placement& place, base::Color color,
                       SDL_BlendMode blend) {
    ++draws_.pictures;
    draws_.pixels += static_cast<double>(place.dst.w) * place.dst.h;
    DrawOp op;
    op.texture = texture;
    op.color = color;
    op.blend = blend;
    // The plain copy where nothing turns: the CPU renderer's turning path is far slower, and
    // so is its stretching, so a picture within a pixel of its place is copied at its size.
    if (std::fabs(place.angle) < 0.01 && place.flip == SDL_FLIP_NONE) {
        op.dst = AtOwnSizeIfNear(texture, place.dst, op.stretched);
    } else {
        op.kind = DrawOp::Kind::Turned;
        op.dst = place.dst;
        op.angle = place.angle;
        op.flip = place.flip;
    }
    AddOp(op);
}

void SdlRenderer::DrawPlain(const QuadFrame& frame, base::Color color) {
    // An upright quad is a filled rect: the CPU renderer blends triangles through a scratch
    // surface of their bounds (a screen-sized one for a dimmed backdrop) and rects in place.
    if (const std::optional<SDL_FRect> rect = frame.UprightRect()) {
        // On whole pixels: the pixels whose centres the quad covers, as the triangles fill.
        const float left = std::round(rect->x), top = std::round(rect->y);
        DrawOp op;
        op.kind = DrawOp::Kind::FillRect;
        op.dst = {left, top, std::round(rect->x + rect->w) - left,
                  std::round(rect->y + rect->h) - top};
        op.color = color;
        AddOp(op);
    } else {
        DrawOp op;
        op.kind = DrawOp::Kind::FillQuad;
        for (int i = 0; i < 4; ++i)
            op.corners[static_cast<size_t>(i)] = frame.Corner(i);
        op.color = color;
        AddOp(op);
    }
    ++draws_.pictures;
    draws_.pixels += static_cast<double>(frame.width()) * frame.height();
}

void SdlRenderer::DrawPicture(const SpriteImage& image, const Placement& place, base::Color color) {
    if (!image.texture) return;
    if (image.tinted) color = base::Color::White().WithAlpha(color.a);
    // An opaque picture drawn whole is copied, not blended: the paper covers the screen.
    const bool cover = image.opaque && color.a == 255 && std::fabs(place.angle) < 0.01;
    Copy(image.texture, place, color, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlRenderer::PaintQuad(const QuadCommand& cmd) {
    if (cmd.color.a == 0 || !ApplyClip(cmd.clip)) return;
    const QuadFrame frame(cmd.corners, size_.y);
    if (!OnScreenSize(frame.width()) || !OnScreenSize(frame.height())) return;
    if (cmd.sprite.empty()) return DrawPlain(frame, cmd.color);
    const SpriteKey key = ParseSpriteKey(cmd.sprite.key);
    const SpriteImage image =
        sprites_.Get(key, {frame.width(), frame.height(), Unit(), cmd.preserveAspect, cmd.color});
    standInDrawn_ = standInDrawn_ || image.standIn;
    // The body fills the quad (or, keeping its shape, fits inside it); the rest reaches past.
    float bodyW = frame.width(), bodyH = frame.height();
    if (cmd.preserveAspect && image.body.w > 0 && image.body.h > 0) {
        const float fit = std::min(bodyW / image.body.w, bodyH / image.body.h);
        bodyW = image.body.w * fit;
        bodyH = image.body.h * fit;
    }
    const float sx = bodyW / image.body.w, sy = bodyH / image.body.h;
    const Wobble wobble = WobbleOf(key); // its turn is in the picture
    const float left = (frame.width() - bodyW) / 2 + wobble.dx * frame.width() - image.body.x * sx;
    const float top = (frame.height() - bodyH) / 2 + wobble.dy * frame.height() - image.body.y * sy;
    DrawPicture(image, frame.Place(left, top, image.width * sx, image.height * sy), cmd.color);
}

void SdlRenderer::PaintText(const TextCommand& cmd) {
    if (cmd.text.empty() || cmd.color.a == 0 || !(cmd.pixelSize >= 1 && cmd.pixelSize < 4096))
        return;
    if (!ApplyClip(cmd.clip)) return;
    const QuadFrame frame(cmd.corners, size_.y);
    if (!OnScreenSize(frame.width()) || !(frame.height() < 1e5f)) return;
    // Painted at a whole pixel size and scaled the small rest of the way.
    const int renderSize = std::clamp(static_cast<int>(std::lround(cmd.pixelSize)), 1, 512);
    const float toScreen = cmd.pixelSize / static_cast<float>(renderSize);
    // Laid out in the text's own proportions, then stretched by its squash.
    const float squash = std::isfinite(cmd.squash) ? std::clamp(cmd.squash, 0.01f, 100.f) : 1.f;
    const float wrapWidth = cmd.wrap ? std::max(1.f, frame.width() / squash / toScreen) : 0.f;
    const TextImage text =
        texts_.Get(cmd.text, cmd.font.key, renderSize, wrapWidth, LineAlign(cmd.align), cmd.color);
    if (!text.texture) return;
    standInDrawn_ = standInDrawn_ || text.standIn;
    // A stand-in painted at another size is drawn scaled by its own.
    const float scale = cmd.pixelSize / static_cast<float>(std::max(1, text.paintedSize));
    const float w = text.width * scale * squash, h = text.height * scale;
    const float x = (frame.width() - w) * static_cast<float>(LineAlign(cmd.align) + 1) / 2;
    const float y = (frame.height() - h) * static_cast<float>(RowAlign(cmd.align) + 1) / 2;
    Placement place = frame.Place(x, y, w, h);
    SnapIfUpright(place);
    Copy(text.texture, place, base::Color::White().WithAlpha(cmd.color.a), SDL_BLENDMODE_BLEND);
}

void SdlRenderer::EndFrame() {
    if (!redraw_ && presented_ > 0 && frame_.Same(shown_)) return; // nothing moved
    ResolveRecorded();
    // Pictures still to be painted (a level entered): the frame on the screen stays while
    // they are, a few frames at most, rather than one frame painting them all.
    if (budget_.deferred && presented_ > 0 && held_ < kMostHeldFrames) {
        ++held_;
        redraw_ = true;
        draws_ = {};
        return;
    }
    held_ = 0;
    // All of it is drawn for the first frame, when asked, and on a new screen size or backdrop.
    const bool drawAll = fullRedraw_ || presented_ == 0 || !shown_.SameScreen(frame_);
    screen_.Draw(ops_, shownOps_, frame_.clear(), size_, drawAll);
    ++presented_;
    // A stand-in on screen is swapped for its exact picture within a few frames, and a
    // picture still to be painted is painted in the next.
    redraw_ = standInDrawn_ || budget_.deferred;
    fullRedraw_ = false;
    KeepFrame();
    SDL_RenderPresent(renderer_);
    std::swap(frame_, shown_);
    std::swap(ops_, shownOps_);
    lastDraws_ = std::exchange(draws_, {});
    if (presented_ == 1 && onFirstPresent) onFirstPresent();
}

void SdlRenderer::KeepFrame() {
    if (keepFrames_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (lastFrame_ && (lastFrame_->w != w || lastFrame_->h != h)) {
            SDL_FreeSurface(lastFrame_);
            lastFrame_ = nullptr;
        }
        if (!lastFrame_)
            lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (lastFrame_ && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                               lastFrame_->pixels, lastFrame_->pitch) != 0)
            log_("readpixels",
                 std::string("screenshot: cannot read the frame back: ") + SDL_GetError());
    }
}

bool SdlRenderer::SaveLastFrame(const std::string& path) {
    if (!lastFrame_) {
        log_.Log("screenshot: no frame was drawn; nothing written to " + path);
        return false;
    }
    // The frame is opaque; a PNG without alpha reads the same everywhere.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(lastFrame_, SDL_PIXELFORMAT_RGB24, 0);
    std::string why = rgb ? "" : SDL_GetError();
    const bool ok = rgb && WritePngRgb(path, rgb->pixels, rgb->w, rgb->h, rgb->pitch, why);
    if (rgb) SDL_FreeSurface(rgb);
    log_.Log(ok ? "screenshot: wrote " + path : "screenshot: cannot write " + path + ": " + why);
    return ok;
}

void SdlRenderer::ResetTextures() {
    sprites_.Clear();
    texts_.Clear();
    screen_.ForgetCopy();
    ops_.clear();
    shownOps_.clear();
    redraw_ = fullRedraw_ = true;
}

} // namespace platform::sdl
