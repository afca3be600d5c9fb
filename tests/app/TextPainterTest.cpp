// The letters of the wobbling hand, painted one by one: a word's last letter is painted whole,
// however the shaper would have kerned the word.

#include "platform/sdl/TextPainter.h"

#include "platform/sdl/FontKit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine::sdl;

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

} // namespace
