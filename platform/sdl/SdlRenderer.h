#pragma once

#include "AssetLocator.h"
#include "DrawOps.h"
#include "FontKit.h"
#include "FrameRecord.h"
#include "LogOnce.h"
#include "PictureCache.h"
#include "QuadFrame.h"
#include "ScreenPatcher.h"
#include "SpriteKit.h"
#include "TextPictures.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdl {

/// The engine's renderer on an SDL renderer: quads with the art kit's pictures, text in the
/// kit's fonts, in screen pixels with the origin at the bottom-left. A frame's draw calls are
/// recorded and drawn at its end, and a frame that would draw just what is on the screen is
/// not drawn again. With a picture folder, painted pictures are kept there between launches.
class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, const AssetLocator& assets, LogFn log,
                const std::string& pictureFolder = "");
    ~SdlRenderer() override;

    base::Vec2 ScreenSize() const override;
    void BeginFrame(base::Color clear) override;
    void DrawQuad(const QuadCommand& cmd) override { frame_.Add(cmd); }
    void DrawText(const TextCommand& cmd) override { frame_.Add(cmd); }
    void EndFrame() override;

    /// Keeps a copy of each frame from now on, read back before it is shown.
    void KeepFrames(bool keep) { keepFrames_ = keep; }
    /// Writes the last kept frame as PNG; false (and a log line) when there is none.
    bool SaveLastFrame(const std::string& path);
    /// Forgets every texture, after the graphics device lost them.
    void ResetTextures();
    /// From the second frame on, paints new pictures for about this long a frame at most; the
    /// frame on the screen stays a few frames while the rest are painted.
    void PaintAtMostPerFrame(std::chrono::steady_clock::duration time) { paintLimit_ = time; }
    /// Frames the screen may stay as it is while the pictures of the next are painted.
    static constexpr int kMostHeldFrames = 8;
    /// Draws the next frame whole even if nothing changed (the window was uncovered).
    void RedrawNext() { redraw_ = fullRedraw_ = true; }
    /// Called once, right after the first frame is on the screen.
    std::function<void()> onFirstPresent;
    std::uint64_t framesPresented() const { return presented_; }
    /// How many text pictures were painted; a label that does not change is painted once.
    std::size_t textsPainted() const { return texts_.painted(); }
    /// How many shape pictures were painted, and the bytes of those held now.
    std::size_t shapesPainted() const { return sprites_.shapesPainted(); }
    std::size_t shapeBytes() const { return sprites_.shapeBytes(); }
    /// The pictures of the last frame drawn, and the screen pixels they covered together.
    struct FrameDraws {
        int pictures = 0;
        double pixels = 0;
    };
    FrameDraws lastDraws() const { return lastDraws_; }
    /// The share of the screen the last frame drawn drew again (1: all of it).
    double lastPatched() const { return screen_.lastPatched(); }

  private:
    void ResolveRecorded();
    void AddOp(DrawOp op);
    void PaintQuad(const QuadCommand& cmd);
    void PaintText(const TextCommand& cmd);
    void Copy(SDL_Texture* texture, const Placement& place, base::Color color, SDL_BlendMode blend);
    void DrawPlain(const QuadFrame& frame, base::Color color);
    void DrawPicture(const SpriteImage& image, const Placement& place, base::Color color);
    void KeepFrame();
    float Unit() const;
    /// Sets the clip of the ops that follow; false when nothing of them can show.
    bool ApplyClip(const std::optional<base::Rect>& clip);

    SDL_Renderer* renderer_;
    LogOnce log_;
    PictureCache disk_;
    FontKit fonts_;
    SpriteKit sprites_;
    TextPictures texts_;
    FrameRecord frame_, shown_;
    base::Vec2 size_;
    std::optional<SDL_Rect> opClip_;
    std::vector<DrawOp> ops_, shownOps_;
    ScreenPatcher screen_;
    bool fullRedraw_ = true; ///< the next frame is drawn whole
    bool keepFrames_ = false;
    bool redraw_ = true;
    bool standInDrawn_ = false;
    SDL_Surface* lastFrame_ = nullptr;
    std::uint64_t presented_ = 0, resolved_ = 0;
    PaintBudget budget_;
    std::optional<std::chrono::steady_clock::duration> paintLimit_;
    int held_ = 0;
    FrameDraws draws_, lastDraws_;
};

} // namespace platform::sdl
