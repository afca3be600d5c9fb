#include "LevelPencetSembarang.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

namespace Wobblewit {

void LevelPencetSembarang::OnEnable() {
    OnTap(sembarangBtn, "sembarangBtn", [this] { Win(false, false); });
    // A miss is answered by the loss alone: its "False" is the only sound.
    OnSilentTap(allBtn, "allBtn", [this] { Lose(); });
}

namespace {

// The answer gets a rim of finger room, so that a tap on its edge still counts.
void GiveFingerRoom(engine::Button& answer) {
    answer.transform().sizeDelta = answer.transform().sizeDelta + base::Vec2{60, 40};
}

void BuildPencetSembarang(engine::GameObject& level) {
    auto& sembarang = level.AddComponent<LevelPencetSembarang>();

    // the catch-all, under everything else, takes every tap that misses the word
    {
        engine::Image& all = Ui::Cover(level, "All", base::Color::Clear());
        sembarang.allBtn = &all.gameObject().AddComponent<engine::Button>();
    }

    engine::GameObject& area = LevelUi::PlayArea(level);

    // the question, whose second word is the answer
    {
        LevelUi::Question(area, Say({"level pertama nih\ngampang kok", "first level\neasy peasy"}));
        const std::vector<engine::Button*> words =
            LevelUi::Sentence(area, "Soal",
                              {{Say({"pencet", "press"}), false, "pencet"},
                               {Say({"sembarang", "anything"}), true, "Sembarang"},
                               {Say({"aja!", "now!"}), false, "aja!"}},
                              250, 100);
        sembarang.sembarangBtn = words.front();
        GiveFingerRoom(*sembarang.sembarangBtn);
    }

    // things that beg to be pressed; they are only pictures, so the catch-all gets their taps
    LevelUi::PictureRow(area, {"🍎", "🐱", "⚽", "🎈"}, -230, 220);
}

} // namespace

REGISTER_LEVEL("Pencet Sembarang", BuildPencetSembarang);

} // namespace Wobblewit
