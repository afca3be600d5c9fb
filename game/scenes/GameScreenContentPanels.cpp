// The lose panel with the joke overlay of "Penjumlahan Dua", the pause panel (with the keys
// that move the phone where there is a keyboard), and the hint panel.

#include "GameScreenContentParts.h"
#include "GameScreenTexts.h"
#include "UiFactory.h"
#include "engine/Engine.h"
#include "game/gamescreen/UIView.h"
#include "game/progression/Say.h"

namespace Wobblewit::GameScreenParts {

namespace {

namespace Texts = GameScreenTexts;

// Two of these stand side by side at x -195 and 195: each is 350 wide, so they cover 20 to 370 on
// either side and leave a gap of 40 between them.
constexpr base::Vec2 kPairButtonSize{350, 150};
constexpr base::Vec2 kWideButtonSize{580, 150};

const Ui::LabelStyle kTitle{96, Art::Palette::Ink, Art::BoldFont()};

// The joke overlay is a child of the view and not of the lose layer, so it can be shown while
// "Lose" stays hidden. Its cover has a clear colour: unlike the panels on a ShadedLayer, it leaves
// the level behind undimmed.
void BuildBecanda(engine::GameObject& view, UIView& fields) {
    engine::GameObject& becanda = Ui::Cover(view, "Becanda", base::Color::Clear()).gameObject();
    engine::GameObject& card =
        Ui::Panel(becanda, "Panel", {0, 0}, {900, 640}, Art::Palette::Yellow);
    Ui::WobbleEmoji(Ui::Emoji(card, "Icon", "😜", {0, 120}, 260), "😜");
    Ui::WobbleFonts(Ui::Label(card, "Text", Say(Texts::kBecanda), {0, -150}, {840, 140}, {96}));
    becanda.SetActive(false);
    fields.becandaGmb = &becanda;
}

} // namespace

// Builds the layer hidden and hands UIView the addresses it needs: the two buttons and the layer
// itself. The texts are fixed in the language spoken at build time, since Say returns a plain
// string.
void BuildLosePanel(engine::GameObject& view, UIView& fields) {
    engine::GameObject& lose = ShadedLayer(view, "Lose");
    engine::GameObject& card = Ui::Panel(lose, "Panel", {0, 60}, {880, 920});
    Ui::WobbleEmoji(Ui::Emoji(card, "Icon", "💔", {0, 240}, 260), "💔");
    Ui::Label(card, "Title", Say(Texts::kKalah), {0, 30}, {800, 130}, kTitle);
    Ui::Label(card, "Text", Say(Texts::kNyawaAbis), {0, -70}, {800, 80}, {48});
    fields.loseUlangBtn = &Ui::Button(card, "Ulang", Say(Texts::kUlang), {-195, -290},
                                      kPairButtonSize, Art::Palette::Green);
    fields.loseBalikBtn = &Ui::Button(card, "Balik", Say(Texts::kBalik), {195, -290},
                                      kPairButtonSize, Art::Palette::Orange);
    lose.SetActive(false);
    fields.loseGmb = &lose;
    // Added after "Lose", so it comes later among the view's children.
    BuildBecanda(view, fields);
}

namespace {

// A computer's keys play the phone's part; they are listed where there is a keyboard.
void BuildPauseKeys(engine::GameObject& card) {
    Ui::Label(card, "KeysTitle", Say(Texts::kKomputer), {0, 390}, {800, 80},
              {54, Art::Palette::Orange, Art::BoldFont()});
    // The text is a child of the box, so its {0, 0} is the box's centre; 680 x 380 inside 780 x
    // 440 leaves a margin of 50 at the sides and 30 above and below.
    engine::Image& box = Ui::Picture(card, "Keys", Art::ShapeSprite(Art::Shape::Panel), {0, 120},
                                     {780, 440}, {244, 232, 212, 255});
    // on a desktop the phone's motion comes from the keyboard
    Ui::Label(box.gameObject(), "Text", Say(Texts::kKeys), {0, 0}, {680, 380},
              {48, Art::Palette::Ink, Art::MainFont(), platform::TextAlign::Left});
}

// On a phone held alone the panel is the pause and the two ways on.
void BuildPauseRest(engine::GameObject& card) {
    Ui::WobbleEmoji(Ui::Emoji(card, "Icon", "😌", {0, 215}, 200), "😌");
    Ui::Label(card, "Text", Say(Texts::kSantai), {0, 60}, {800, 80}, {48});
}

} // namespace

void BuildPausePanel(engine::GameObject& view, UIView& fields) {
    // Asked once, at build time. The card's height, its middle part and the button row all follow
    // from this one answer and have to change together.
    const bool keys = engine::Application::HasKeyboard();
    engine::GameObject& pause = ShadedLayer(view, "Pause");
    const float height = keys ? 1240 : 1000;
    engine::GameObject& card = Ui::Panel(pause, "Panel", {0, 60}, {900, height});
    // Positions count from the card's centre, so half the height is its top edge: 620 with keys
    // puts the title at 530, 500 without puts it at 410.
    const float top = height / 2;
    Ui::WobbleFonts(Ui::Label(card, "Title", Say(Texts::kJeda), {0, top - 90}, {800, 140}, {110}));
    if (keys)
        BuildPauseKeys(card);
    else
        BuildPauseRest(card);
    // With keys the box ends at y -100 and this button's top is at -175. The second button, 200
    // lower, ends at -525 on a card reaching down to -620; without keys it ends at -425 above an
    // edge at -500.
    const float lanjutY = keys ? -250 : -150;
    fields.pauseLanjutBtn = &Ui::Button(card, "Lanjut", Say(Texts::kTerusMain), {0, lanjutY},
                                        kWideButtonSize, Art::Palette::Green);
    fields.pauseBalikBtn = &Ui::Button(card, "Balik", Say(Texts::kBalikKeMenu), {0, lanjutY - 200},
                                       kWideButtonSize, Art::Palette::Orange);
    pause.SetActive(false);
    fields.pauseGmb = &pause;
}

void BuildBantuanPanel(engine::GameObject& view, UIView& fields) {
    engine::GameObject& bantuan = ShadedLayer(view, "Bantuan");
    engine::GameObject& card = Ui::Panel(bantuan, "Panel", {0, 60}, {900, 980});
    Ui::WobbleEmoji(Ui::Emoji(card, "Icon", "💡", {0, 330}, 200), "💡");
    Ui::Label(card, "Title", Say(Texts::kBantuan), {0, 170}, {800, 120}, kTitle);
    // The one label here whose address goes to UIView, because its text is not fixed at build
    // time. Its rect runs from y 110, where the title's ends, down to -210, and the button starts
    // at -265, so a longer hint has little room to grow.
    fields.bantuanTxt = &Ui::Label(card, "Text", "", {0, -50}, {800, 320}, {58});
    fields.bantuanSipBtn =
        &Ui::Button(card, "Sip", Say(Texts::kSip), {0, -340}, {440, 150}, Art::Palette::Green);
    bantuan.SetActive(false);
    fields.bantuanGmb = &bantuan;
}

} // namespace Wobblewit::GameScreenParts
