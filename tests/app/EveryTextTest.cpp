// Every text of the game in both languages: an English run shows no text left in Indonesian,
// and every text drawn in English keeps inside its box at a phone's and a tall phone's size,
// measured with the game's own fonts as the renderer paints them.

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/content/LaunchSettings.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/Persistence.h"
#include "game/scenes/UiFactory.h"
#include "platform/sdl/FontKit.h"
#include "platform/sdl/QuadFrame.h"
#include "platform/sdl/TextPainter.h"
#include "support/FreshLaunch.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Wobblewit;
using harness::GameHarness;
namespace sdl = platform::sdl;

// ---- the screens --------------------------------------------------------------------------

const std::string kView = "Canvas/UIView/";

/// A screen of the game as a player reaches it.
struct Screen {
    std::string name;
    std::function<void(GameHarness&)> open;
};

void StartLevel(GameHarness& h, int level) {
    LaunchSettings::startLevel = level;
    h.Load("Main");
    h.Seconds(1);
}

void OpenMenu(GameHarness& h, const std::string& button, const std::string& screen) {
    h.Load("Menu");
    h.Seconds(0.5);
    if (!button.empty()) {
        EXPECT_TRUE(h.Tap("Canvas/MenuUtama/" + button));
    }
    h.Seconds(0.6);
    EXPECT_TRUE(h.IsActive(screen)) << screen << " did not open";
}

/// Taps the button of the game screen, and the panel it opens is up.
void OpenPanel(GameHarness& h, const std::string& button, const std::string& panel) {
    EXPECT_TRUE(h.Tap(kView + button));
    EXPECT_TRUE(h.Until([&] { return h.IsActive(kView + panel); }, 3)) << panel << " did not open";
    h.Seconds(0.6);
}

std::vector<Screen> Screens() {
    std::vector<Screen> screens;
    for (int level = 1; level <= kPlayableLevelCount; ++level)
        screens.push_back({"Level" + std::string(level < 10 ? "0" : "") + std::to_string(level),
                           [level](GameHarness& h) { StartLevel(h, level); }});
    const std::string asep = "Canvas/Levels/Asep Cari Masalah/Play/";
    screens.push_back({"HintPanel", [](GameHarness& h) {
                           h.platform().storage.values[Persistence::bantuanKey] = 3;
                           h.platform().system.keyboard = true;
                           StartLevel(h, 31); // the longest hint, with its computer key
                           OpenPanel(h, "BottomBar/BantuanButton", "Bantuan");
                       }});
    screens.push_back({"PausePanel", [](GameHarness& h) {
                           h.platform().system.keyboard = true;
                           StartLevel(h, 2);
                           OpenPanel(h, "TopBar/PauseButton", "Pause");
                       }});
    screens.push_back({"SuccessPanel", [asep](GameHarness& h) {
                           StartLevel(h, 2);
                           EXPECT_TRUE(h.Tap(asep + "Option2"));
                           EXPECT_TRUE(h.Until([&] { return h.IsActive(kView + "Win"); }, 3));
                           h.Seconds(0.6);
                       }});
    screens.push_back({"LosePanel", [asep](GameHarness& h) {
                           StartLevel(h, 2);
                           for (int miss = 0; miss < 3; ++miss) {
                               EXPECT_TRUE(h.Tap(asep + "Option1"));
                               h.Seconds(1);
                           }
                           EXPECT_TRUE(h.Until([&] { return h.IsActive(kView + "Lose"); }, 3));
                           h.Seconds(0.6);
                       }});
    screens.push_back({"MainMenu", [](GameHarness& h) { OpenMenu(h, "", "Canvas/MenuUtama"); }});
    screens.push_back(
        {"ChapterMenu", [](GameHarness& h) { OpenMenu(h, "Mainkan", "Canvas/PilihBab"); }});
    screens.push_back(
        {"ChannelMenu", [](GameHarness& h) { OpenMenu(h, "Youtube", "Canvas/ChannelYoutube"); }});
    screens.push_back(
        {"CreditMenu", [](GameHarness& h) { OpenMenu(h, "Credit", "Canvas/Credit"); }});
    return screens;
}

// ---- measuring a drawn text ---------------------------------------------------------------

/// -1 first, 0 middle, 1 last: where a text's block sits across and down its box.
int Across(platform::TextAlign a) {
    using A = platform::TextAlign;
    if (a == A::TopLeft || a == A::Left || a == A::BottomLeft) return -1;
    if (a == A::TopRight || a == A::Right || a == A::BottomRight) return 1;
    return 0;
}
int Down(platform::TextAlign a) {
    using A = platform::TextAlign;
    if (a == A::TopLeft || a == A::Top || a == A::TopRight) return -1;
    if (a == A::BottomLeft || a == A::Bottom || a == A::BottomRight) return 1;
    return 0;
}

/// The rows and columns of a picture that hold ink.
struct Ink {
    int left = 0, right = -1, top = 0, bottom = -1;
    bool empty() const { return right < left; }
};

Ink InkOf(const sdl::Pixels& px) {
    Ink ink{px.width, -1, px.height, -1};
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if ((px.argb[static_cast<size_t>(y) * px.width + x] >> 24) > 40) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

/// Measures drawn texts as the renderer paints them: laid out at its whole pixel size,
/// wrapped at the box's width, then scaled to the size asked for.
class TextRuler {
  public:
    TextRuler()
        : fonts_(assets_, [this](const std::string& line) { log.push_back(line); }),
          painter_(fonts_) {}

    /// What is wrong with the text in its box; "" when it keeps inside.
    std::string Problem(const platform::TextCommand& cmd, float screenHeight) {
        const sdl::QuadFrame frame(cmd.corners, screenHeight);
        const int size = std::clamp(static_cast<int>(std::lround(cmd.pixelSize)), 1, 512);
        const float toScreen = cmd.pixelSize / static_cast<float>(size);
        const float squash = std::isfinite(cmd.squash) ? std::clamp(cmd.squash, 0.01f, 100.f) : 1.f;
        const float wrap = cmd.wrap ? std::max(1.f, frame.width() / squash / toScreen) : 0.f;
        // A word wider than the whole line is broken between its letters.
        if (cmd.wrap)
            for (const std::string& word : WordsOf(cmd.text)) {
                const sdl::Pixels alone = painter_.Paint(word, Style(cmd, size, 0));
                if (InkOf(alone).right - InkOf(alone).left > wrap)
                    return "the word \"" + word + "\" is wider than its box and is broken";
            }
        const sdl::Pixels block = painter_.Paint(cmd.text, Style(cmd, size, wrap));
        const Ink ink = InkOf(block);
        if (ink.empty()) return {};
        const float w = static_cast<float>(block.width) * toScreen * squash;
        const float h = static_cast<float>(block.height) * toScreen;
        const float x = (frame.width() - w) * static_cast<float>(Across(cmd.align) + 1) / 2;
        const float y = (frame.height() - h) * static_cast<float>(Down(cmd.align) + 1) / 2;
        // A letter's tail or a wobble may reach a little past its box; a line may not.
        const float slack = 0.2f * cmd.pixelSize;
        const float inkLeft = x + static_cast<float>(ink.left) * toScreen * squash;
        const float inkRight = x + static_cast<float>(ink.right + 1) * toScreen * squash;
        const float inkTop = y + static_cast<float>(ink.top) * toScreen;
        const float inkBottom = y + static_cast<float>(ink.bottom + 1) * toScreen;
        std::ostringstream out;
        if (inkLeft < -slack || inkRight > frame.width() + slack)
            out << "is " << std::lround(inkRight - inkLeft) << " px wide in a box of "
                << std::lround(frame.width());
        if (inkTop < -slack || inkBottom > frame.height() + slack)
            out << (out.tellp() > 0 ? ", and " : "") << "is " << std::lround(inkBottom - inkTop)
                << " px high in a box of " << std::lround(frame.height());
        return out.str();
    }

    std::vector<std::string> log;

  private:
    static sdl::TextStyle Style(const platform::TextCommand& cmd, int size, float wrap) {
        return {cmd.font.key, size, wrap, Across(cmd.align), {255, 255, 255, 255}};
    }

    const sdl::AssetLocator assets_;
    sdl::FontKit fonts_;
    sdl::TextPainter painter_;
};

// ---- the tests ----------------------------------------------------------------------------

struct Size {
    const char* name;
    base::Vec2 pixels;
};
const Size kSizes[] = {{"540x960", {540, 960}}, {"1080x2400", {1080, 2400}}};

using ScreenAtSize = std::tuple<size_t, size_t>;

class EveryEnglishText : public harness::FreshLaunchTest,
                         public ::testing::WithParamInterface<ScreenAtSize> {};

TEST_P(EveryEnglishText, KeepsInsideItsBox) {
    const auto [screenIndex, sizeIndex] = GetParam();
    const Screen screen = Screens()[screenIndex];
    const Size size = kSizes[sizeIndex];
    GameHarness h(size.pixels);
    Persistence::UseLanguageForRun(Language::English);
    screen.open(h);
    h.Frames(2);
    TextRuler ruler;
    const auto& texts = h.platform().renderer.lastTexts;
    ASSERT_FALSE(texts.empty()) << screen.name << " drew no text";
    for (const platform::TextCommand& cmd : texts) {
        const std::string problem = ruler.Problem(cmd, size.pixels.y);
        EXPECT_EQ(problem, "") << screen.name << " at " << size.name << ": \"" << cmd.text << "\" "
                               << problem;
    }
    EXPECT_TRUE(ruler.log.empty()) << ruler.log.front();
}

// The ruler itself: a label longer than its box is seen, in width, in height and by a word
// broken, and one that fits passes.
TEST(EveryText, TheRulerSeesALabelPastItsBox) {
    struct Case {
        const char* text;
        base::Vec2 box;
        bool fits;
    } cases[] = {
        {"next", {400, 120}, true},
        {"a label far too long for its box", {400, 120}, false},
        {"one\ntwo\nthree\nfour", {400, 120}, false},
        {"unbelievably", {200, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameHarness h({540, 960});
        h.Build([&](engine::Scene& scene) {
            auto& canvas = scene.CreateRoot("Canvas");
            canvas.AddComponent<engine::Canvas>();
            Ui::Label(canvas, "Label", c.text, {0, 0}, c.box);
        });
        h.Frames(2);
        const auto& texts = h.platform().renderer.lastTexts;
        ASSERT_EQ(texts.size(), 1u);
        TextRuler ruler;
        EXPECT_EQ(ruler.Problem(texts.front(), 960).empty(), c.fits)
            << ruler.Problem(texts.front(), 960);
    }
}

// ---- no text left in Indonesian -----------------------------------------------------------

/// Words that read the same in both languages: the names of people and games, the English
/// words Indonesian players use as they are, and the look-alikes of "blank" on level 22's card.
const std::set<std::string> kSameInBoth{
    "asep",      "joko",     "amir",      "keny",      "tigor",     "bang",     "quell",
    "dunmere",   "gorvish",  "brindle",   "vesk",      "wobblewit", "dovetide", "fernhollow",
    "plumcrest", "level",    "menu",      "ok",        "id",        "en",       "wik",
    "youtube",   "facebook", "instagram", "download",  "online",    "user",     "password",
    "loading",   "back",     "pink",      "september", "hair",      "dryer",    "bzz",
    "blank",     "bank",     "blenk",     "plank",     "black",     "blang",    "balnk"};

/// The words of a text a reader would call Indonesian or English: runs of two letters or more
/// not on the list above.
std::vector<std::string> LanguageWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (word.size() >= 2 && !kSameInBoth.count(word)) words.push_back(word);
        word.clear();
    }
    return words;
}

void CollectTexts(const engine::GameObject& object, const std::string& path,
                  std::map<std::string, std::string>& texts) {
    if (const auto* text = object.GetComponent<engine::Text>()) texts[path] = text->text;
    for (const auto& child : object.children())
        CollectTexts(*child, path + "/" + child->name(), texts);
}

/// Every text of a scene, shown or not yet, by its object's path.
std::map<std::string, std::string> TextsOfScene(const std::string& scene, Language language) {
    Persistence::ResetForTests();
    Persistence::UseLanguageForRun(language);
    LaunchSettings::startLevel = 1;
    GameHarness h({540, 960});
    h.Load(scene);
    h.Frames(2);
    std::map<std::string, std::string> texts;
    for (const auto& root : h.scene().root().children())
        CollectTexts(*root, root->name(), texts);
    return texts;
}

class EveryTextOf : public harness::FreshLaunchTest,
                    public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryTextOf, HasItsEnglishFormInAnEnglishRun) {
    const auto indonesian = TextsOfScene(GetParam(), Language::Indonesian);
    const auto english = TextsOfScene(GetParam(), Language::English);
    ASSERT_GT(english.size(), 10u);
    int said = 0;
    for (const auto& [path, text] : english) {
        const auto same = indonesian.find(path);
        if (same == indonesian.end() || LanguageWords(text).empty()) continue;
        ++said;
        EXPECT_NE(same->second, text) << path << " says \"" << text << "\" in both languages";
    }
    EXPECT_GT(said, 10) << "too few texts with words to compare";
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryTextOf, ::testing::Values("Menu", "Main"),
                         [](const auto& row) { return std::string(row.param); });

std::string ScreenAtSizeName(const ::testing::TestParamInfo<ScreenAtSize>& row) {
    return Screens()[std::get<0>(row.param)].name + "At" +
           std::string(kSizes[std::get<1>(row.param)].name);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryEnglishText,
                         ::testing::Combine(::testing::Range<size_t>(0, Screens().size()),
                                            ::testing::Range<size_t>(0, std::size(kSizes))),
                         ScreenAtSizeName);

} // namespace
