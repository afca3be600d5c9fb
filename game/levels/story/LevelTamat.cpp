/*
 * Builds the ending screen and starts it when it is shown. The builder puts the level component on
 * the level's root and the celebration component on a 1080 by 1920 box inside it, then fills that
 * box with confetti, title, emojis, message and button. The confetti and title steps also hand the
 * pieces they make to the celebration, which moves them from then on. OnEnable needs the button
 * pointer that the builder stores last; its tap loads the "Menu" scene.
 */
#include "LevelTamat.h"

#include "TamatCelebration.h"
#include "engine/Engine.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Wobblewit {

// The game screen goes first, so that nothing of it (hint, pause, hearts) stays in reach.
void LevelTamat::OnEnable() {
    // The presenters may be absent; the sound and the button are still set up then.
    if (UIPresenters* presenters = UIPresenters::Instance()) presenters->Tamat();
    PlaySfx("Win");
    OnTap(BackToMenuBtn, "BackToMenuBtn", [] { engine::SceneManager::LoadScene("Menu"); });
}

namespace {

/// The ending has the whole 9:16 box, the game screen's bars being gone.
constexpr base::Vec2 kBox{1080, 1920};
constexpr int kConfettiCount = 56;
// The title's box on the ribbon; its width also limits the font size in BuildTitle.
constexpr base::Vec2 kTitleBox{640, 190};
constexpr float kTitleSize = 150;

const std::array<base::Color, 6> kConfettiColours{Art::Palette::Red,    Art::Palette::Yellow,
                                                  Art::Palette::Blue,   Art::Palette::Green,
                                                  Art::Palette::Purple, Art::Palette::Pink};

/// A small fixed sequence, so that the party looks the same on every visit.
struct Scatter {
    // The fixed start value: each build makes a new Scatter, so it draws the same numbers in the
    // same order.
    std::uint32_t state = 20240731u;
    float Next(float from, float to) {
        // A linear congruential step; the unsigned product wraps at 2^32, which is the modulus the
        // sequence relies on.
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which a float holds exactly, as a fraction from 0 to just under
        // 1. Half of the range, 0.5, between -520 and 520 gives 0.
        return from + (to - from) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// Makes the pieces and gives their transforms to the celebration. They must be in `confetti`
// before TamatCelebration::Awake runs, since it records the start positions from that list.
void BuildConfetti(engine::GameObject& box, TamatCelebration& party) {
    engine::GameObject& layer = Ui::Layer(box, "Confetti");
    Scatter scatter;
    for (int i = 0; i < kConfettiCount; ++i) {
        // Every fourth piece is a circle, 14 of the 56. As the colours repeat every six, the
        // circles get just indices 0, 4 and 2: red, purple and blue.
        const bool round = i % 4 == 0;
        const base::Vec2 size = round ? base::Vec2{30, 30} : base::Vec2{22, 46};
        const platform::Sprite sprite =
            round ? Art::ShapeSprite(Art::Shape::Circle) : Art::ShapeSprite(Art::Shape::Plain);
        // Braces evaluate left to right, so x is drawn before y. Each piece takes six numbers in a
        // fixed order (x, y, rotation, fall, spin, phase); one more draw anywhere would shift the
        // look of what follows it.
        const base::Vec2 at{scatter.Next(-520, 520), scatter.Next(-960, 980)};
        engine::Image& piece =
            Ui::Picture(layer, "Kertas" + std::to_string(i + 1), sprite, at, size,
                        kConfettiColours[static_cast<std::size_t>(i) % kConfettiColours.size()]);
        piece.transform().localRotation = scatter.Next(0, 360);
        // The order follows the fields of Piece: fall speed, spin, sway phase. A spin below zero
        // turns the other way, and 6.28 is about a full turn in radians.
        party.confetti.push_back({&piece.transform(), scatter.Next(90, 200),
                                  scatter.Next(-220, 220), scatter.Next(0, 6.28f)});
    }
    // The wrap lines lie at 1020 and -1020, 60 beyond the box. A 22 by 46 strip reaches about 26
    // from its centre at any angle, so it is out of the box before it jumps back to the top.
    party.top = kBox.y / 2 + 60;
    party.bottom = -kBox.y / 2 - 60;
}

void BuildTitle(engine::GameObject& box, TamatCelebration& party) {
    engine::Image& ribbon = Ui::Picture(box, "Pita", Art::ShapeSprite(Art::Shape::Ribbon), {0, 700},
                                        {940, 270}, Art::Palette::Red);
    // the title on one line, smaller where a language's word for it is longer
    const std::string title = Say({"TAMAT!", "THE END!"});
    // The width at font size 1 tells which size fills 90% of the box, 576 units. A title 4.8 wide
    // at size 1 gets 576 / 4.8 = 120; one 3 wide would get 192 and is held at 150.
    const float fontSize = std::min(kTitleSize, kTitleBox.x * 0.9f / LevelUi::TextWidth(title, 1));
    Ui::WobbleFonts(Ui::Label(ribbon.gameObject(), "Text", title, {0, 12}, kTitleBox,
                              {fontSize, Art::Palette::Paper}));
    const std::array<base::Vec2, 5> starsAt{
        {{-430, 860}, {430, 860}, {-360, 520}, {360, 520}, {0, 880}}};
    for (std::size_t i = 0; i < starsAt.size(); ++i) {
        // The star at the top middle is the larger one. The size goes into the picture and not
        // into localScale, which the twinkling overwrites at each step.
        const float size = i == 4 ? 110 : 90;
        engine::Image& star =
            Ui::Picture(box, "Bintang" + std::to_string(i + 1), Art::ShapeSprite(Art::Shape::Star),
                        starsAt[i], {size, size}, Art::Palette::Yellow);
        // The place in this list sets the star's phase in the twinkle, 1.3 radians further for
        // each index.
        party.stars.push_back(&star.transform());
    }
}

// The happy one, holding the cup, between the party poppers.
void BuildParty(engine::GameObject& box) {
    Ui::WobbleEmoji(Ui::Emoji(box, "Juara", "🥳", {0, 320}, 380), "🥳");
    Ui::WobbleEmoji(Ui::Emoji(box, "Piala", "🏆", {-330, 230}, 200), "🏆");
    Ui::WobbleEmoji(Ui::Emoji(box, "Terompet", "🎉", {330, 230}, 200), "🎉");
}

void BuildMessage(engine::GameObject& box) {
    // The card spans y 90 down to -430; the menu button's top edge is at -470, so a taller card
    // soon reaches it.
    engine::GameObject& card = Ui::Panel(box, "Pesan", {0, -170}, {940, 520});
    Ui::Label(card, "Selamat", Say({"selamat, kamu berhasil!", "congrats, you made it!"}), {0, 160},
              {860, 100}, {70, Art::Palette::Red, Art::BoldFont()});
    Ui::Label(card, "Isi",
              Say({"semua 60 level udah kamu tamatin.\nkamu emang gak gampang ketipu!\n"
                   "makasih banyak udah main\nsampe akhir, kamu keren!",
                   "you beat all 60 levels.\nyou sure don't get fooled easily!\n"
                   "thanks a ton for playing\nall the way to the end, you rock!"}),
              {0, -50}, {860, 300}, {52});
}

void BuildTamat(engine::GameObject& level) {
    auto& tamat = level.AddComponent<LevelTamat>();
    engine::GameObject& box = Ui::Node(level, "Tamat", {0, 0}, kBox);
    auto& party = box.AddComponent<TamatCelebration>();
    BuildConfetti(box, party);
    BuildTitle(box, party);
    BuildParty(box);
    BuildMessage(box);
    tamat.BackToMenuBtn =
        &Ui::Button(box, "BackToMenuButton", Say({"balik ke menu", "back to menu"}), {0, -560},
                    {600, 180}, Art::Palette::Green);
}

} // namespace

// Ties the name "Tamat" to the builder, which has internal linkage and so can be named just in
// this source file.
REGISTER_LEVEL("Tamat", BuildTamat);

} // namespace Wobblewit
