// The emoji painted ahead of time (tools/emoji-pictures) in place of the colour emoji font:
// the tool finds what a source uses, and the pictures paint what the font would.

#include "RunProgram.h"
#include "platform/sdl/FontKit.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/TextLayout.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

using namespace platform::sdl;

/// A source file with some emoji, painted into ROOT/emoji by the tool.
class EmojiPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        apptest::WriteFile(
            root / "game.cpp",
            "// a comment 🍌\nconst char* kText = \"hati ❤️ dan 👨‍👩‍👧, é\";\n");
        const std::string command = std::string("'") + WOBBLEWIT_EMOJI_TOOL + "' '" +
                                    (root / "emoji") + "' '" + (root / "game.cpp") +
                                    "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    std::set<std::string> Stems() const {
        std::istringstream index(apptest::ReadFile(root / "emoji/index.txt"));
        std::string word;
        int strike = 0;
        index >> word >> strike;
        EXPECT_EQ(word, "strike");
        EXPECT_GT(strike, 0);
        std::set<std::string> stems;
        while (index >> word)
            stems.insert(word);
        return stems;
    }

    apptest::ScratchDir root;
    /// The text fonts come from the system's folders either way; the emoji from the font, or
    /// from the painted folder.
    const AssetLocator system{};
    const AssetLocator painted{{root.path().string() + "/"}};
    std::vector<std::string> log;
    LogFn logFn = [this](const std::string& line) { log.push_back(line); };
};

TEST_F(EmojiPicturesTest, TheToolPaintsEveryEmojiOfTheSourcesAndNothingElse) {
    EXPECT_EQ(Stems(),
              (std::set<std::string>{"1f34c", "2764-fe0f", "1f468-200d-1f469-200d-1f467"}));
    for (const std::string& stem : Stems())
        EXPECT_TRUE(std::filesystem::is_regular_file(root / ("emoji/" + stem + ".png"))) << stem;
}

TEST_F(EmojiPicturesTest, PicturesPaintWhatTheFontPaints) {
    FontKit font(system, logFn, /*emojiPictures=*/false);
    FontKit pictures(painted, logFn);
    ASSERT_NE(font.Emoji(), nullptr);
    EXPECT_EQ(pictures.Emoji(), nullptr) << "the font is not opened where pictures serve";
    EXPECT_EQ(pictures.EmojiStrike(), font.EmojiStrike());
    for (const std::string glyph : {"🍌", "❤️"}) {
        const Pixels a = font.PaintEmoji(glyph), b = pictures.PaintEmoji(glyph);
        EXPECT_EQ(b.width, a.width) << glyph;
        EXPECT_EQ(b.height, a.height) << glyph;
        EXPECT_TRUE(b.argb == a.argb) << glyph;
    }
    EXPECT_EQ(pictures.EmojiWidth("🍌❤️"), font.EmojiWidth("🍌") + font.EmojiWidth("❤️"));
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(EmojiPicturesTest, OnlyPaintedEmojiAreDrawnAsEmoji) {
    FontKit pictures(painted, logFn);
    TTF_Font* face = pictures.TextFace("main", 32).font;
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(pictures.IsEmoji(DecodeUtf8("🍌"), face));
    EXPECT_TRUE(pictures.IsEmoji(DecodeUtf8("👨‍👩‍👧"), face));
    EXPECT_FALSE(pictures.IsEmoji(DecodeUtf8("a"), face));
    EXPECT_FALSE(pictures.IsEmoji(DecodeUtf8("🦄"), face)) << "no picture was painted for it";
    EXPECT_EQ(pictures.EmojiWidth("🦄"), 0);
}

// A picture file that says it is larger than any emoji is not read (nothing is made for it):
// the emoji is drawn as a box of the strike's size, after one line.
TEST_F(EmojiPicturesTest, APictureLargerThanAnEmojiIsDrawnAsABox) {
    FontKit fonts(painted, logFn);
    const int strike = fonts.EmojiStrike();
    const std::string banana = root / "emoji/1f34c.png";
    for (const Pixels& crafted : {Pixels(strike, 40 * strike), Pixels(3 * strike, strike)}) {
        std::string why;
        ASSERT_TRUE(WritePngArgb(banana, crafted, why)) << why;
        FontKit again(painted, logFn);
        log.clear();
        const Pixels drawn = again.PaintEmoji("🍌");
        EXPECT_EQ(drawn.width, strike);
        EXPECT_EQ(drawn.height, strike);
        EXPECT_TRUE(drawn.argb == EmojiPictures::Placeholder(strike).argb);
        EXPECT_EQ(again.EmojiWidth("🍌"), strike);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("1f34c.png"), std::string::npos) << log[0];
    }
}

} // namespace
