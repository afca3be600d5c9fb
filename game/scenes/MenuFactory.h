#pragma once

// The menu's own pieces of on-screen content, built from the shared factory: wobbling
// titles and emoji, captioned round buttons, chapter cards and the sub-screens' back button.
// Positions and sizes are canvas units under the parent's centre, as in the shared factory.

#include "UiFactory.h"

#include <string>
#include <string_view>

namespace Wobblewit::MenuUi {

/// A heading whose letters wobble through the three hand-drawn faces and that shakes each
/// time its screen shows.
engine::Text& WobblyTitle(engine::GameObject& parent, std::string name, std::string text,
                          base::Vec2 position, base::Vec2 size, float fontSize);

/// An emoji that wobbles through its three drawings.
engine::Image& WobblyEmoji(engine::GameObject& parent, std::string name, std::string_view glyph,
                           base::Vec2 position, float size);

/// A round emoji button with a small caption under it (in the child "Caption").
engine::Button& CaptionedIconButton(engine::GameObject& parent, std::string name,
                                    std::string_view glyph, std::string caption,
                                    base::Vec2 position, float diameter, base::Color color);

/// A full-width chapter card: a big emoji, the chapter's name, the levels it holds and a
/// line for the player's progress ("Status", empty until the menu fills it), with a lock
/// ("Gembok", hidden) for a chapter not open yet. Its texts are ink, so they stay readable
/// when the card is dimmed.
engine::Button& ChapterCard(engine::GameObject& parent, std::string name, std::string_view glyph,
                            std::string title, std::string levels, base::Vec2 position,
                            base::Color color);

/// The "KEMBALI" button at the foot of a sub-screen, standing on the window's bottom edge
/// above the place of a banner.
engine::Button& BackButton(engine::GameObject& parent, std::string name);

} // namespace Wobblewit::MenuUi
