// The scene "KitSample": one screen that shows the art and sound kit at work, the place to
// look when a picture, a font or a sound seems off. Its objects, by path:
//
//   Canvas                  engine::Canvas
//     Background            the paper
//     Title, Subtitle       the main font
//     Emoji/<n>             a row of emoji, each cycling through its three drawings
//     Panel                 a drawn panel with the other shapes, the wobble fonts and
//                           wrapped text with an emoji in it
//     Tekan                 a button that shrinks while pressed and counts taps
//     Count                 how often it was tapped
//   Sound                   the tap sounds and the music

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/content/Art.h"
#include "game/content/Sounds.h"
#include "game/progression/Persistence.h"
#include "game/progression/Say.h"
#include "game/scenes/UiFactory.h"

#include <array>

namespace Wobblewit::App {

namespace {

using base::Vec2;
namespace Palette = Art::Palette;

/// Counts the taps on the sample button, with a tap sound for each.
class KitSampleCounter : public engine::Behaviour {
  public:
    engine::Button* button = nullptr;
    engine::Text* countTxt = nullptr;
    engine::AudioSource* sound = nullptr;

  protected:
    void OnEnable() override {
        Bind(button->onClick().Subscribe([this] {
            ++taps_;
            countTxt->text =
                Filled(Say({"Ditekan {} kali 👍", "Taps so far: {} 👍"}), std::to_string(taps_));
            sound->PlayOneShot(Sounds::Bubble(engine::Random::Range(1, 7)));
        }));
    }

  private:
    int taps_ = 0;
};

void BuildEmojiRow(engine::GameObject& canvas) {
    static constexpr std::array<const char*, 6> glyphs{"🍌", "🐱", "🚗", "☕", "💣", "🐔"};
    auto& row = Ui::Node(canvas, "Emoji", {0, 470}, {1000, 170});
    for (size_t i = 0; i < glyphs.size(); ++i)
        Ui::WobbleEmoji(Ui::Emoji(row, std::to_string(i + 1), glyphs[i],
                                  {-400.f + 160.f * static_cast<float>(i), 0}, 140),
                        glyphs[i]);
}

void BuildShapes(engine::GameObject& panel) {
    // The shapes of the kit, each in a colour of the palette.
    using Art::Shape;
    struct Sample {
        Shape shape;
        base::Color color;
        Vec2 size;
    };
    const std::array<Sample, 6> samples{{{Shape::Circle, Palette::Blue, {110, 110}},
                                         {Shape::Star, Palette::Orange, {125, 125}},
                                         {Shape::Bubble, Palette::Pink, {130, 110}},
                                         {Shape::Ribbon, Palette::Red, {140, 76}},
                                         {Shape::Plain, Palette::Green, {100, 100}},
                                         {Shape::Bar, Palette::Purple, {130, 46}}}};
    for (size_t i = 0; i < samples.size(); ++i)
        Ui::Picture(panel, "Shape" + std::to_string(i + 1), Art::ShapeSprite(samples[i].shape),
                    {-375.f + 150.f * static_cast<float>(i), 150}, samples[i].size,
                    samples[i].color);
}

void BuildPanel(engine::GameObject& canvas) {
    auto& panel = Ui::Panel(canvas, "Panel", {0, 20}, {960, 660}, Palette::Yellow);
    Ui::Label(panel, "Heading", Say({"Panel bergaris tangan ✏️", "A hand-drawn panel ✏️"}),
              {0, 260}, {880, 90}, {60, Palette::Ink, Art::BoldFont()});
    BuildShapes(panel);
    auto& wobble =
        Ui::Label(panel, "Wobble", Say({"Huruf yang bergoyang!", "Letters that wobble!"}), {0, 20},
                  {880, 100}, {72});
    Ui::WobbleFonts(wobble);
    for (int n = 1; n <= 3; ++n)
        Ui::Label(panel, "Face" + std::to_string(n),
                  Filled(Say({"goyang {}", "wobble {}"}), std::to_string(n)),
                  {-290.f + 290.f * static_cast<float>(n - 1), -70}, {280, 70},
                  {48, Palette::Ink, Art::WobbleFont(n)});
    Ui::Label(panel, "Wrapped",
              Say({"Teks panjang dengan emoji 🍌 di tengahnya dibungkus rapi di dalam kotaknya, "
                   "baris demi baris.",
                   "A long text with an emoji 🍌 in the middle, wrapped neatly inside its box, "
                   "line by line."}),
              {0, -210}, {860, 170}, {44, Palette::Ink, Art::MainFont()});
}

void BuildKitSample(engine::Scene& scene) {
    Persistence::LoadLanguage(); // the sample's texts are built in it
    auto& soundGmb = scene.CreateRoot("Sound");
    auto& sound = soundGmb.AddComponent<engine::AudioSource>();
    auto& music = soundGmb.AddChild("Music").AddComponent<engine::AudioSource>();
    music.clip = Sounds::Clip("music_menu");
    music.loop = true;
    music.playOnAwake = true;

    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& paper = Ui::Layer(canvas, "Background").AddComponent<engine::Image>();
    paper.sprite = Art::Background();
    paper.color = Palette::Paper;
    paper.raycastTarget = false;

    Ui::Label(canvas, "Title", "Wobblewit", {0, 770}, {1000, 170},
              {130, Palette::Ink, Art::MainFont()});
    Ui::Label(canvas, "Subtitle",
              Say({"Kit gambar, huruf dan suara 🎨🔊", "Pictures, letters and sounds 🎨🔊"}), {0, 640},
              {1000, 80}, {54, Palette::Ink});
    BuildEmojiRow(canvas);
    BuildPanel(canvas);

    auto& button = Ui::Button(canvas, "Tekan", Say({"Tekan aku!", "Tap me!"}), {0, -520},
                              {560, 170}, Palette::Green);
    auto& count = Ui::Label(canvas, "Count", Say({"Belum ditekan", "Not tapped yet"}), {0, -680},
                            {900, 80}, {52});
    auto& counter = canvas.AddComponent<KitSampleCounter>();
    counter.button = &button;
    counter.countTxt = &count;
    counter.sound = &sound;
}

[[maybe_unused]] const bool registered =
    engine::SceneRegistry::Register("KitSample", BuildKitSample);

} // namespace

} // namespace Wobblewit::App
