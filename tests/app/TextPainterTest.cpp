// The letters of the wobbling hand, painted one by one: a word's last letter is painted whole,
// however the shaper would have kerned the word, and letters a painter keeps from the texts
// it painted before paint a text just as a new painter does.

#include "platform/sdl/TextPainter.h"

#include "platform/sdl/FontKit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace platform::sdl;

/// All the ink of a picture: the sum of its alpha.
double Ink(const Pixels& px) {
    double ink = 0;
    for (std::uint32_t argb : px.argb)
        ink += static_cast<double>(argb >> 24);
    return ink;
}

TEST(TextPainter, AWobblingWordKeepsAllOfItsLastLetter) {
    std::vector<std::string> log;
    const AssetLocator assets;
    FontKit fonts(assets, [&](const std::string& line) { log.push_back(line); });
    TextPainter painter(fonts);
    // "TAMAT" is kerned tighter by the shaper than its letters' own advances set it.
    for (const char* font : {"wobble1", "wobble3", "main"}) {
        SCOPED_TRACE(font);
        TextStyle style{font, 150, 0, 0, {255, 255, 255, 255}};
        const double word = Ink(painter.Paint("TAMAT", style));
        const double bang = Ink(painter.Paint("!", style));
        ASSERT_GT(bang, 0) << "no letters could be painted";
        EXPECT_NEAR(Ink(painter.Paint("TAMAT!", style)) - word, bang, bang * 0.1);
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST(TextPainter, LettersKeptFromEarlierTextsPaintAsANewPainterPaintsThem) {
    const AssetLocator assets;
    std::vector<std::string> log;
    FontKit fonts(assets, [&](const std::string& line) { log.push_back(line); });
    const base::Color ink{0x34, 0x28, 0x30, 255}, other{255, 248, 236, 255};
    const TextStyle question{"wobble1", 60, 900, 0, ink};
    // Each painted first by the same painter: its letters are kept, in a size, a colour or a
    // face of their own, or just as the question wants them.
    struct Case {
        const char* name;
        TextStyle before;
    } cases[] = {
        {"another face of the wobble", {"wobble2", 60, 900, 0, ink}},
        {"another size", {"wobble1", 61, 900, 0, ink}},
        {"another colour", {"wobble1", 60, 900, 0, other}},
        {"another size, painted larger", {"wobble1", 30, 450, 0, ink}},
        {"a smaller size painted as large (40 three times, 60 twice)",
         {"wobble1", 40, 600, 0, ink}},
        {"the same", question},
    };
    const char* text = "asep hobinya cari masalah.\nmasalahnya asep ada di mana?";
    const Pixels fresh = TextPainter(fonts).Paint(text, question);
    ASSERT_GT(Ink(fresh), 0) << "no letters could be painted";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextPainter painter(fonts);
        ASSERT_GT(Ink(painter.Paint("masalah di mana", c.before)), 0);
        const Pixels again = painter.Paint(text, question);
        EXPECT_EQ(again.width, fresh.width);
        EXPECT_TRUE(again.argb == fresh.argb);
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

} // namespace
