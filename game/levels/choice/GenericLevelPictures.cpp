#include "GenericLevelPictures.h"

#include "game/content/Links.h"
#include "game/levels/kit/Characters.h"
#include "game/levels/kit/ColourWords.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

#include <array>
#include <string>

namespace Wobblewit::GenericPictures {

namespace {

namespace Palette = Art::Palette;

engine::Image& WobblingEmoji(engine::GameObject& parent, std::string name, std::string_view glyph,
                             base::Vec2 at, float size) {
    engine::Image& emoji = Ui::Emoji(parent, std::move(name), glyph, at, size);
    Ui::WobbleEmoji(emoji, glyph);
    return emoji;
}

void Caption(engine::GameObject& parent, std::string name, std::string text, base::Vec2 at,
             float fontSize = 48) {
    Ui::Label(parent, std::move(name), std::move(text), at, {320, fontSize * 1.5f}, {fontSize});
}

// The five rangers, always the same team in the same order; each object is named by its
// colour, and the colour is written below it in the player's language.
struct Ranger {
    const char* name;
    Said colour;
    base::Color suit;
    const char* face;
};
constexpr std::array<Ranger, 5> kRangers{{{"merah", ColourWords::kRed, Palette::Red, "👨"},
                                          {"biru", ColourWords::kBlue, Palette::Blue, "👩"},
                                          {"hijau", ColourWords::kGreen, Palette::Green, "👨"},
                                          {"kuning", ColourWords::kYellow, Palette::Yellow, "👩"},
                                          {"pink", ColourWords::kPink, Palette::Pink, "👨"}}};
constexpr float kRangerStep = 190;
constexpr float kGroundY = -150;
constexpr float kFootToCentre = 135; ///< from a ranger's feet to the centre of its node

float RangerX(int i) {
    return (static_cast<float>(i) - 2) * kRangerStep;
}

// A ranger: a suit with a belt and the face on top, standing on the ground unless lifted.
engine::GameObject& DrawRanger(engine::GameObject& team, int i, float lift) {
    const Ranger& r = kRangers[static_cast<std::size_t>(i)];
    engine::GameObject& ranger =
        Ui::Node(team, r.name, {RangerX(i), kGroundY + kFootToCentre + lift}, {170, 300});
    Ui::Picture(ranger, "Baju", Art::ShapeSprite(Art::Shape::Button), {0, -40}, {150, 190}, r.suit);
    Ui::Picture(ranger, "Sabuk", Art::ShapeSprite(Art::Shape::Plain), {0, -70}, {150, 18},
                Palette::Paper);
    WobblingEmoji(ranger, "Muka", r.face, {0, 95}, 130);
    return ranger;
}

// The team in a row on the ground, their colours written below; one may float above it.
std::array<engine::GameObject*, 5> DrawTeam(engine::GameObject& pictures, int lifted = -1) {
    engine::GameObject& team = Ui::Node(pictures, "Ranger", {0, 0}, {1000, 400});
    Ui::Picture(team, "Tanah", Art::ShapeSprite(Art::Shape::Bar), {0, kGroundY}, {980, 22},
                Palette::Ink);
    std::array<engine::GameObject*, 5> rangers{};
    if (lifted >= 0)
        Ui::Picture(team, "Bayangan", Art::ShapeSprite(Art::Shape::Circle),
                    {RangerX(lifted), kGroundY + 16}, {130, 24}, Palette::Shade);
    for (int i = 0; i < 5; ++i) {
        rangers[static_cast<std::size_t>(i)] = &DrawRanger(team, i, i == lifted ? 80 : 0);
        const Ranger& r = kRangers[static_cast<std::size_t>(i)];
        Caption(team, std::string("Nama") + r.name, Say(r.colour), {RangerX(i), kGroundY - 42}, 42);
    }
    return rangers;
}

} // namespace

void Asep(engine::GameObject& pictures) {
    WobblingEmoji(pictures, "Asep", Characters::kAsep, {-90, 40}, 230);
    Characters::NameCard(pictures, "NamaAsep", "Asep", {-90, -130});
    Ui::Emoji(pictures, "Kaca", "🔍", {150, 60}, 150).transform().localRotation = 20;
}

void EyesAndDie(engine::GameObject& pictures) {
    WobblingEmoji(pictures, "Mata", "👀", {-200, 0}, 220);
    engine::GameObject& die = Ui::Panel(pictures, "Dadu", {200, 0}, {220, 220}, Palette::Paper);
    for (int pip = -1; pip <= 1; ++pip)
        Ui::Picture(die, "Titik" + std::to_string(pip + 2), Art::ShapeSprite(Art::Shape::Circle),
                    {60.f * static_cast<float>(pip), -60.f * static_cast<float>(pip)}, {46, 46},
                    Palette::Ink);
}

void MonkeyBananas(engine::GameObject& pictures) {
    LevelUi::PictureRow(pictures, {"🐒", "🍌", "🍌", "🍌", "🍌", "🍌"}, 0, 160);
}

// Keny as in "Keny Lapar", his name under him as the question names him.
void KenyFarts(engine::GameObject& pictures) {
    const auto row =
        LevelUi::PictureRow(pictures, {"🍌", std::string(Characters::kKeny), "💨", "❓"}, 30, 180);
    Characters::NameCard(pictures, "NamaKeny", "Keny",
                         {row[1]->transform().AnchoredPosition().x, -115});
}

void SecretCode(engine::GameObject& pictures) {
    Ui::Emoji(pictures, "Gembok", "🔐", {0, 170}, 110);
    const char* digits[] = {"7", "2", "9", "4"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& tile =
            Ui::Panel(pictures, "Angka" + std::to_string(i + 1),
                      {(static_cast<float>(i) - 1.5f) * 200, -40}, {170, 230}, Palette::Paper);
        Ui::Label(tile, "Text", digits[i], {0, 0}, {150, 210},
                  {150, Palette::Ink, Art::BoldFont()});
    }
}

// A finger up towards the corner where the level number would be.
void WhichLevel(engine::GameObject& pictures) {
    Ui::Emoji(pictures, "Tunjuk", "👆", {-300, 40}, 180).transform().localRotation = 25;
    WobblingEmoji(pictures, "Mikir", "🤔", {200, 0}, 220);
}

void RangerLineUp(engine::GameObject& pictures) {
    const auto team = DrawTeam(pictures);
    for (int i = 0; i < 5; ++i)
        Ui::Badge(*team[static_cast<std::size_t>(i)], "Urutan", std::to_string(i + 1), {62, 150},
                  60, Palette::Ink);
}

// Red has the rocket; green is the one off the ground, its shadow left below.
void RangerFlying(engine::GameObject& pictures) {
    const auto team = DrawTeam(pictures, 2);
    Ui::Emoji(*team[0], "Roket", "🚀", {-75, -30}, 110).transform().localRotation = 45;
}

// Blue is being bitten; yellow has a hand on its head.
void RangerScratching(engine::GameObject& pictures) {
    const auto team = DrawTeam(pictures);
    Ui::Emoji(*team[1], "Nyamuk", "🦟", {75, 150}, 90);
    Ui::Emoji(*team[3], "Tangan", "✋", {45, 150}, 100).transform().localRotation = -35;
}

void RangerFaces(engine::GameObject& pictures) {
    DrawTeam(pictures);
}

// Amir and Joko as the story of "Soal Cerita Amir" drew them, with their name cards.
void AmirApples(engine::GameObject& pictures) {
    WobblingEmoji(pictures, "Amir", Characters::kAmir, {-360, 30}, 200);
    Characters::NameCard(pictures, "NamaAmir", "Amir", {-360, -115}, 80);
    LevelUi::PictureRow(pictures, {"🍎", "🍎", "🍎"}, 0, 110);
    WobblingEmoji(pictures, "Joko", Characters::kJoko, {360, 30}, 200);
    Characters::NameCard(pictures, "NamaJoko", "Joko", {360, -115}, 80);
}

// The guests who came are all drawn; the one missing is the answer.
void LionParty(engine::GameObject& pictures) {
    engine::GameObject& host = Ui::Node(pictures, "Tuan", {0, 90}, {1000, 200});
    LevelUi::PictureRow(host, {"🦁", "💒", "🎉"}, 0, 170);
    engine::GameObject& guests = Ui::Node(pictures, "Tamu", {0, -110}, {1000, 140});
    LevelUi::PictureRow(guests, {"🦒", "🐊", "🐒", "🦓", "🐧"}, 0, 120);
}

void Developers(engine::GameObject& pictures) {
    WobblingEmoji(pictures, "Laptop", "💻", {-230, 40}, 180);
    Characters::NameCard(pictures, "Satu", Links::firstCreatorName, {-230, -120}, 90, 340);
    WobblingEmoji(pictures, "Gamepad", "🎮", {230, 40}, 180);
    Characters::NameCard(pictures, "Dua", "???", {230, -120}, 90, 340);
}

void CrocodileRiver(engine::GameObject& pictures) {
    LevelUi::PictureRow(pictures, {"🧍", "🌊", "🐊", "🌊", "🐊", "🌳"}, 0, 160);
}

void RockAndCotton(engine::GameObject& pictures) {
    WobblingEmoji(pictures, "Batu", "🪨", {-320, 30}, 190);
    Caption(pictures, "BeratBatu", Say({"batu 1 kg", "1 kg rock"}), {-320, -110});
    WobblingEmoji(pictures, "Timbangan", "⚖️", {0, 30}, 170);
    WobblingEmoji(pictures, "Kapas", "☁️", {320, 30}, 190);
    Caption(pictures, "BeratKapas", Say({"kapas 1 kg", "1 kg cotton"}), {320, -110});
}

void WetOne(engine::GameObject& pictures) {
    LevelUi::PictureRow(pictures, {"💧", "🤔", "💧"}, 0, 180);
}

// Two live ones and the computer's: a mouse on a desk is a mouse too ("tetikus").
void MiceAndMouse(engine::GameObject& pictures) {
    LevelUi::PictureRow(pictures, {"🐭", "🧀", "🐁", "🖱️", "🐱"}, 0, 170);
}

} // namespace Wobblewit::GenericPictures
