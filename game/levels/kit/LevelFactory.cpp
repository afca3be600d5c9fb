#include "LevelFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Wobblewit::LevelUi {

namespace {

constexpr base::Vec2 kPlayAreaCentre{0, 60};
constexpr float kWordGap = 0.32f; ///< the space between words, in font sizes
constexpr float kQuestionHeight = 300;
/// A question is drawn this much larger than the size a level asks for, as far as its box
/// allows: big, heavy letters are what players of the genre read first.
constexpr float kQuestionScale = 1.35f;
constexpr float kSmallestQuestion = 48;
/// A line's height as a share of the font size (the face's line skip of 1.15, its strokes'
/// weight and its wobble), and the share of the box's width the estimated widths may fill.
constexpr float kLineHeight = 1.24f, kWidthSlack = 0.94f;
constexpr float kOptionHeight = 170;
constexpr float kOptionStepY = kOptionHeight + 40;

const base::Color kOptionColors[] = {Art::Palette::Blue, Art::Palette::Orange, Art::Palette::Purple,
                                     Art::Palette::Pink, Art::Palette::Green,  Art::Palette::Red};

// Advance widths of the printable ASCII letters of the game's face (Comic Neue Bold), from
// ' ' to '~', in thousandths of the font size.
constexpr unsigned short kAsciiAdvance[95] = {
    356, 261, 325, 711, 602, 681, 625, 206, 357, 357, 379, 440, 191, 409, 181, 438, 572, 393, 498,
    493, 469, 531, 523, 450, 512, 523, 207, 223, 543, 465, 543, 499, 849, 552, 611, 601, 623, 593,
    581, 706, 714, 405, 471, 563, 513, 806, 652, 638, 553, 695, 583, 546, 524, 669, 538, 847, 707,
    582, 575, 335, 571, 335, 526, 516, 205, 508, 525, 470, 522, 491, 321, 548, 528, 243, 261, 487,
    236, 796, 543, 517, 521, 511, 403, 425, 328, 518, 425, 620, 490, 458, 429, 382, 219, 382, 606};

// Width of one UTF-8 character of the hand-drawn face, in font sizes.
float CharWidth(unsigned char lead) {
    if (lead >= 0xF0) return 1.0f; // emoji
    if (lead >= 0x80) return 0.55f;
    if (lead < ' ' || lead > '~') return 0.5f;
    return static_cast<float>(kAsciiAdvance[lead - ' ']) / 1000;
}

// Up to three options stand in one row, four in two columns, five or six in three.
int OptionColumns(int count) {
    return count <= 3 ? count : count == 4 ? 2 : 3;
}

int OptionRows(int count) {
    const int columns = OptionColumns(count);
    return columns == 0 ? 0 : (count + columns - 1) / columns;
}

// Where the first word of a centred sentence begins.
float SentenceLeft(const std::vector<Word>& words, float fontSize) {
    float total = 0;
    for (const Word& w : words)
        total += TextWidth(w.text, fontSize);
    total += kWordGap * fontSize * static_cast<float>(words.size() - 1);
    return -total / 2;
}

} // namespace

float TextWidth(const std::string& text, float fontSize) {
    float width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += CharWidth(c); // count each character once
    return width * fontSize;
}

engine::GameObject& PlayArea(engine::GameObject& level, float scale, base::Vec2 offset) {
    engine::GameObject& area =
        Ui::Node(level, "Play", kPlayAreaCentre + offset, kPlayAreaSize * (1 / scale));
    area.transform().localScale = {scale, scale, 1};
    return area;
}

namespace {

// How many lines a text takes wrapped at `width`, by the estimated widths of its words.
int EstimatedLines(std::string_view text, float fontSize, float width) {
    int lines = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        float x = 0;
        int inParagraph = 1;
        for (size_t at = 0; at < paragraph.size();) {
            const size_t gap = std::min(paragraph.find(' ', at), paragraph.size());
            const float word = TextWidth(std::string(paragraph.substr(at, gap - at)), fontSize);
            const float space = x > 0 ? TextWidth(" ", fontSize) : 0;
            if (x > 0 && x + space + word > width) {
                ++inParagraph;
                x = word;
            } else {
                x += space + word;
            }
            at = gap + 1;
        }
        lines += inParagraph;
        start = end + 1;
    }
    return lines;
}

// The widest line the text's own line breaks give, by the estimated widths.
float WidestLine(std::string_view text, float fontSize) {
    float widest = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        widest =
            std::max(widest, TextWidth(std::string(text.substr(start, end - start)), fontSize));
        start = end + 1;
    }
    return widest;
}

// A question grows from the size its level asked for up to `largest`, as long as its lines
// still break only where the level broke them; then, if its lines would reach past the
// bottom of its box, it shrinks until they fit.
float FittedSize(std::string_view text, float asked, float largest, base::Vec2 box) {
    const float width = box.x * kWidthSlack;
    float size = largest;
    while (size > asked && WidestLine(text, size) > width)
        size = std::max(asked, size * 0.97f);
    while (size > kSmallestQuestion &&
           static_cast<float>(EstimatedLines(text, size, width)) * size * kLineHeight > box.y)
        size *= 0.95f;
    return std::max(size, std::min(asked, kSmallestQuestion));
}

} // namespace

engine::Text& Question(engine::GameObject& area, std::string text, float y, float fontSize) {
    const base::Vec2 box{960, kQuestionHeight};
    Ui::LabelStyle style;
    style.fontSize = FittedSize(text, fontSize, fontSize * kQuestionScale, box);
    engine::Text& label = Ui::Label(area, "Question", std::move(text), {0, y}, box, style);
    Ui::WobbleFonts(label);
    return label;
}

std::vector<engine::Button*> Sentence(engine::GameObject& area, const std::string& name,
                                      const std::vector<Word>& words, float y, float fontSize) {
    engine::GameObject& row = Ui::Node(area, name, {0, y}, {1000, fontSize * 1.6f});
    float x = SentenceLeft(words, fontSize);
    std::vector<engine::Button*> targets;
    Ui::LabelStyle style;
    style.fontSize = fontSize;
    for (const Word& w : words) {
        const float width = TextWidth(w.text, fontSize);
        engine::Text& label = Ui::Label(row, w.name.empty() ? w.text : w.name, w.text,
                                        {x + width / 2, 0}, {width + 8, fontSize * 1.4f}, style);
        // The width is an estimate: a word never breaks, it may only reach a little wider.
        label.wrap = false;
        // In the question's own heavy, wobbling hand.
        Ui::WobbleFonts(label);
        if (w.target) {
            // A clear picture behind the word takes its taps.
            auto& hit = label.gameObject().AddComponent<engine::Image>();
            hit.color = base::Color::Clear();
            targets.push_back(&label.gameObject().AddComponent<engine::Button>());
        }
        x += width + kWordGap * fontSize;
    }
    return targets;
}

std::vector<float> SentenceLetterXs(const std::vector<Word>& words, float fontSize,
                                    std::string_view letters) {
    std::vector<float> xs;
    float x = SentenceLeft(words, fontSize);
    for (const Word& w : words) {
        float inWord = 0;
        for (unsigned char c : w.text) {
            if ((c & 0xC0) == 0x80) continue; // the rest of a character already counted
            const float width = CharWidth(c) * fontSize;
            if (c < 0x80 && letters.find(static_cast<char>(c)) != std::string_view::npos)
                xs.push_back(x + inWord + width / 2);
            inWord += width;
        }
        x += TextWidth(w.text, fontSize) + kWordGap * fontSize;
    }
    return xs;
}

float OptionsTop(int count, float y) {
    const int rows = OptionRows(count);
    return y + static_cast<float>(rows - 1) / 2 * kOptionStepY + kOptionHeight / 2;
}

engine::GameObject& PictureArea(engine::GameObject& area, float bottom) {
    const float top = kQuestionY - kQuestionHeight / 2;
    return Ui::Node(area, "Gambar", {0, (top + bottom) / 2}, {1000, top - bottom});
}

namespace {
// A long option label shrinks to stay on one line inside its button.
engine::Button& FitLabel(engine::Button& button) {
    engine::GameObject* label = button.gameObject().Find("Text");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) return button;
    const float room = label->transform().sizeDelta.x;
    const float width = TextWidth(text->text, text->fontSize);
    if (width > room) text->fontSize *= room / width;
    text->wrap = false;
    return button;
}
} // namespace

std::vector<engine::Button*> Options(engine::GameObject& area,
                                     const std::vector<std::string>& labels, float y) {
    const int count = static_cast<int>(labels.size());
    const int columns = OptionColumns(count);
    const int rows = OptionRows(count);
    const base::Vec2 size =
        columns == 3 ? base::Vec2{300, kOptionHeight} : base::Vec2{440, kOptionHeight};
    const float stepX = size.x + 40, stepY = kOptionStepY;
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < count; ++i) {
        const int col = i % columns, row = i / columns;
        const int inRow = std::min(columns, count - row * columns); // a short last row is centred
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * stepX;
        const float oy = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * stepY;
        buttons.push_back(&FitLabel(Ui::Button(area, "Option" + std::to_string(i + 1),
                                               labels[static_cast<size_t>(i)], {x, y + oy}, size,
                                               kOptionColors[i % 6])));
    }
    return buttons;
}

std::vector<engine::Image*>
PictureRow(engine::GameObject& area, const std::vector<std::string>& glyphs, float y, float size) {
    const float step =
        std::min(size * 1.15f, 1000.f / static_cast<float>(std::max<size_t>(1, glyphs.size())));
    std::vector<engine::Image*> pictures;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(glyphs.size() - 1) / 2) * step;
        engine::Image& picture = Ui::Emoji(area, "Picture" + std::to_string(i + 1), glyphs[i],
                                           {x, y}, std::min(size, step * 0.95f));
        Ui::WobbleEmoji(picture, glyphs[i]);
        pictures.push_back(&picture);
    }
    return pictures;
}

engine::Image& Stroke(engine::GameObject& parent, const std::string& name, base::Vec2 from,
                      base::Vec2 to, float thickness, base::Color color) {
    const base::Vec2 along = to - from;
    engine::Image& bar =
        Ui::Picture(parent, name, Art::ShapeSprite(Art::Shape::Bar), (from + to) * 0.5f,
                    {along.Length() + thickness, thickness}, color);
    bar.transform().localRotation = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    return bar;
}

engine::Button& AcceptButton(engine::GameObject& area, std::string label, float y) {
    return FitLabel(Ui::Button(area, "AcceptButton", std::move(label), {0, y}, {520, 170},
                               Art::Palette::Green));
}

} // namespace Wobblewit::LevelUi
