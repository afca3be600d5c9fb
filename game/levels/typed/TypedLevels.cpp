// The levels answered by typing one word: each is a question, a picture and the word that wins
// (`LevelTypedAnswer`). The table below is the list of these puzzles; their hints are in the
// level table.

#include "LevelTypedAnswer.h"
#include "WhisperUnderGameSound.h"
#include "game/content/Sounds.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/Characters.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/PlayOnEnable.h"
#include "game/levels/kit/TextAnswer.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/Say.h"

#include <string>
#include <string_view>

namespace Wobblewit {

namespace {

using Draw = void (*)(engine::GameObject& pictures);

struct TypedPuzzle {
    std::string_view name;
    Said question;
    /// What the empty field asks for.
    Said placeholder;
    /// The word that wins in each language; the other language's word is just another guess.
    Said answer;
    Draw pictures;
    bool tapSound = true;
    /// A whisper on the level's own channel, heard only with the game's sound off.
    bool whisper = false;
};

// the boy of level 2 with his magnifying glass, this time without his name card
void AsepWithoutHisCard(engine::GameObject& pictures) {
    Ui::WobbleEmoji(Ui::Emoji(pictures, "Anak", Characters::kAsep, {-60, 0}, 270),
                    Characters::kAsep);
    Ui::Emoji(pictures, "Kaca", "🔍", {180, 40}, 160).transform().localRotation = 20;
}

// A locked account's card: the padlock, the user and the hidden password.
void LockedAccount(engine::GameObject& pictures) {
    engine::GameObject& card = Ui::Panel(pictures, "Akun", {0, 0}, {620, 300});
    Ui::Emoji(card, "Gembok", "🔐", {-200, 0}, 150);
    Ui::LabelStyle style;
    style.fontSize = 56;
    style.alignment = platform::TextAlign::Left;
    Ui::Label(card, "Nama", "user: asep", {90, 60}, {380, 80}, style);
    Ui::Label(card, "Sandi", "password: ••••••", {90, -50}, {380, 80}, style);
}

// the bull with its horns, a ribbon on its head and lipstick at hand
void DressedUpBull(engine::GameObject& pictures) {
    Ui::WobbleEmoji(Ui::Emoji(pictures, "Sapi", "🐂", {0, -15}, 280), "🐂");
    Ui::Emoji(pictures, "Pita", "🎀", {-20, 110}, 105).transform().localRotation = -15;
    Ui::Emoji(pictures, "Lipstik", "💄", {220, -60}, 110);
}

// Amir's friend, drawn as in the story of the apples, with a question mark for a name
void JokoWithoutAName(engine::GameObject& pictures) {
    Ui::WobbleEmoji(Ui::Emoji(pictures, "Teman", Characters::kJoko, {-40, 0}, 270),
                    Characters::kJoko);
    Ui::Emoji(pictures, "Tanya", "❓", {190, 85}, 130).transform().localRotation = 15;
}

// the whisperer and the ear it whispers into
void WhisperIntoAnEar(engine::GameObject& pictures) {
    LevelUi::PictureRow(pictures, {"🤫", "💬", "👂"}, 0, 230);
}

constexpr TypedPuzzle kPuzzles[] = {
    {.name = "Ini Asep",
     .question = {"eh, masih kenal dia?\nsiapa namanya?",
                  "hey, remember this guy?\nwhat's his name?"},
     .placeholder = {"ketik namanya di sini", "type his name here"},
     .answer = {"asep", "asep"},
     .pictures = AsepWithoutHisCard},
    // told to write the password, the player writes just that
    {.name = "Tulis Passwordnya",
     .question = {"akunnya kekunci!\ntulis passwordnya",
                  "the account's locked!\ntype the password"},
     .placeholder = {"ketik di sini", "type here"},
     .answer = {"passwordnya", "the password"},
     .pictures = LockedAccount},
    // ribbon and lipstick say cow; the horns say otherwise
    {.name = "Sapi Salah",
     .question = {"sapi ini lagi dandan cantik.\ndia cewek atau cowok?",
                  "someone's all dolled up today.\nis it a cow or a bull?"},
     .placeholder = {"ketik jawabannya", "type your answer"},
     .answer = {"cowok", "bull"},
     .pictures = DressedUpBull},
    {.name = "Ini Joko",
     .question = {"kalo yang ini masih inget?\nsiapa namanya?",
                  "and this one, remember him?\nwhat's his name?"},
     .placeholder = {"ketik namanya di sini", "type his name here"},
     .answer = {"joko", "joko"},
     .pictures = JokoWithoutAName,
     .tapSound = false},
    // the whisper's voice says "wik wik" in both languages
    {.name = "Suara Bisik",
     .question =
         {"sst... ada yang bisik-bisik,\ntapi di sini berisik banget.\ndia bilang apa?",
          "psst... someone's whispering,\nbut it's way too noisy in here.\nwhat did they say?"},
     .placeholder = {"ketik bisikannya", "type the whisper"},
     .answer = {"wik wik", "wik wik"},
     .pictures = WhisperIntoAnEar,
     .whisper = true},
};

// The field lower-cases what is typed and nothing is trimmed: an answer with capitals or
// spaces around it could never be typed.
constexpr bool TypeableAnswer(std::string_view answer) {
    if (answer.empty() || answer.front() == ' ' || answer.back() == ' ') return false;
    for (char c : answer)
        if (c >= 'A' && c <= 'Z') return false;
    return true;
}
static_assert(EveryRow(kPuzzles,
                       [](const TypedPuzzle& p) {
                           return TypeableAnswer(p.answer.id) && TypeableAnswer(p.answer.en);
                       }),
              "every typed answer is a lower-case word without spaces around it");

// The whisper loops from the moment the level comes on; the level only mutes it.
void AddWhisper(engine::GameObject& level) {
    auto& whisper = level.AddComponent<engine::AudioSource>();
    whisper.clip = Sounds::Whisper();
    whisper.loop = true;
    level.AddComponent<WhisperUnderGameSound>();
    level.AddComponent<PlayOnEnable>();
}

void BuildPuzzle(engine::GameObject& level, const TypedPuzzle& puzzle) {
    if (puzzle.whisper) AddWhisper(level);
    auto& typed = level.AddComponent<LevelTypedAnswer>();
    typed.answer = SaidNow(puzzle.answer);
    typed.tapSound = puzzle.tapSound;

    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say(puzzle.question));
    const TextAnswer::Screen screen = TextAnswer::Build(area, Say(puzzle.placeholder));
    typed.answerTxt = screen.field;
    typed.enterBtn = screen.accept;
    puzzle.pictures(*screen.pictures);
}

} // namespace

REGISTER_LEVEL_TABLE(kPuzzles, BuildPuzzle);

} // namespace Wobblewit
