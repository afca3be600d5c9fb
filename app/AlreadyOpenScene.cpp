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

#include "AlreadyOpenScene.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/MenuFactory.h"
#include "game/scenes/UiFactory.h"

namespace Wobblewit::App {

namespace {

namespace Palette = Art::Palette;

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
    Ui::Label(screen, "Pesan", "Wobblewit sudah dibuka di jendela lain.", {0, -110}, {940, 160},
              {66, Palette::Ink, Art::BoldFont()});
    Ui::Label(screen, "Saran", "Main terus di sana, ya. Progresmu aman di situ!", {0, -290},
              {900, 150}, {52});
    auto& tutup = Ui::Button(screen, "Tutup", "TUTUP", {0, -600}, {420, 150}, Palette::Orange);
    canvas.AddComponent<AlreadyOpenScreen>().tutupBtn = &tutup;
}

[[maybe_unused]] const bool registered =
    engine::SceneRegistry::Register(kAlreadyOpenScene, BuildAlreadyOpen);

} // namespace

} // namespace Wobblewit::App
