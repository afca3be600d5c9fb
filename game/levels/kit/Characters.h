#pragma once

// The people who come back from level to level. Each has one face wherever they appear, so
// that a later level can point at one of them by the picture alone ("Ini Joko" asks for the
// friend of the apple story, whose face no one else has).

#include "base/Math.h"
#include "engine/GameObject.h"

#include <string>
#include <string_view>

namespace Wobblewit::Characters {

/// The boy who looks for trouble ("Asep Cari Masalah", "Ini Asep").
inline constexpr std::string_view kAsep = "👦";
/// The boy with the apples ("Soal Cerita Amir", "Perasaan Amir").
inline constexpr std::string_view kAmir = "🧑‍🦱";
/// Amir's friend in the apple story, who is asked for later ("Ini Joko").
inline constexpr std::string_view kJoko = "😎";
/// The hungry one who farts ("Keny Lapar", "Berapa Kentut").
inline constexpr std::string_view kKeny = "😋";
/// The burly man in the tiger vest ("Bang Tigor", "Tendang Anu").
inline constexpr std::string_view kBangTigor = "🧔";

/// A name card under a character: a small yellow card with the name in bold, `height` tall
/// in the parent's units and as wide as the name needs (or `width`, when given).
engine::GameObject& NameCard(engine::GameObject& parent, std::string objectName,
                             std::string_view name, base::Vec2 at, float height = 90,
                             float width = 0);

} // namespace Wobblewit::Characters
