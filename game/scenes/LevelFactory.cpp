/*
 * Builds the pieces a level's question is laid out from, on top of the shared Ui factory. PlayArea
 * makes the node meant as parent for the other builders, which take a y in that area's units and
 * centre their content on x = 0. Sentence has to estimate text widths itself, because each word is
 * an object of its own. The returned lists follow the order of the input.
 */
#include "LevelFactory.h"

#include <algorithm>

namespace Wobblewit::LevelUi {

namespace {

constexpr engine::Vec2 kPlayAreaCentre{0, 60};
constexpr float kWordGap = 0.32f; ///< the space between words, in font sizes

const engine::Color kOptionColors[] = {Art::Palette::Blue,   Art::Palette::Orange, Art::Palette::Purple,
                                       Art::Palette::Pink,   Art::Palette::Green,  Art::Palette::Red};

// Width of one UTF-8 character of the hand-drawn face, in font sizes.
float CharWidth(unsigned char lead) {
    // Tested before the 0x80 case, which an emoji's lead byte would pass too and come out at 0.55.
    if (lead >= 0xF0) return 1.0f; // emoji
    if (lead >= 0x80) return 0.55f;
    if (lead == ' ') return 0.28f;
    if (std::string_view("iljtfr.,:;!'|").find(static_cast<char>(lead)) != std::string_view::npos) return 0.3f;
    if (std::string_view("mwMW").find(static_cast<char>(lead)) != std::string_view::npos) return 0.8f;
    if (lead >= 'A' && lead <= 'Z') return 0.62f;
    if (lead >= '0' && lead <= '9') return 0.55f;
    return 0.5f;
}

} // namespace

// Adds up CharWidth's estimates instead of measuring the font: "ada" at size 100 gives 3 * 0.5 *
// 100 = 150.
float TextWidth(const std::string& text, float fontSize) {
    float width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += CharWidth(c); // count each character once
    return width * fontSize;
}

engine::GameObject& PlayArea(engine::GameObject& level, float scale, engine::Vec2 offset) {
    // The size is divided by the scale applied next, so the area covers the same space in its
    // parent at any scale; 0.5 gives the children twice the units each way. The scale must not be
    // zero.
    engine::GameObject& area = Ui::Node(level, "Play", kPlayAreaCentre + offset, kPlayAreaSize * (1 / scale));
    area.transform().localScale = {scale, scale, 1};
    return area;
}

engine::Text& Question(engine::GameObject& area, std::string text, float y, float fontSize) {
    Ui::LabelStyle style;
    style.fontSize = fontSize;
    engine::Text& label = Ui::Label(area, "Question", std::move(text), {0, y}, {960, 300}, style);
    Ui::WobbleFonts(label);
    return label;
}

std::vector<engine::Button*> Sentence(engine::GameObject& area, const std::string& name,
                                      const std::vector<Word>& words, float y, float fontSize) {
    engine::GameObject& row = Ui::Node(area, name, {0, y}, {1000, fontSize * 1.6f});
    float total = 0;
    for (const Word& w : words) total += TextWidth(w.text, fontSize);
    total += kWordGap * fontSize * static_cast<float>(words.size() - 1);
    // Starts at the left end so the row is centred. Two words of width 150 at size 100 total 150 +
    // 150 + 32 = 332, so x starts at -166 and the words centre on -91 and 91.
    float x = -total / 2;
    std::vector<engine::Button*> targets;
    Ui::LabelStyle style;
    style.fontSize = fontSize;
    for (const Word& w : words) {
        const float width = TextWidth(w.text, fontSize);
        engine::Text& label = Ui::Label(row, w.name.empty() ? w.text : w.name, w.text,
                                        {x + width / 2, 0}, {width + 8, fontSize * 1.4f}, style);
        if (w.target) {
            // A clear picture behind the word takes its taps.
            auto& hit = label.gameObject().AddComponent<engine::Image>();
            hit.color = engine::Color::Clear();
            // Holds the tappable words only, so an index here is not an index into words.
            targets.push_back(&label.gameObject().AddComponent<engine::Button>());
        }
        x += width + kWordGap * fontSize;
    }
    return targets;
}

std::vector<engine::Button*> Options(engine::GameObject& area, const std::vector<std::string>& labels,
                                     float y) {
    const int count = static_cast<int>(labels.size());
    // Up to three options share one row; more go into two columns. The list must not be empty, as
    // columns is a divisor below. Five labels give 3 rows at 210, 0 and -210 around y, with the
    // fifth in the left column.
    const int columns = count <= 3 ? count : 2;
    const int rows = (count + columns - 1) / columns;
    const engine::Vec2 size = columns == 3 ? engine::Vec2{300, 170} : engine::Vec2{440, 170};
    const float stepX = size.x + 40, stepY = size.y + 40;
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < count; ++i) {
        const int col = i % columns, row = i / columns;
        const float x = (static_cast<float>(col) - static_cast<float>(columns - 1) / 2) * stepX;
        const float oy = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * stepY;
        buttons.push_back(&Ui::Button(area, "Option" + std::to_string(i + 1), labels[static_cast<size_t>(i)],
                                      {x, y + oy}, size, kOptionColors[i % 6]));
    }
    return buttons;
}

std::vector<engine::Image*> PictureRow(engine::GameObject& area, const std::vector<std::string>& glyphs,
                                       float y, float size) {
    // Pictures close up once they would pass 1000 units: four of size 200 keep a step of 230,
    // eight get 125 and are drawn at 118.75. The max keeps an empty list from dividing by zero.
    const float step = std::min(size * 1.15f, 1000.f / static_cast<float>(std::max<size_t>(1, glyphs.size())));
    std::vector<engine::Image*> pictures;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(glyphs.size() - 1) / 2) * step;
        engine::Image& picture =
            Ui::Emoji(area, "Picture" + std::to_string(i + 1), glyphs[i], {x, y}, std::min(size, step * 0.95f));
        Ui::WobbleEmoji(picture, glyphs[i]);
        pictures.push_back(&picture);
    }
    return pictures;
}

engine::Button& AcceptButton(engine::GameObject& area, std::string label, float y) {
    return Ui::Button(area, "AcceptButton", std::move(label), {0, y}, {520, 170}, Art::Palette::Green);
}

} // namespace Wobblewit::LevelUi
