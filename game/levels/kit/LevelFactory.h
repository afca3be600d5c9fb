#pragma once

// The shared pieces of a level's screen, on top of the UI factory: the play area between the
// game screen's top and bottom bars, the question, a sentence whose words can be tapped, a
// grid of option buttons, a row of pictures and an accept button. Every level lays itself out
// with these so that all levels read alike.
//
// Play-area units: the area is 1080 x 1300 canvas units, its origin at its centre; y = +560
// is the question's line, y = -500 the bottom row of buttons.

#include "game/scenes/UiFactory.h"

#include <string>
#include <string_view>
#include <vector>

namespace Wobblewit::LevelUi {

constexpr base::Vec2 kPlayAreaSize{1080, 1300};
constexpr float kQuestionY = 500;
constexpr float kOptionsY = -300;

/// The level's play area "Play": centred between the bars, `scale` times canvas units, moved
/// by `offset` (for levels whose own coordinates reach far: use a small scale).
engine::GameObject& PlayArea(engine::GameObject& level, float scale = 1,
                             base::Vec2 offset = {0, 0});

/// The question text at the top of the play area, in the heavy wobbling hand: drawn a fifth
/// larger than `fontSize`, and smaller again if its lines would not fit the question's box
/// (960 x 300 canvas units).
engine::Text& Question(engine::GameObject& area, std::string text, float y = kQuestionY,
                       float fontSize = 72);

/// One word of a sentence; a target word can be tapped (it carries a button).
struct Word {
    std::string text;
    bool target = false;
    std::string name = {}; ///< the object's name; the text when empty
};

/// A centred line of words at `y`, in the question's heavy wobbling hand. Returns the
/// buttons of the target words in order. The widths are estimated from the letters, close
/// enough for the hand-drawn face.
std::vector<engine::Button*> Sentence(engine::GameObject& area, const std::string& name,
                                      const std::vector<Word>& words, float y, float fontSize = 72);

/// The x offsets from the line's centre of every character of a Sentence line that is one
/// of `letters` (ASCII), in reading order: for levels that point at letters of a sentence.
std::vector<float> SentenceLetterXs(const std::vector<Word>& words, float fontSize,
                                    std::string_view letters);

/// Estimated width of a text in canvas units at a font size.
float TextWidth(const std::string& text, float fontSize);

/// Option buttons "Option1".."OptionN" centred on `y`: one row for two or three, two columns
/// for four, three columns for five or six (a short last row centred). Returns the buttons in
/// order.
std::vector<engine::Button*> Options(engine::GameObject& area,
                                     const std::vector<std::string>& labels, float y = kOptionsY);

/// The top edge of the grid that Options lays out for `count` buttons centred on `y`.
float OptionsTop(int count, float y = kOptionsY);

/// The picture area "Gambar": the band between the question's box (at `kQuestionY`) and
/// `bottom`, its origin at the band's centre, for a level's pictures.
engine::GameObject& PictureArea(engine::GameObject& area, float bottom = OptionsTop(4));

/// A row of emoji pictures "Picture1".."PictureN" centred on `y`, each wobbling.
std::vector<engine::Image*> PictureRow(engine::GameObject& area,
                                       const std::vector<std::string>& glyphs, float y,
                                       float size = 200);

/// A drawn straight stroke from one point to another in the parent's units, its ends rounded
/// so that strokes meeting at a point join smoothly.
engine::Image& Stroke(engine::GameObject& parent, const std::string& name, base::Vec2 from,
                      base::Vec2 to, float thickness, base::Color color);

/// The big green accept button of a level, at the bottom of the area.
engine::Button& AcceptButton(engine::GameObject& area, std::string label, float y = -520);

} // namespace Wobblewit::LevelUi
