#include "LevelJanganKedip.h"

#include "engine/Engine.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/NumberPadLayout.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"
#include "game/progression/WaitManager.h"

namespace Wobblewit {

namespace {

constexpr int kCountFrom = 14;
constexpr float kTick = 1.0f;
constexpr float kFlash = 0.1f;

// The second of the count, from its start, at which a run's sum flashes.
int FlashSecond(int randNum) {
    switch (randNum) {
    case 0:
        return 8; // at "6"
    case 2:
        return 10; // at "4"
    default:
        return 12; // at "2"
    }
}

void StopCount() {
    if (WaitManager* waits = WaitManager::Instance()) waits->StopWait();
}

} // namespace

LevelJanganKedip::LevelJanganKedip(std::string acceptedKey, bool countsWithoutLives)
    : acceptedKey_(std::move(acceptedKey)), countsWithoutLives_(countsWithoutLives) {}

void LevelJanganKedip::OnEnable() {
    if (questionGmb) questionGmb->SetActive(false);
    if (answerGmb) answerGmb->SetActive(false);
    StopCount(); // whatever was pending, from this level or another
    CountCor();
}

// Any key but the result is wrong, backspace too; the key counts at any moment of the count.
void LevelJanganKedip::Keyboard(const std::string& n) {
    Level::Keyboard(n);
    if (n == acceptedKey_) {
        Win(false, false);
        StopCount();
        return;
    }
    Lose();
    StopCount();
    const LevelManager* levels = LevelManager::Instance();
    if (countsWithoutLives_ || (levels && levels->health >= 1)) CountCor();
}

// A new run replaces the pending step of the one before on the single wait timer.
void LevelJanganKedip::CountCor() {
    auto run = std::make_shared<const Run>(Run{engine::Random::Range(0, 3)});
    if (countTxt) countTxt->text = std::to_string(kCountFrom);
    WaitThen(kTick, [this, run] { Step(run, 1); });
}

void LevelJanganKedip::Step(std::shared_ptr<const Run> run, int second) {
    if (countTxt) countTxt->text = std::to_string(kCountFrom - second);
    if (second == FlashSecond(run->randNum)) ShowQuestion();
    if (second < kCountFrom) WaitThen(kTick, [this, run, second] { Step(run, second + 1); });
}

void LevelJanganKedip::ShowQuestion() {
    StartSequence(ShowQuestionCor());
}

engine::Sequence LevelJanganKedip::ShowQuestionCor() {
    if (questionGmb) questionGmb->SetActive(true);
    co_await engine::Seconds(kFlash);
    if (questionGmb) questionGmb->SetActive(false);
}

namespace {
constexpr base::Vec2 kCountAt{0, 250};
/// A little above the usual line, so that the count stands clear of the question's letters.
constexpr float kQuestionY = 530;
} // namespace

void BuildCountdownScreen(engine::GameObject& level, LevelJanganKedip& kedip,
                          const CountdownTexts& texts) {
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say(texts.question), kQuestionY);

    // the count, and the sum that flashes over it
    {
        engine::GameObject& count =
            Ui::Badge(area, "Hitung", "14", kCountAt, 300, Art::Palette::Blue);
        kedip.countTxt = count.Find("Text")->GetComponent<engine::Text>();
    }
    {
        engine::GameObject& sum =
            Ui::Panel(area, "Soal", kCountAt, {720, 260}, Art::Palette::Yellow);
        Ui::Label(sum, "Isi", std::string(texts.sum), {0, 0}, {680, 220}, {140});
        kedip.questionGmb = &sum;
        kedip.answerGmb =
            &Ui::Label(area, "Jawaban", std::string(texts.solved), kCountAt, {680, 220}, {140})
                 .gameObject();
    }

    PadUi::NumberPad(area, false);
}

namespace {

void BuildJanganKedip(engine::GameObject& level) {
    BuildCountdownScreen(
        level, level.AddComponent<LevelJanganKedip>(),
        {{"jangan kedip!\njawab soal yang muncul", "don't blink!\nanswer the sum that pops up"},
         "4 + 3 = ?",
         "4 + 3 = 7"});
}

} // namespace

REGISTER_LEVEL("Jangan Kedip", BuildJanganKedip);

} // namespace Wobblewit
