#include "LevelSoalCeritaAmir.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/Characters.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"
#include "game/progression/WaitManager.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>

namespace Wobblewit {

namespace {

constexpr base::Color kGrey{50, 50, 50, 255};
constexpr base::Color kRed{255, 0, 0, 255};
constexpr base::Color kWhite{255, 255, 255, 255};

struct ClockStep {
    const char* text;
    std::optional<base::Color> color; ///< unchanged when empty
    float next;                       ///< seconds of play until the following step
};

// One second a step, then the last five seconds blink: red half a second, white half a second.
constexpr std::array<ClockStep, 15> kClock{{
    {"00:09", {}, 1},
    {"00:08", {}, 1},
    {"00:07", {}, 1},
    {"00:06", {}, 1},
    {"00:05", {}, 1},
    {"00:04", kRed, 0.5f},
    {"00:04", kWhite, 0.5f},
    {"00:03", kRed, 0.5f},
    {"00:03", kWhite, 0.5f},
    {"00:02", kRed, 0.5f},
    {"00:02", kWhite, 0.5f},
    {"00:01", kRed, 0.5f},
    {"00:01", kWhite, 0.5f},
    {"00:00", kRed, 0.5f},
    {"00:00", kWhite, 0.5f},
}};

} // namespace

void LevelSoalCeritaAmir::OnEnable() {
    if (timeTxt) timeTxt->color = kGrey;
    for (auto [option, field] : {std::pair{option1Btn, "option1Btn"},
                                 {option2Btn, "option2Btn"},
                                 {option3Btn, "option3Btn"},
                                 {option4Btn, "option4Btn"}})
        OnSilentTap(option, field, [this] { AnswerWrong(); });
    TimeCor();
}

void LevelSoalCeritaAmir::TimeCor() {
    if (timeTxt) timeTxt->text = "00:10";
    WaitThen(1, [this] { Tick(0); });
}

void LevelSoalCeritaAmir::Tick(std::size_t step) {
    if (step >= kClock.size()) {
        Win(false, false);
        return;
    }
    const ClockStep& shown = kClock[step];
    if (timeTxt) {
        timeTxt->text = shown.text;
        if (shown.color) timeTxt->color = *shown.color;
    }
    WaitThen(shown.next, [this, step] { Tick(step + 1); });
}

// A wrong answer leaves the clock running; only the last life stops it, so no win follows.
void LevelSoalCeritaAmir::AnswerWrong() {
    Lose();
    LevelManager* levels = LevelManager::Instance();
    if (levels && levels->health <= 0)
        if (WaitManager* waits = WaitManager::Instance()) waits->StopWait();
}

namespace {

constexpr float kClockY = 575;
constexpr float kStoryY = 330;
constexpr float kStoryFontSize = 58;
constexpr float kStoryHeight = 300; ///< the question's box
constexpr float kOptionsY = -380;   ///< lower than usual, to leave the pictures room

// The clock: an alarm clock beside the time, on a card that every colour of the time reads on.
engine::Text& Clock(engine::GameObject& area) {
    engine::GameObject& card = Ui::Panel(area, "Jam", {0, kClockY}, {400, 130}, Art::Palette::Blue);
    Ui::Emoji(card, "Weker", "⏰", {-120, 0}, 90);
    Ui::LabelStyle style;
    style.fontSize = 84;
    style.font = Art::BoldFont();
    style.color = kGrey;
    return Ui::Label(card, "Waktu", "00:10", {50, 0}, {250, 120}, style);
}

// Amir, his apples and his friend Joko, each with a name card, as the story tells.
void StoryPictures(engine::GameObject& pictures) {
    for (auto [name, glyph, x] :
         {std::tuple{"Amir", Characters::kAmir, -330.f}, {"Joko", Characters::kJoko, 330.f}}) {
        Ui::WobbleEmoji(Ui::Emoji(pictures, name, glyph, {x, 40}, 200), glyph);
        Characters::NameCard(pictures, std::string("Nama") + name, name, {x, -105}, 76);
    }
    LevelUi::PictureRow(pictures, {"🍎", "🍎", "🍎"}, 10, 110);
}

void BuildSoalCeritaAmir(engine::GameObject& level) {
    auto& amir = level.AddComponent<LevelSoalCeritaAmir>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    amir.timeTxt = &Clock(area);
    LevelUi::Question(area,
                      Say({"amir punya 10 apel.\ndia kasih 3 ke temennya, joko.\n"
                           "terus joko balikin 1.\nberapa apel amir sekarang?",
                           "amir has 10 apples.\nhe gives 3 to his friend, joko.\n"
                           "then joko gives 1 back.\nhow many does amir have now?"}),
                      kStoryY, kStoryFontSize);
    // the pictures between the story and the answers
    {
        const float top = kStoryY - kStoryHeight / 2, bottom = LevelUi::OptionsTop(4, kOptionsY);
        StoryPictures(Ui::Node(area, "Gambar", {0, (top + bottom) / 2}, {1000, top - bottom}));
    }

    // the answers: eight, the sum, is not among them
    {
        const auto options = LevelUi::Options(area, {"6", "7", "9", "12"}, kOptionsY);
        amir.option1Btn = options[0];
        amir.option2Btn = options[1];
        amir.option3Btn = options[2];
        amir.option4Btn = options[3];
    }
}

} // namespace

REGISTER_LEVEL("Soal Cerita Amir", BuildSoalCeritaAmir);

} // namespace Wobblewit
