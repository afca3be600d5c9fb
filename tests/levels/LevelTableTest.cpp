// The level table as the game uses it: every playable row is built and every builder has a
// row, and the hint panel of every level shows that level's own row, naming the computer's
// key only where there is a keyboard.

#include "TapLevelFixture.h"
#include "game/content/HintTable.h"
#include "game/levels/LevelRegistry.h"

namespace levels_test {
namespace {

// A builder the registry refused (a name outside levels 1 to 61, one given twice) would be
// built by no level; a playable row without a builder would be an empty screen in play.
TEST(LevelTable, EveryPlayableRowHasABuilderAndEveryBuilderARow) {
    for (const std::string& problem : LevelRegistry::Game().problems())
        ADD_FAILURE() << problem;
    for (int level = 1; level <= kPlayableLevelCount; ++level)
        EXPECT_NE(LevelRegistry::Game().Find(LevelName(level)), nullptr)
            << "level " << level << " \"" << LevelName(level) << "\" has no builder";
    for (int level = kPlayableLevelCount + 1; level <= kLevelCount; ++level)
        EXPECT_EQ(LevelRegistry::Game().Find(LevelName(level)), nullptr)
            << "the reserved \"" << LevelName(level) << "\" is never reached in play";
}

class HintPanel : public TapLevelTest, public ::testing::WithParamInterface<int> {
  protected:
    std::string HintShown(bool keyboard) {
        h.platform().system.keyboard = keyboard;
        h.platform().storage.values[Persistence::bantuanKey] = 3;
        StartAt(GetParam());
        EXPECT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
        EXPECT_TRUE(h.IsActive(kView + "Bantuan"));
        return h.TextOf(kView + "Bantuan/Panel/Text");
    }
};

TEST_P(HintPanel, ShowsTheLevelsOwnHintAndTheComputerKeyOnlyWithAKeyboardInEitherLanguage) {
    const LevelTexts& texts = LevelRowOf(GetParam()).texts;
    for (const Language language : {Language::Indonesian, Language::English}) {
        SCOPED_TRACE(std::string(CodeOf(language)));
        Persistence::UseLanguageForRun(language);
        const std::string hint(texts.hint.In(language)), key(texts.computerKey.In(language));
        const std::string onPhone = HintShown(false);
        EXPECT_EQ(onPhone, hint);
        EXPECT_EQ(onPhone, HintTable::For(GetParam(), false));
        const std::string onComputer = HintShown(true);
        EXPECT_EQ(onComputer, key.empty() ? hint : hint + "\n" + key);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintPanel, ::testing::Range(1, HintTable::kLevelsWithHint + 1),
                         LevelTestName);

} // namespace
} // namespace levels_test
