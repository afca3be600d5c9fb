#pragma once

#include "AssetLocator.h"
#include "DrawOps.h"
#include "FontKit.h"
#include "FrameRecord.h"
#include "LogOnce.h"
#include "PictureCache.h"
#include "QuadFrame.h"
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

namespace engine::sdl {

/// The engine's renderer on an SDL renderer: quads with the art kit's pictures, text in the
/// kit's fonts, in screen pixels with the origin at the bottom-left. A frame's draw calls are
/// recorded and drawn at its end, and a frame that would draw just what is on the screen is
/// not drawn again. With a picture folder, painted pictures are kept there between launches.
class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, const AssetLocator& assets, LogFn log,
                const std::string& pictureFolder = "");
    ~SdlRenderer() override;

    Vec2 ScreenSize() const override;
    void BeginFrame(Color clear) override;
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
    double lastPatched() const { return lastPatched_; }

  private:
    void ResolveRecorded();
    std::vector<SDL_Rect> PartsToDraw();
    void DrawOps(const std::vector<SDL_Rect>& parts);
    bool DrawOnScreenCopy(const std::vector<SDL_Rect>& parts);
    void ShowScreenCopy();
    void Submit(const DrawOp& op, const std::optional<SDL_Rect>& part);
    void SetClip(const std::optional<SDL_Rect>& clip);
    void AddOp(DrawOp op);
    void PaintQuad(const QuadCommand& cmd);
    void PaintText(const TextCommand& cmd);
    void Copy(SDL_Texture* texture, const Placement& place, Color color, SDL_BlendMode blend);
    void DrawPlain(const QuadFrame& frame, Color color);
    void DrawPicture(const SpriteImage& image, const Placement& place, Color color);
    void KeepFrame();
    float Unit() const;
    /// Sets the clip of the ops that follow; false when nothing of them can show.
    bool ApplyClip(const std::optional<Rect>& clip);

    SDL_Renderer* renderer_;
    LogOnce log_;
    PictureCache disk_;
    FontKit fonts_;
    SpriteKit sprites_;
    TextPictures texts_;
    FrameRecord frame_, shown_;
    Vec2 size_;
    std::optional<SDL_Rect> clip_, opClip_;
    std::vector<DrawOp> ops_, shownOps_;
    bool patchable_;         ///< the screen keeps what was drawn: changed parts are redrawn
    TexturePtr screenCopy_;  ///< elsewhere a texture keeps the frame (DrawOnScreenCopy)
    bool copyHolds_ = false; ///< the copy holds the frame on the screen
    /// A GPU draws parts again into its copy only when they are few and small.
    static constexpr std::size_t kMostGpuParts = 6;
    static constexpr double kMostGpuShare = 0.3;
    /// Frames drawn whole straight to the screen before one is tried in the copy again.
    static constexpr int kCopyTries = 8;
    int straightFrames_ = 0;
    bool fullRedraw_ = true; ///< the next frame is drawn whole
    double lastPatched_ = 1;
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

} // namespace engine::sdl
