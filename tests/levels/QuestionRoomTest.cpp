// Questions are set as large as their box allows: their lines stay inside the box and clear
// of everything else their level shows at the start.

#include "TapLevelFixture.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace levels_test {
namespace {

/// The face's line skip with its strokes' weight, and its wobble above and below, in sizes.
constexpr float kLineSkip = 1.21f, kWobble = 0.05f;
/// A picture's own rect is a little larger than what it draws (an emoji's clear edge).
constexpr float kClearEdge = 24;

struct Span {
    float bottom, top;
};

Span RowsOf(const engine::GameObject& object) {
    const auto corners = object.transform().WorldCorners();
    return {corners[0].y, corners[2].y};
}

float Overlap(Span a, Span b) {
    return std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
}

class QuestionRoom : public TapLevelTest {
  protected:
    /// Every shown picture or text of the level but the question whose rows meet `lines`.
    void ExpectClear(const engine::GameObject& object, const engine::GameObject& question,
                     Span lines, float left, float right, const std::string& path) {
        if (!object.activeInHierarchy() || &object == &question) return;
        const auto* graphic = object.GetComponent<engine::Graphic>();
        const auto c = object.transform().WorldCorners();
        const bool wholeScreen = c[2].x - c[0].x >= 1080 && c[2].y - c[0].y >= 1080;
        const bool across = c[0].x < right && left < c[2].x;
        if (graphic && graphic->color.a > 20 && !wholeScreen && across) {
            EXPECT_LE(Overlap(lines, RowsOf(object)), kClearEdge) << path << " meets the question";
        }
        for (const auto& child : object.children())
            ExpectClear(*child, question, lines, left, right, path + "/" + child->name());
    }
};

TEST_F(QuestionRoom, EveryQuestionKeepsToItsBoxAndClearOfItsLevel) {
    int questions = 0;
    for (int level = 1; level <= kPlayableLevelCount - 1; ++level) {
        StartAt(level);
        const engine::GameObject* found = h.Find(In(level, "Play/Question"));
        if (!found || !found->activeInHierarchy()) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        ++questions;
        const engine::GameObject& question = *found;
        const auto& text = *question.GetComponent<engine::Text>();
        const float rows =
            static_cast<float>(std::count(text.text.begin(), text.text.end(), '\n') + 1);
        const Span box = RowsOf(question);
        const float middle = (box.bottom + box.top) / 2;
        const float half = (rows * kLineSkip / 2 + kWobble) * text.fontSize;
        const Span lines{middle - half, middle + half};
        EXPECT_GE(lines.bottom, box.bottom - 2);
        EXPECT_LE(lines.top, box.top + 2);
        const auto c = question.transform().WorldCorners();
        ExpectClear(h.Get(LevelPath(level)), question, lines, c[0].x, c[2].x, LevelPath(level));
    }
    EXPECT_GT(questions, 45);
}

} // namespace
} // namespace levels_test
