#include "LevelSuaraRakyat.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/EventTriggerButton.h"

#include <algorithm>
#include <string>

namespace Wobblewit {

namespace {

constexpr float kSpeakSeconds = 2;

} // namespace

// A voice cut short by leaving the level would otherwise count as speaking on the next visit.
void LevelSuaraRakyat::OnEnable() {
    isWin = false;
    alreadyWin = false;
    for (int i = 0; i < kPeople; ++i)
        MarkSpeaking(i, false);
    for (int i = 0; i < kPeople; ++i)
        OnSilentTap(orangBtn[static_cast<std::size_t>(i)], "orangBtn", [this, i] { Speak(i); });
}

void LevelSuaraRakyat::Speak(int person) {
    if (isWin) return;
    PlaySfx("Suara Rakyat " + std::to_string(person + 1));
    StartSequence(SpeakCor(person));
}

// Each tap runs its own two seconds: a second tap on a speaker starts a second run, and the
// end of the first already silences that person's mark.
engine::Sequence LevelSuaraRakyat::SpeakCor(int person) {
    MarkSpeaking(person, true);
    if (std::all_of(isSounded.begin(), isSounded.end(), [](bool on) { return on; })) isWin = true;
    co_await engine::Seconds(kSpeakSeconds);
    MarkSpeaking(person, false);
    if (!alreadyWin && isWin) {
        alreadyWin = true;
        Win(false, false);
    }
}

void LevelSuaraRakyat::MarkSpeaking(int person, bool speaking) {
    const auto i = static_cast<std::size_t>(person);
    isSounded[i] = speaking;
    if (suaraGmb[i]) suaraGmb[i]->SetActive(speaking);
}

namespace {

constexpr float kGroundY = -470;
constexpr float kPersonStep = 265;
constexpr float kBubbleY = 20;

struct Person {
    const char* name;
    const char* face;
    base::Color shirt;
    Said shout;
};

// In the order of their voices: a grandfather, a girl, a young man and a mother.
constexpr Person kCrowd[LevelSuaraRakyat::kPeople] = {
    {"Kakek", "👴", Art::Palette::Blue, {"Setuju!\nSetuju!", "Hear,\nhear!"}},
    {"Adek", "👧", Art::Palette::Pink, {"Hidup\nrakyat!", "Power to\nthe people!"}},
    {"Abang", "👨", Art::Palette::Orange, {"Turunkan\nharga!", "Lower\nprices!"}},
    {"Ibu", "👩", Art::Palette::Purple, {"Kami\nlapar, Pak!", "We're\nhungry, sir!"}},
};

float PersonX(int i) {
    return (static_cast<float>(i) - 1.5f) * kPersonStep;
}

// One person of the crowd, standing on the street; all of them takes the tap.
engine::Button& DrawPerson(engine::GameObject& crowd, int i) {
    const Person& who = kCrowd[i];
    engine::GameObject& person =
        Ui::Node(crowd, who.name, {PersonX(i), kGroundY + 190}, {230, 380});
    for (float side : {-1.f, 1.f})
        Ui::Picture(person, side < 0 ? "KakiKiri" : "KakiKanan",
                    Art::ShapeSprite(Art::Shape::Plain), {side * 38, -150}, {54, 90},
                    Art::Palette::Ink);
    Ui::Picture(person, "Baju", Art::ShapeSprite(Art::Shape::Button), {0, -40}, {200, 190},
                who.shirt);
    engine::Image& face = Ui::Emoji(person, "Muka", who.face, {0, 110}, 170);
    Ui::WobbleEmoji(face, who.face);
    person.AddComponent<engine::Image>().color = base::Color::Clear();
    person.AddComponent<Fernhollow::EventTriggerButton>();
    return person.AddComponent<engine::Button>();
}

// The shout over a person's head, up while that person speaks; the bubbles sit at two
// heights so that neighbours never touch.
engine::GameObject& ShoutBubble(engine::GameObject& crowd, int i) {
    const float y = kBubbleY + (i % 2 ? 0.f : 90.f);
    engine::GameObject& bubble =
        Ui::Picture(crowd, std::string("Suara") + kCrowd[i].name,
                    Art::ShapeSprite(Art::Shape::Bubble), {PersonX(i) * 0.94f + 20, y}, {260, 180},
                    Art::Palette::Paper)
            .gameObject();
    Ui::Label(bubble, "Text", Say(kCrowd[i].shout), {0, 14}, {230, 120},
              {40, Art::Palette::Ink, Art::BoldFont()});
    return bubble;
}

void BuildSuaraRakyat(engine::GameObject& level) {
    auto& rakyat = level.AddComponent<LevelSuaraRakyat>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"dengerin suara rakyat!", "hear the voice of the people!"}));

    // the house of the people's representatives behind the street
    {
        Ui::Emoji(area, "Gedung", "🏛️", {0, 330}, 200);
        Ui::Picture(area, "Jalan", Art::ShapeSprite(Art::Shape::Bar), {0, kGroundY}, {1020, 30},
                    Art::Palette::Ink);
    }

    // the crowd and their shouts
    {
        engine::GameObject& crowd = Ui::Node(area, "Rakyat", {0, 0}, LevelUi::kPlayAreaSize);
        for (int i = 0; i < LevelSuaraRakyat::kPeople; ++i) {
            rakyat.orangBtn[static_cast<std::size_t>(i)] = &DrawPerson(crowd, i);
            rakyat.suaraGmb[static_cast<std::size_t>(i)] = &ShoutBubble(crowd, i);
        }
    }
}

} // namespace

REGISTER_LEVEL("Suara Rakyat", BuildSuaraRakyat);

} // namespace Wobblewit
