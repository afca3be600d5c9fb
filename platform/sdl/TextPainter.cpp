#include "TextPainter.h"

#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace platform::sdl {

namespace {

// How far a jittered letter leaves its line (a share of the font's ascent) and how far it
// turns (degrees): a hand-lettered wobble, not a jump.
constexpr int kLargestBlock = 4096;
constexpr size_t kLongestText = 4000;
constexpr float kJitterRise = 0.05f, kJitterTurn = 4.f;
/// Upright letters kept: enough for a question's letters at the largest size in each face,
/// let go once this many texts were painted without them.
constexpr size_t kGlyphEntries = 192, kGlyphBytes = 3u << 20;
constexpr std::uint64_t kGlyphPaints = 48;

float JitterOffset(int seed, int index) {
    std::uint32_t h =
        static_cast<std::uint32_t>(seed) * 2654435761u ^ static_cast<std::uint32_t>(index) * 40503u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return static_cast<float>((h >> 8) & 0xffff) / 65535.f * 2.f - 1.f;
}

SDL_Color ToSdl(base::Color c) {
    return {c.r, c.g, c.b, 255};
}

/// Room above and below a line for letters nudged off it.
int JitterMargin(const Face& face) {
    if (face.jitter <= 0) return 0;
    return static_cast<int>(
               std::ceil(kJitterRise * static_cast<float>(face.ttf->FontAscent(face.font)))) +
           1;
}

/// Where each letter of a jittered run goes, set one by one by its own advance (and the
/// font's pair kerning), and where the run ends; a letter the face cannot measure is left
/// out. The run is measured this way too: the shaper's width of it can be narrower ("TAMAT!"
/// by a tenth of a letter's height), which cut off its last letter.
struct LetterPlaces {
    std::vector<std::optional<float>> lefts;
    float end = 0;
};

LetterPlaces PlaceLetters(const Face& face, const std::u32string& letters) {
    LetterPlaces places;
    float x = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const auto cp = static_cast<Uint32>(letters[i]);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (face.ttf->GlyphMetrics32(face.font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) {
            places.lefts.emplace_back();
            continue;
        }
        if (i > 0)
            x += static_cast<float>(
                face.ttf->GetFontKerningSizeGlyphs32(face.font, letters[i - 1], cp));
        places.lefts.emplace_back(x);
        x += static_cast<float>(advance);
    }
    places.end = x;
    return places;
}

/// Drops what lies past the widest picture a texture can hold, so no run is painted longer.
void ClipLine(TextLine& line, float maxWidth) {
    while (!line.runs.empty() && line.runs.back().x >= maxWidth)
        line.runs.pop_back();
    if (line.runs.empty()) return void(line.width = 0);
    TextRun& last = line.runs.back();
    if (last.x + last.width <= maxWidth) return;
    const std::u32string letters = DecodeUtf8(last.text);
    const float share = (maxWidth - last.x) / last.width;
    last.text = EncodeUtf8(
        std::u32string_view(letters).substr(0, static_cast<size_t>(share * letters.size()) + 1));
    last.width = maxWidth - last.x;
    line.width = maxWidth;
}

} // namespace

TextPainter::TextPainter(FontKit& fonts)
    : fonts_(fonts), glyphs_(kGlyphEntries, kGlyphBytes, kGlyphPaints) {}

float TextPainter::EmojiScale(const Face& face) const {
    // Emoji stand as tall as the face's letters and their descent.
    return static_cast<float>(face.ttf->FontHeight(face.font)) * 0.92f /
           static_cast<float>(fonts_.EmojiStrike());
}

float TextPainter::RunWidth(const Face& face, std::string_view run, bool emoji) {
    int w = 0, h = 0;
    const std::string text(run);
    if (emoji) return std::ceil(static_cast<float>(fonts_.EmojiWidth(text)) * EmojiScale(face));
    if (face.jitter > 0)
        return std::ceil(PlaceLetters(face, DecodeUtf8(text)).end) +
               static_cast<float>(face.heavy * 2);
    face.ttf->SizeUTF8(face.font, text.c_str(), &w, &h);
    return static_cast<float>(w + face.heavy * 2);
}

// One letter with its strokes grown by the face's weight: its outline in its own colour
// under it, the letter `heavy` pixels in from the outline's corner.
Pixels TextPainter::PaintGlyph(const Face& face, Uint32 cp, base::Color color) {
    SDL_Surface* glyph = face.ttf->RenderGlyph32_Blended(face.font, cp, ToSdl(color));
    Pixels px = PixelsOf(glyph);
    if (glyph) SDL_FreeSurface(glyph);
    if (face.heavy <= 0 || px.empty()) return px;
    face.ttf->SetFontOutline(face.font, face.heavy);
    SDL_Surface* outline = face.ttf->RenderGlyph32_Blended(face.font, cp, ToSdl(color));
    face.ttf->SetFontOutline(face.font, 0);
    if (!outline) return px;
    Pixels heavy = PixelsOf(outline);
    SDL_FreeSurface(outline);
    CompositeOver(heavy, px, face.heavy, face.heavy);
    return heavy;
}

const Pixels& TextPainter::UprightGlyph(const Face& face, Uint32 cp, base::Color color) {
    char key[96];
    std::snprintf(key, sizeof key, "%p|%d|%d|%02x%02x%02x|%x", static_cast<const void*>(face.font),
                  face.size, face.heavy, color.r, color.g, color.b, cp);
    if (const Pixels* kept = glyphs_.Find(key)) return *kept;
    Pixels px = PaintGlyph(face, cp, color);
    const size_t bytes = px.bytes();
    return glyphs_.Insert(key, std::move(px), bytes);
}

void TextPainter::PaintJittered(Pixels& block, int runLeft, int runTop, const Face& face,
                                const std::string& text, base::Color color) {
    // Letter by letter, each nudged up or down; the advances are the face's own. Letters go
    // straight into the block, inside the run's own rect: a run as large as a line of large
    // letters is not held on its own as well.
    const std::u32string letters = DecodeUtf8(text);
    const int size = std::max(1, face.ttf->FontHeight(face.font)) + face.heavy * 2;
    const float rise = kJitterRise * static_cast<float>(face.ttf->FontAscent(face.font));
    const int margin = JitterMargin(face);
    const LetterPlaces places = PlaceLetters(face, letters);
    const int width = static_cast<int>(std::ceil(places.end));
    const PixelRect run{runLeft, runTop, width + 2 + face.heavy * 2, size + margin * 2};
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!places.lefts[i]) continue;
        const float x = *places.lefts[i];
        const auto cp = static_cast<Uint32>(letters[i]);
        if (const Pixels& upright = UprightGlyph(face, cp, color); !upright.empty()) {
            const Pixels turned =
                Rotated(upright, JitterOffset(face.jitter + 50, static_cast<int>(i)) * kJitterTurn);
            const float dy = JitterOffset(face.jitter, static_cast<int>(i)) * rise;
            // The turned letter keeps its centre where the upright one had it.
            const int left = static_cast<int>(std::lround(x)) - (turned.width - upright.width) / 2;
            const int top =
                margin + static_cast<int>(std::lround(dy)) - (turned.height - upright.height) / 2;
            CompositeOverWithin(block, turned, runLeft + left, runTop + top, run);
        }
    }
}

Pixels TextPainter::PaintHeavy(const Face& face, const std::string& text, base::Color color) {
    // The letters' outline stroke in their own colour, under the letters: every stroke grows.
    face.ttf->SetFontOutline(face.font, face.heavy);
    SDL_Surface* outline = face.ttf->RenderUTF8_Blended(face.font, text.c_str(), ToSdl(color));
    face.ttf->SetFontOutline(face.font, 0);
    SDL_Surface* letters = face.ttf->RenderUTF8_Blended(face.font, text.c_str(), ToSdl(color));
    Pixels px = PixelsOf(outline);
    CompositeOver(px, PixelsOf(letters), face.heavy, face.heavy);
    SDL_FreeSurface(outline);
    SDL_FreeSurface(letters);
    return px;
}

Pixels TextPainter::PaintRun(const Face& face, const TextRun& run, base::Color color) {
    if (!run.emoji) {
        if (face.heavy > 0) return PaintHeavy(face, run.text, color);
        SDL_Surface* s = face.ttf->RenderUTF8_Blended(face.font, run.text.c_str(), ToSdl(color));
        Pixels px = PixelsOf(s);
        SDL_FreeSurface(s);
        return px;
    }
    const Pixels px = fonts_.PaintEmoji(run.text);
    if (px.empty()) return {};
    const float scale = EmojiScale(face);
    return Resized(
        px, std::max(1, static_cast<int>(std::lround(static_cast<float>(px.width) * scale))),
        std::max(1, static_cast<int>(std::lround(static_cast<float>(px.height) * scale))));
}

// A face whose weight would come out wrong at this size is painted larger and shrunk.
Pixels TextPainter::Paint(const std::string& text, const TextStyle& style) {
    glyphs_.SetFrame(++paints_);
    glyphs_.DropUnused(paints_);
    const int times = fonts_.Oversampling(style.font, style.pixelSize);
    if (times <= 1) return PaintAtSize(text, style);
    TextStyle large = style;
    large.pixelSize = style.pixelSize * times;
    large.wrapWidth = style.wrapWidth * static_cast<float>(times);
    Pixels px = PaintAtSize(text, large);
    if (px.empty()) return px;
    const int width = (px.width + times - 1) / times, height = (px.height + times - 1) / times;
    return Resized(std::move(px), width, height);
}

Pixels TextPainter::PaintAtSize(const std::string& fullText, const TextStyle& style) {
    const Face face = fonts_.TextFace(style.font, style.pixelSize);
    if (!face.font || fullText.empty()) return {};
    // No label of the game comes near this; a runaway one is cut rather than painted whole.
    const std::string text = fullText.substr(0, kLongestText);
    TextMetrics metrics{
        [&](std::string_view run, bool emoji) { return RunWidth(face, run, emoji); },
        [&](std::u32string_view cluster) { return fonts_.IsEmoji(cluster, face.font); }};
    std::vector<TextLine> lines = LayoutText(text, style.wrapWidth, metrics);
    const int lineSkip =
        std::max(1, std::max(face.ttf->FontLineSkip(face.font), face.ttf->FontHeight(face.font))) +
        face.heavy * 2;
    // A picture no texture can hold shows only the lines that fit.
    lines.resize(
        std::min(lines.size(), static_cast<size_t>(std::max(1, kLargestBlock / lineSkip - 1))));
    for (TextLine& line : lines)
        ClipLine(line, static_cast<float>(kLargestBlock));
    const int margin = JitterMargin(face);
    const int lineHeight = face.ttf->FontHeight(face.font) + face.heavy * 2;
    float widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    widest = std::min(widest, static_cast<float>(kLargestBlock));
    Pixels block(static_cast<int>(std::ceil(widest)) + 2,
                 lineSkip * static_cast<int>(lines.size()) + margin * 2);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const float left = (widest - line.width) * static_cast<float>(style.lineAlign + 1) / 2.f;
        const int top = static_cast<int>(i) * lineSkip;
        for (const TextRun& run : line.runs) {
            const int x = static_cast<int>(std::lround(left + run.x));
            // A jittered run brings its own margins; the others are centred on the line.
            if (!run.emoji && face.jitter > 0) {
                PaintJittered(block, x, top, face, run.text, style.color);
                continue;
            }
            const Pixels px = PaintRun(face, run, style.color);
            CompositeOver(block, px, x, top + margin + (lineHeight - px.height) / 2);
        }
    }
    return block;
}

} // namespace platform::sdl
