// The success side of the game screen: the cover over a level with a pending result, the
// success panel, the four promotions and the praise banner.

#include "GameScreenContentParts.h"
#include "UiFactory.h"
#include "game/content/Links.h"
#include "game/gamescreen/UIView.h"
#include "game/widgets/ShakeScaleWhenEnabled.h"

namespace Wobblewit::GameScreenParts {

namespace {

constexpr engine::Vec2 kPromotionSize{860, 760};
constexpr engine::Vec2 kPromotionButtonSize{500, 140};
/// A little smaller than the centre rectangle banner, which hides it whole.
constexpr engine::Vec2 kCardUnderRectangleSize{820, 700};

/// Where a game promotion's store button goes; the channel promotion has two of its own.
constexpr engine::Vec2 kStoreButtonAt{0, -270};

struct GamePromotion {
    const char* name;
    const char* glyph;
    const char* title;
    const char* tagline;
    const char* button;
};

engine::GameObject& PromotionCard(engine::GameObject& parent, const char* name, const char* heading,
                                  const char* glyph) {
    engine::GameObject& card = Ui::Panel(parent, name, {0, -10}, kPromotionSize);
    Ui::LabelStyle headingStyle{50, Art::Palette::Orange, Art::BoldFont()};
    Ui::Label(card, "Heading", heading, {0, 310}, {780, 80}, headingStyle);
    Ui::WobbleEmoji(Ui::Emoji(card, "Icon", glyph, {0, 120}, 250), glyph);
    return card;
}

engine::Button& BuildGamePromotion(engine::GameObject& parent, const GamePromotion& game,
                                   engine::GameObject*& field) {
    engine::GameObject& card =
        PromotionCard(parent, game.name, "Coba juga game kami yang lain!", game.glyph);
    Ui::Label(card, "Title", game.title, {0, -60}, {780, 100},
              {80, Art::Palette::Ink, Art::BoldFont()});
    Ui::Label(card, "Tagline", game.tagline, {0, -140}, {780, 60}, {44});
    card.SetActive(false);
    field = &card;
    return Ui::Button(card, "Main", game.button, kStoreButtonAt, kPromotionButtonSize,
                      Art::Palette::Green);
}

void BuildChannelPromotion(engine::GameObject& parent, UIView& fields) {
    engine::GameObject& card = PromotionCard(parent, "Youtube", "Mampir ke channel kami!", "📺");
    const std::string names = Links::firstCreatorName + " & " + Links::secondCreatorName;
    Ui::Label(card, "Creators", names, {0, -60}, {780, 70}, {48});
    Ui::Label(card, "Ajakan", "tonton, like, subscribe ya!", {0, -130}, {780, 60}, {40});
    const engine::Vec2 size{360, 140};
    fields.iklanYoutubeGorvishBtn =
        &Ui::Button(card, "Gorvish", "Gorvish", {-195, -270}, size, Art::Palette::Red);
    fields.iklanYoutubeBrindleBtn =
        &Ui::Button(card, "Brindle", "Brindle", {195, -270}, size, Art::Palette::Red);
    card.SetActive(false);
    fields.iklanYoutubeGmb = &card;
}

} // namespace

// Darker than the palette's shade: the level behind a panel must not compete with it.
engine::GameObject& ShadedLayer(engine::GameObject& view, const char* name) {
    return Ui::Cover(view, name, {20, 14, 28, 200}).gameObject();
}

void BuildWinPanel(engine::GameObject& view, UIView& fields) {
    engine::GameObject& cover = Ui::Cover(view, "WinDelay", engine::Color::Clear()).gameObject();
    cover.SetActive(false);
    fields.winDelayGmb = &cover;
    engine::GameObject& win = ShadedLayer(view, "Win");
    win.SetActive(false);
    fields.winGmb = &win;
    engine::GameObject& panel = Ui::Node(win, "Panel", {0, 0}, {1080, 1920});
    panel.AddComponent<Fernhollow::ShakeScaleWhenEnabled>();
    // The card shows where neither the rectangle banner nor a promotion covers the centre.
    engine::Image& card = Ui::Picture(panel, "Kartu", Art::ShapeSprite(Art::Shape::Panel), {0, 0},
                                      kCardUnderRectangleSize, Art::Palette::Paper);
    Ui::WobbleEmoji(Ui::Emoji(card.gameObject(), "Party", "🥳", {0, 90}, 330), "🥳");
    Ui::Label(card.gameObject(), "Text", "kamu pinter juga ternyata", {0, -200}, {760, 90},
              {56, Art::Palette::Ink, Art::BoldFont()});
    fields.winLanjutBtn =
        &Ui::Button(panel, "Lanjut", "Lanjut", {0, -610}, {560, 170}, Art::Palette::Green);
}

void BuildPromotions(engine::GameObject& view, UIView& fields) {
    engine::GameObject& iklan = Ui::Layer(view, "Iklan");
    fields.iklanPlumcrestBtn = &BuildGamePromotion(
        iklan, {"Plumcrest", "🦚", "Plumcrest", "merak sombong keliling dunia", "Main Sekarang"},
        fields.iklanPlumcrestGmb);
    BuildGamePromotion(
        iklan,
        {"Dovetide", "🕊️", "Dovetide", "merpati pengantar surat cinta", "Main Sekarang"},
        fields.iklanDovetideGmb);
    fields.iklanFernhollowBtn = &BuildGamePromotion(
        iklan, {"Fernhollow", "🍄", "Fernhollow", "kebun jamur ajaib di hutan", "Download"},
        fields.iklanFernhollowGmb);
    BuildChannelPromotion(iklan, fields);
}

// The banner rests at y -275 of its area, high on the screen above the centre rectangle.
void BuildPraiseBanner(engine::GameObject& view, UIView& fields) {
    engine::GameObject& area = Ui::Node(view, "CakepArea", {0, 835}, {1080, 400});
    engine::Image& ribbon = Ui::Picture(area, "Cakep", Art::ShapeSprite(Art::Shape::Ribbon),
                                        {0, -275}, {960, 290}, Art::Palette::Yellow);
    engine::GameObject& cakep = ribbon.gameObject();
    Ui::WobbleFonts(Ui::Label(cakep, "Text", "CAKEP!", {0, 10}, {700, 200}, {140}));
    Ui::Emoji(cakep, "BintangKiri", "✨", {-390, 20}, 130);
    Ui::Emoji(cakep, "BintangKanan", "✨", {390, 20}, 130);
    cakep.SetActive(false);
    fields.cakepTrf = &cakep.transform();
}

} // namespace Wobblewit::GameScreenParts
