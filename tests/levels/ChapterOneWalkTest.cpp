// A first play of chapter 1 from level 1, each level won by its intended answer and left
// through the success panel's continue button, as far as the levels are built.

#include "TapLevelFixture.h"
#include "engine/ui/Button.h"
#include "game/levels/LevelBerapaE.h"
#include "game/levels/LevelFourOption.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/LevelSkip.h"

#include <map>
#include <vector>

namespace levels_test {
namespace {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* o = object.parent(); o && o->parent(); o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

engine::Button* OptionOf(LevelFourOption& level, int number) {
    engine::Button* options[] = {level.option1Btn, level.option2Btn, level.option3Btn,
                                 level.option4Btn, level.option5Btn, level.option6Btn};
    return number >= 1 && number <= 6 ? options[number - 1] : nullptr;
}

class ChapterOneWalk : public TapLevelTest {
  protected:
    /// Taps the intended answer of level n; false when the walk does not know it.
    bool TapIntendedAnswer(int n) {
        engine::GameObject& level = h.Get(LevelPath(n));
        if (auto* four = level.GetComponent<LevelFourOption>()) {
            engine::Button* right = OptionOf(*four, four->rightAnswer);
            EXPECT_NE(right, nullptr) << "level " << n << " has no option " << four->rightAnswer;
            return right && TapReached(right->gameObject());
        }
        if (auto* skip = level.GetComponent<LevelSkip>())
            return TapReached(skip->acceptBtn->gameObject());
        if (auto* berapaE = level.GetComponent<LevelBerapaE>())
            return TapReached(berapaE->option4Btn->gameObject());
        const auto moves = kAnswers.find(n);
        if (moves == kAnswers.end()) return false;
        for (const std::string& move : moves->second)
            if (!TapReached(h.Get(In(n, move)))) return false;
        return true;
    }

    bool TapReached(engine::GameObject& target) {
        const bool reached = h.Tap(PathOf(target));
        EXPECT_TRUE(reached) << PathOf(target) << " is covered";
        return reached;
    }

    /// Wins level n and moves on to the next, through the success panel unless the level
    /// skips it.
    void WinAndMoveOn(int n) {
        const bool skips = h.Get(LevelPath(n)).GetComponent<LevelSkip>() != nullptr;
        ASSERT_TRUE(TapIntendedAnswer(n))
            << "the walk reached level " << n << " \"" << LevelName(n)
            << "\", which is built now: add its intended answer to the walk";
        if (skips) return;
        // The longest win of the chapter counts ten letters first.
        ASSERT_TRUE(h.Until([this] { return h.IsActive(kView + "Win"); }, 7))
            << "level " << n << " showed no success panel";
        ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    }

    // The levels of their own class, won by taps on targets of their content in turn.
    const std::map<int, std::vector<std::string>> kAnswers = {
        {1, {"Play/Soal/Sembarang"}},
        {4, {"Play/NumberPad/7"}},
        {5, {"Play/NumberPad/9", "Play/Jawab"}},
        {15,
         {"Play/NumberPad/1", "Play/NumberPad/4", "Play/NumberPad/3", "Play/NumberPad/3",
          "Play/NumberPad/7", "Play/NumberPad/9", "Play/NumberPad/2", "Play/NumberPad/2"}},
        {18, {"LevelPalsu"}},
    };
};

TEST_F(ChapterOneWalk, WinsEveryBuiltLevelInTurnFromLevelOne) {
    StartAt(0);
    ASSERT_EQ(current(), 1);
    int n = 1;
    for (; n <= 20 && LevelRegistry::Game().Find(LevelName(n)); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(current(), n);
        ASSERT_TRUE(h.IsActive(LevelPath(n)));
        WinAndMoveOn(n);
        ASSERT_EQ(manager().health, 3) << "no answer of the walk may cost a life";
    }

    EXPECT_GT(n, 3) << "levels 1 to 3 are built and the walk passes them";
    EXPECT_EQ(current(), n) << "the walk stops on the first level not built yet";
    EXPECT_TRUE(h.IsActive(LevelPath(n)));
    EXPECT_FALSE(h.IsActive(LevelPath(n - 1)));
    EXPECT_FALSE(h.IsActive(kView + "Win"));
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
    EXPECT_EQ(Persistence::bantuan.Value(), 3) << "no hint was used";
    EXPECT_EQ(Persistence::babOpened.Value(), n > 20 ? 2 : 1);
}

} // namespace
} // namespace levels_test
