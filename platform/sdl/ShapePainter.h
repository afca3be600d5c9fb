#pragma once

#include "Pixels.h"

#include <optional>
#include <string_view>

namespace platform::sdl {

/// The drawn shapes of the art kit ("shape:panel" ...) and the background paper.
enum class ShapeKind { Panel, Button, Circle, Bubble, Bar, Plain, Star, Ribbon, Paper };

std::optional<ShapeKind> ShapeKindNamed(std::string_view name);
/// The name a shape goes by ("panel"): a sprite key's and its kept pictures' (never its
/// number, which reordering the shapes would change).
std::string_view ShapeName(ShapeKind kind);

/// A painted shape. The body fills the requested size; the outline and the shadow reach
/// past it by the paddings, in pixels of the picture.
struct ShapeImage {
    Pixels pixels;
    int padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;
};

/// Paints a shape with a white body, a wobbly ink outline and a soft shadow, ready to be
/// tinted. `unit` is screen pixels per canvas unit, so lines keep their weight on every
/// screen; `drawing` 0 to 3 picks one of the hand-drawn variants of the outline. The paper
/// is painted no larger than `paperLimit` pixels a side (to be stretched).
ShapeImage PaintShape(ShapeKind kind, int width, int height, float unit, int drawing,
                      int paperLimit = 720);

} // namespace platform::sdl
