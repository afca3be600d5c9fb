#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Wobblewit {

/// A short burst of paper confetti, each time its object is shown: the pieces fly out from
/// where the scene placed them, fall and turn, fade, and are hidden once the burst is over.
/// Their paths are fixed in the scene, so every burst is the same few dozen pictures.
class ConfettiBurst : public engine::Behaviour {
  public:
    struct Piece {
        engine::Image* img = nullptr;
        base::Vec2 velocity; ///< canvas units a second, at the start
        float turn = 0;      ///< degrees, at the start
        float spin = 0;      ///< degrees a second
        float delay = 0;     ///< seconds it waits before it flies
    };
    std::vector<Piece> pieces;
    /// Seconds from the burst to the last piece gone.
    float lifetime = 1.6f;
    /// The pull down, in canvas units a second squared.
    float gravity = 2400;
    /// The last part of the lifetime over which the pieces fade away.
    float fadeSeconds = 0.5f;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Place(Piece& piece, base::Vec2 start, float alpha) const;

    std::vector<base::Vec2> starts_;
    float clock_ = 0;
};

} // namespace Wobblewit
