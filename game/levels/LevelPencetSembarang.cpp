#include "LevelPencetSembarang.h"

#include "LevelRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/scenes/LevelFactory.h"

namespace Wobblewit {

void LevelPencetSembarang::OnEnable() {
    Bind(sembarangBtn->onClick().Subscribe([this] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("Bubble");
        Win(false, false);
    }));
    // A miss is answered by the loss alone: its "False" is the only sound.
    Bind(allBtn->onClick().Subscribe([this] { Lose(); }));
}

namespace {

void BuildPencetSembarang(engine::GameObject& level) {
    auto& sembarang = level.AddComponent<LevelPencetSembarang>();

    // the catch-all, under everything else, takes every tap that misses the word
    {
        engine::Image& all = Ui::Cover(level, "All", engine::Color::Clear());
        sembarang.allBtn = &all.gameObject().AddComponent<engine::Button>();
    }

    engine::GameObject& area = LevelUi::PlayArea(level);

    // the question, whose second word is the answer
    {
        LevelUi::Question(area, "level pertama nih\ngampang kok", LevelUi::kQuestionY, 64);
        const std::vector<engine::Button*> words = LevelUi::Sentence(
            area, "Soal", {{"pencet"}, {"sembarang", true, "Sembarang"}, {"aja!"}}, 230, 110);
        sembarang.sembarangBtn = words.front();
    }

    // things that beg to be pressed; they are only pictures, so the catch-all gets their taps
    LevelUi::PictureRow(area, {"🍎", "🐱", "⚽", "🎈"}, -200, 220);
}

} // namespace

REGISTER_LEVEL("Pencet Sembarang", BuildPencetSembarang);

} // namespace Wobblewit
