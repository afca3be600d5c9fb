/*
 * Turns UTF-8 text into measured lines made of single-font runs. LayoutText decodes the text, cuts
 * it at newlines, splits each paragraph into clusters and then words, and feeds the words to a
 * LineBreaker, which appends finished lines to the shared result. Clusters are the unit of
 * breaking, so an emoji and its modifiers stay on one line. Widths come from the caller's
 * TextMetrics, asked for whole runs rather than summed over clusters.
 */
#include "TextLayout.h"

namespace platform::sdl {

namespace {

struct Cluster {
    std::string utf8;
    bool emoji = false;
    bool space = false;
};
using Clusters = std::vector<Cluster>;

// Variation selectors, the keycap mark, skin tones, tag characters and combining accents: code
// points that attach to the one before them.
bool Extends(char32_t c) {
    return c == 0xFE0E || c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F) || (c >= 0x0300 && c <= 0x036F);
}

bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

size_t ClusterEnd(std::u32string_view t, size_t i) {
    size_t j = i + 1;
    // Two regional indicators form one flag, so four in a row give two clusters.
    if (IsRegionalIndicator(t[i]) && j < t.size() && IsRegionalIndicator(t[j])) return j + 1;
    while (j < t.size()) {
        if (Extends(t[j])) {
            ++j;
        } else if (t[j] == 0x200D && j + 1 < t.size()) {
            // A zero-width joiner also takes the code point after it, and the loop goes on, so
            // longer joined sequences stay whole. A joiner that ends the text is not taken here
            // and becomes a cluster of its own.
            j += 2;
        } else {
            break;
        }
    }
    return j;
}

Clusters SplitClusters(std::u32string_view text, const TextMetrics& m) {
    Clusters out;
    for (size_t i = 0; i < text.size();) {
        const size_t end = ClusterEnd(text, i);
        const std::u32string_view cluster = text.substr(i, end - i);
        const bool space = cluster[0] == U' ' || cluster[0] == U'\t';
        out.push_back({EncodeUtf8(space ? U" " : cluster), !space && m.isEmoji(cluster), space});
        i = end;
    }
    return out;
}

/// Runs of one font, measured and placed from x = 0; trailing spaces are left out.
TextLine MakeLine(Clusters clusters, const TextMetrics& m) {
    // Spaces at the end add no width, so those after a word cannot push it onto the next line.
    while (!clusters.empty() && clusters.back().space)
        clusters.pop_back();
    TextLine line;
    for (const Cluster& c : clusters) {
        if (line.runs.empty() || line.runs.back().emoji != c.emoji)
            line.runs.push_back({"", c.emoji});
        line.runs.back().text += c.utf8;
    }
    for (TextRun& run : line.runs) {
        run.x = line.width;
        run.width = m.width(run.text, run.emoji);
        line.width += run.width;
    }
    return line;
}

// Goes through MakeLine so that the breaking decisions use the same measure as the finished line.
float Width(const Clusters& clusters, const TextMetrics& m) {
    float w = 0;
    for (const TextRun& run : MakeLine(clusters, m).runs)
        w += run.width;
    return w;
}

/// A paragraph's words, each with the spaces that follow it.
std::vector<Clusters> Words(const Clusters& paragraph) {
    std::vector<Clusters> words;
    bool afterSpace = true;
    for (const Cluster& c : paragraph) {
        if (afterSpace && !c.space) words.emplace_back();
        // Only leading spaces get here with no word begun; they form a word of their own, so "  ab
        // cd" gives "  ", "ab " and "cd".
        if (words.empty()) words.emplace_back();
        words.back().push_back(c);
        afterSpace = c.space;
    }
    return words;
}

class LineBreaker {
  public:
    LineBreaker(float wrapWidth, const TextMetrics& m, std::vector<TextLine>& out)
        : wrap_(wrapWidth), m_(m), out_(out) {}

    void Add(const Clusters& word) {
        // The order matters: flushing first empties the line, so the next test can tell whether
        // the word fits on a line by itself.
        if (wrap_ > 0 && !line_.empty() && Width(Joined(word), m_) > wrap_) Flush();
        if (wrap_ > 0 && line_.empty() && Width(word, m_) > wrap_) return AddBroken(word);
        line_.insert(line_.end(), word.begin(), word.end());
    }

    void Flush() {
        out_.push_back(MakeLine(std::move(line_), m_));
        // The vector was moved from, so it is cleared to a known state before reuse. Flushing an
        // empty line still adds a line without runs, which is how blank lines survive.
        line_.clear();
    }

  private:
    Clusters Joined(const Clusters& word) const {
        Clusters joined = line_;
        joined.insert(joined.end(), word.begin(), word.end());
        return joined;
    }

    // A word wider than a line goes in pieces, as many characters as fit on each line.
    void AddBroken(const Clusters& word) {
        for (const Cluster& c : word) {
            line_.push_back(c);
            // A line keeps at least one cluster even if that alone is too wide, otherwise breaking
            // would never advance. The last piece stays in line_, so the next word can follow it.
            if (line_.size() > 1 && !c.space && Width(line_, m_) > wrap_) {
                line_.pop_back();
                Flush();
                line_.push_back(c);
            }
        }
    }

    float wrap_;
    const TextMetrics& m_;
    std::vector<TextLine>& out_;
    Clusters line_;
};

} // namespace

std::vector<TextLine> LayoutText(std::string_view text, float wrapWidth,
                                 const TextMetrics& metrics) {
    std::vector<TextLine> lines;
    const std::u32string all = DecodeUtf8(text);
    size_t start = 0;
    // The bound is inclusive so that empty text gives one blank line and "a\n" gives two lines,
    // the second blank.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string_view paragraph(all.data() + start, end - start);
        if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
        LineBreaker breaker(wrapWidth, metrics, lines);
        for (const Clusters& word : Words(SplitClusters(paragraph, metrics)))
            breaker.Add(word);
        breaker.Flush();
        start = end + 1;
    }
    return lines;
}

std::vector<std::u32string> SplitIntoClusters(std::u32string_view text) {
    std::vector<std::u32string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t end = ClusterEnd(text, i);
        out.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        const int len = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool valid = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; valid && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            valid = (cont >> 6) == 2;
            c = (c << 6) | (cont & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so decoding picks up again at the next
        // valid start. E2 82 AC decodes to U+20AC, while E2 82 alone gives two U+FFFD.
        i += valid ? static_cast<size_t>(len) : 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace platform::sdl
