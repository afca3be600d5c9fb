#include "LevelBangTigor.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/BangTigorPicture.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/EventTriggerButton.h"
#include "game/widgets/Twinkle.h"

namespace Wobblewit {

void LevelBangTigor::OnEnable() {
    isDown = false;
    for (engine::GameObject* shown : {arrow, bangTigor, jatuhkanGmb})
        shown->SetActive(true);
    for (engine::GameObject* hidden : {lineTalk, bangTigorJatuh, bangkeGmb})
        hidden->SetActive(false);
    bangTigor->transform().localScale = {2, 2, 1};
    // The hit makes its own sound: no tap sound before the punch.
    OnSilentTap(anuBtn, "anuBtn", [this] {
        if (!isDown) KnockOver();
    });
}

void LevelBangTigor::KnockOver() {
    PlaySfx("Punch");
    isDown = true;
    for (engine::GameObject* gone : {arrow, bangTigor, jatuhkanGmb})
        gone->SetActive(false);
    for (engine::GameObject* shown : {lineTalk, bangTigorJatuh, bangkeGmb})
        shown->SetActive(true);
    Win(true, false);
}

namespace {

namespace Picture = BangTigorPicture;

constexpr float kFloorY = -590;
constexpr float kStandingScale = 2;
constexpr float kFallenScale = 1.5f;

// A line of talk in a speech bubble, its tail at the bottom left.
engine::GameObject& TalkBubble(engine::GameObject& area, std::string name, std::string text,
                               base::Vec2 at, base::Vec2 size) {
    engine::GameObject& bubble =
        Ui::Picture(area, std::move(name), Art::ShapeSprite(Art::Shape::Bubble), at, size,
                    Art::Palette::Paper)
            .gameObject();
    Ui::Label(bubble, "Text", std::move(text), {0, size.y * 0.08f}, {size.x - 60, size.y * 0.7f},
              {58});
    return bubble;
}

void BuildStanding(LevelBangTigor& tigor, engine::GameObject& area) {
    const float feetAt = kFloorY - Picture::kFeetY * kStandingScale;
    engine::GameObject& figure = Picture::Draw(area, "BangTigor", {0, feetAt});
    tigor.bangTigor = &figure;
    // The whole figure takes the pushes (and gives a little); the anu lies over it.
    figure.AddComponent<engine::Image>().color = base::Color::Clear();
    tigor.badanBtn = &figure.AddComponent<engine::Button>();
    figure.AddComponent<Fernhollow::EventTriggerButton>();
    tigor.anuBtn =
        &Picture::HitPatch(figure, "Anu", Picture::kAnuAt, {74, 62}).AddComponent<engine::Button>();
    // A glint now and then on one spot of him after another: something on him is worth a poke.
    engine::Image& glint = Ui::Emoji(figure, "Kilau", "✨", {0, 0}, 56);
    glint.gameObject().AddComponent<Twinkle>().spots = {
        {52, 222}, {118, -58}, {-36, 52}, Picture::kAnuAt + base::Vec2{24, 6}, {-104, 66}};
}

void BuildBangTigor(engine::GameObject& level) {
    auto& tigor = level.AddComponent<LevelBangTigor>();
    engine::GameObject& area = LevelUi::PlayArea(level);

    // the order, and the line that takes its place once he is down
    {
        tigor.jatuhkanGmb =
            &LevelUi::Question(area, Say({"jatuhkan bang tigor!", "knock bang tigor down!"}))
                 .gameObject();
        tigor.bangkeGmb = &LevelUi::Question(area, Say({"bang tigor tepar\nkayak bangke 🤣",
                                                        "bang tigor's down,\nout like a light 🤣"}))
                               .gameObject();
        tigor.bangkeGmb->SetName("Bangke");
    }

    // the floor, Bang Tigor on it, and the hand that points where pushing seems to help
    {
        Ui::Picture(area, "Lantai", Art::ShapeSprite(Art::Shape::Bar), {0, kFloorY}, {1000, 24},
                    Art::Palette::Ink);
        BuildStanding(tigor, area);
        Picture::NameUnder(area, 0, kFloorY);
        engine::GameObject& hand = Ui::Node(area, "Panah", {-380, -120}, {260, 260});
        Ui::WobbleEmoji(Ui::Emoji(hand, "Tangan", "👉", {0, 0}, 170), "👉");
        Ui::Label(hand, "Text", Say({"dorong!", "push!"}), {0, 115}, {260, 80}, {56});
        tigor.arrow = &hand;
    }

    // Bang Tigor floored, moaning
    {
        const float lying = kFloorY + 140 * kFallenScale;
        engine::GameObject& fallen = Picture::DrawFallen(area, "BangTigorJatuh", {40, lying});
        fallen.transform().localScale = {kFallenScale, kFallenScale, 1};
        tigor.bangTigorJatuh = &fallen;
        tigor.lineTalk =
            &TalkBubble(area, "Omongan", Say({"aduuh...\nanuku...", "ouch...\nmy thingy..."}),
                        {150, 40}, {480, 260});
    }
}

} // namespace

REGISTER_LEVEL("Bang Tigor", BuildBangTigor);

} // namespace Wobblewit
