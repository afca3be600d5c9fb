// The scene "SudahDibuka": what a second program started on a data folder that another one
// already plays on shows instead of the game, before it closes. Its objects, by path:
//
//   Canvas                     engine::Canvas + the screen's closing
//     Background               the paper
//     SudahDibuka/Title        the name of the game
//     SudahDibuka/Face         the monkey that covers its eyes
//     SudahDibuka/Pesan        the game is open in another window
//     SudahDibuka/Saran        play on there; the progress is safe
//     SudahDibuka/Tutup        closes this window (so does the back key)
//
// It cannot know the language the player chose: that is kept in the folder it must not touch.
// So it says everything in both, Indonesian first, the English under it ("...En").

#include "AlreadyOpenScene.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/MenuFactory.h"
#include "game/scenes/UiFactory.h"

namespace Wobblewit::App {

namespace {

namespace Palette = Art::Palette;

/// The English lines under the Indonesian ones, a little softer.
constexpr base::Color kEnglishInk{110, 96, 104, 255};

/// Closes the window from its button or the back key.
class AlreadyOpenScreen : public engine::Behaviour {
  public:
    engine::Button* tutupBtn = nullptr;

  protected:
    void OnEnable() override {
        Bind(tutupBtn->onClick().Subscribe([] { engine::Application::Quit(); }));
    }
    void Update() override {
        if (engine::Input::backPressed()) engine::Application::Quit();
    }
};

void BuildAlreadyOpen(engine::Scene& scene) {
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& paper = Ui::Layer(canvas, "Background").AddComponent<engine::Image>();
    paper.sprite = Art::Background();
    paper.raycastTarget = false;

    auto& screen = Ui::Layer(canvas, kAlreadyOpenScene);
    // the name of the game and a face that would rather not look
    MenuUi::WobblyTitle(screen, "Title", "Wobblewit", {0, 590}, {1000, 260}, 200);
    MenuUi::WobblyEmoji(screen, "Face", "🙈", {0, 200}, 380);
    // what happened, and what to do
    const Ui::LabelStyle pesan{60, Palette::Ink, Art::BoldFont()};
    const Ui::LabelStyle saran{46};
    const Ui::LabelStyle english{42, kEnglishInk};
    Ui::Label(screen, "Pesan", "Wobblewit sudah dibuka di jendela lain.", {0, -40}, {940, 150},
              pesan);
    Ui::Label(screen, "PesanEn", "Wobblewit is already open in another window.", {0, -150},
              {940, 70}, english);
    Ui::Label(screen, "Saran", "Main terus di sana, ya. Progresmu aman di situ!", {0, -270},
              {900, 120}, saran);
    Ui::Label(screen, "SaranEn", "Keep playing there. Your progress is safe there!", {0, -375},
              {900, 70}, english);
    auto& tutup =
        Ui::Button(screen, "Tutup", "TUTUP · CLOSE", {0, -620}, {600, 150}, Palette::Orange);
    canvas.AddComponent<AlreadyOpenScreen>().tutupBtn = &tutup;
}

[[maybe_unused]] const bool registered =
    engine::SceneRegistry::Register(kAlreadyOpenScene, BuildAlreadyOpen);

} // namespace

} // namespace Wobblewit::App
