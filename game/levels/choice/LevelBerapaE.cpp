#include "LevelBerapaE.h"

#include "game/gamescreen/UIPresenters.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"

#include <sstream>
#include <string>

namespace Wobblewit {

namespace {

constexpr int kLettersShown = 10;
constexpr float kLetterStep = 0.5f;

} // namespace

void LevelBerapaE::OnEnable() {
    isRight = false;
    for (auto [wrong, field] : {std::pair{option1Btn, "option1Btn"},
                                {option2Btn, "option2Btn"},
                                {option3Btn, "option3Btn"}})
        OnTap(wrong, field, [this] {
            if (!isRight) Lose();
        });
    OnTap(option4Btn, "option4Btn", [this] {
        if (!isRight) AnswerRight();
    });
    for (engine::GameObject* letter : hurufE)
        letter->SetActive(false);
}

// The cover goes up at once so that nothing is tapped while the letters are counted.
void LevelBerapaE::AnswerRight() {
    isRight = true;
    if (UIPresenters* presenters = UIPresenters::Instance()) presenters->ShowWinDelayEarlier();
    if (LevelManager* levels = LevelManager::Instance()) levels->isAbleBack = false;
    StartSequence(ShowHurufCor());
}

engine::Sequence LevelBerapaE::ShowHurufCor() {
    co_await engine::Seconds(kLetterStep);
    for (int i = 0; i < kLettersShown; ++i) {
        PlayBubble();
        if (static_cast<std::size_t>(i) < hurufE.size())
            hurufE[static_cast<std::size_t>(i)]->SetActive(true);
        co_await engine::Seconds(kLetterStep);
    }
    Win(true, false);
}

namespace {

// The question by lines, with ten letters e in it in either language; the hasty reader
// misses the capital E the question asks about.
constexpr Said kQuestionLines[] = {
    {"seberapa teliti kamu?", "how careful are you?"},
    {"coba tebak, berapa huruf E", "guess how many letter E's"},
    {"di tulisan ini? pelan-pelan aja,", "are in this text? take it slow,"},
    {"jangan sampe keliru.", "don't get it wrong."},
};
constexpr float kFirstLineY = 520;
constexpr float kLineStep = 100;
constexpr float kFontSize = 64;
constexpr base::Vec2 kCountPosition{0, 30};
constexpr base::Color kHighlighter{255, 214, 102, 220};

// The words of each line of the question as it is said, for the marks to find its letters.
std::vector<std::vector<LevelUi::Word>> QuestionWords() {
    std::vector<std::vector<LevelUi::Word>> lines;
    for (const Said& line : kQuestionLines) {
        std::istringstream words(Say(line));
        lines.emplace_back();
        for (std::string word; words >> word;)
            lines.back().push_back({word});
    }
    return lines;
}

// One letter's mark: a stroke of highlighter behind the letter, and the running count, each
// new count badge drawn over the one before.
engine::GameObject& LetterMark(engine::GameObject& marks, int number, base::Vec2 at) {
    engine::GameObject& mark = Ui::Node(marks, "E" + std::to_string(number), {0, 0}, {0, 0});
    Ui::Picture(mark, "Sorot", platform::Sprite{}, at, {kFontSize * 0.62f, kFontSize * 0.8f},
                kHighlighter);
    Ui::Badge(mark, "Hitung", std::to_string(number), kCountPosition, 200, Art::Palette::Red);
    return mark;
}

void BuildBerapaE(engine::GameObject& level) {
    auto& berapa = level.AddComponent<LevelBerapaE>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    const auto questionLines = QuestionWords();

    // the marks first, so that they are drawn behind the words and over the thinking face
    {
        Ui::Emoji(area, "Mikir", "🤔", kCountPosition, 200);
        engine::GameObject& marks = Ui::Layer(area, "HurufE");
        float y = kFirstLineY;
        for (const auto& line : questionLines) {
            for (float x : LevelUi::SentenceLetterXs(line, kFontSize, "eE"))
                berapa.hurufE.push_back(
                    &LetterMark(marks, static_cast<int>(berapa.hurufE.size()) + 1, {x, y}));
            y -= kLineStep;
        }
    }

    // the question, word by word so that the marks can find its letters
    {
        float y = kFirstLineY;
        int n = 0;
        for (const auto& line : questionLines) {
            LevelUi::Sentence(area, "Baris" + std::to_string(++n), line, y, kFontSize);
            y -= kLineStep;
        }
    }

    // the counts, the right one last
    {
        const auto options = LevelUi::Options(area, {"1", "8", "9", "10"});
        berapa.option1Btn = options[0];
        berapa.option2Btn = options[1];
        berapa.option3Btn = options[2];
        berapa.option4Btn = options[3];
    }
}

} // namespace

REGISTER_LEVEL("Berapa E", BuildBerapaE);

} // namespace Wobblewit
