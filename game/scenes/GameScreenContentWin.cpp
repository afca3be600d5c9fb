// The success side of the game screen: the cover over a level with a pending result, the
// success panel with its praise banner, and the four promotions.

#include "GameScreenContentParts.h"
#include "GameScreenTexts.h"
#include "UiFactory.h"
#include "game/content/Links.h"
#include "game/gamescreen/ConfettiBurst.h"
#include "game/gamescreen/UIView.h"
#include "game/progression/Say.h"
#include "game/widgets/ShakeScaleWhenEnabled.h"

#include <array>
#include <cmath>

namespace Wobblewit::GameScreenParts {

namespace {

namespace Texts = GameScreenTexts;

constexpr base::Vec2 kPromotionSize{860, 760};
constexpr base::Vec2 kPromotionButtonSize{500, 140};

// The success panel around the centre rectangle advert (900 x 750 canvas units in the
// middle of every window): the card above it, "Lanjut" below it, and the praise banner
// resting on the card's top edge, under the top bar (its bottom at y 770 on a 9:16 window or
// a wider one, higher up on a taller one).
constexpr float kCardY = 480;
constexpr base::Vec2 kCardSize{900, 200};
constexpr float kLanjutY = -560;
constexpr float kBannerRestY = 662;
constexpr base::Vec2 kBannerSize{800, 196};
/// Where the banner's slide begins: behind the card, so it rises from it.
constexpr float kBannerStartY = kCardY;
/// The view slides the banner from y -2100 to -275 of its area; the area is squashed in
/// height so that this long way is the short rise from the card to the banner's place.
constexpr float kSlideFrom = -2100, kSlideTo = -275;
constexpr float kAreaSquash = (kBannerRestY - kBannerStartY) / (kSlideTo - kSlideFrom);
constexpr float kAreaY = kBannerRestY - kSlideTo * kAreaSquash;

/// The confetti shot from the card's two top corners as the panel opens.
constexpr float kConfettiFromX = 400, kConfettiFromY = kCardY + 60;
constexpr int kConfettiPerCorner = 14;
constexpr std::array<base::Color, 6> kConfettiColours{Art::Palette::Red,    Art::Palette::Yellow,
                                                      Art::Palette::Blue,   Art::Palette::Green,
                                                      Art::Palette::Purple, Art::Palette::Pink};

/// Where a game promotion's store button goes; the channel promotion has two of its own.
constexpr base::Vec2 kStoreButtonAt{0, -270};

struct GamePromotion {
    const char* name;
    const char* glyph;
    const char* title;
    Said tagline;
    Said button;
};

engine::GameObject& PromotionCard(engine::GameObject& parent, const char* name, Said heading,
                                  const char* glyph) {
    engine::GameObject& card = Ui::Panel(parent, name, {0, -10}, kPromotionSize);
    Ui::LabelStyle headingStyle{50, Art::Palette::Orange, Art::BoldFont()};
    Ui::Label(card, "Heading", Say(heading), {0, 310}, {780, 80}, headingStyle);
    Ui::WobbleEmoji(Ui::Emoji(card, "Icon", glyph, {0, 120}, 250), glyph);
    return card;
}

engine::Button& BuildGamePromotion(engine::GameObject& parent, const GamePromotion& game,
                                   engine::GameObject*& field) {
    engine::GameObject& card = PromotionCard(parent, game.name, Texts::kCobaGameLain, game.glyph);
    Ui::Label(card, "Title", game.title, {0, -60}, {780, 100},
              {80, Art::Palette::Ink, Art::BoldFont()});
    Ui::Label(card, "Tagline", Say(game.tagline), {0, -140}, {780, 60}, {44});
    card.SetActive(false);
    field = &card;
    return Ui::Button(card, "Main", Say(game.button), kStoreButtonAt, kPromotionButtonSize,
                      Art::Palette::Green);
}

void BuildChannelPromotion(engine::GameObject& parent, UIView& fields) {
    engine::GameObject& card = PromotionCard(parent, "Youtube", Texts::kMampir, "📺");
    const std::string names = Links::firstCreatorName + " & " + Links::secondCreatorName;
    Ui::Label(card, "Creators", names, {0, -60}, {780, 70}, {48});
    Ui::Label(card, "Ajakan", Say(Texts::kAjakan), {0, -130}, {780, 60}, {40});
    const base::Vec2 size{360, 140};
    fields.iklanYoutubeGorvishBtn =
        &Ui::Button(card, "Gorvish", "Gorvish", {-195, -270}, size, Art::Palette::Red);
    fields.iklanYoutubeBrindleBtn =
        &Ui::Button(card, "Brindle", "Brindle", {195, -270}, size, Art::Palette::Red);
    card.SetActive(false);
    fields.iklanYoutubeGmb = &card;
}

/// The fractional part of k times a step: an even spread over 0..1 without repeats.
float Spread(int k, float step) {
    const float v = static_cast<float>(k) * step;
    return v - static_cast<float>(static_cast<int>(v));
}

// Each corner fires up and outward, some pieces across over the banner; they leave a little
// apart, from a little apart, so that they fly as a cloud and not as a string.
void BuildConfetti(engine::GameObject& win) {
    engine::GameObject& layer = Ui::Layer(win, "Confetti");
    auto& burst = layer.AddComponent<ConfettiBurst>();
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        for (int k = 0; k < kConfettiPerCorner; ++k) {
            const bool round = k % 3 == 0;
            const int n = static_cast<int>(burst.pieces.size());
            const base::Vec2 from{s * (kConfettiFromX + 90 * Spread(k, 0.43f) - 45),
                                  kConfettiFromY + 60 * Spread(k, 0.77f) - 30};
            engine::Image& piece = Ui::Picture(
                layer, "Kertas" + std::to_string(n + 1),
                Art::ShapeSprite(round ? Art::Shape::Circle : Art::Shape::Plain), from,
                round ? base::Vec2{26, 26} : base::Vec2{20, 40},
                kConfettiColours[static_cast<std::size_t>(n) % kConfettiColours.size()]);
            const float outward = -0.7f + 1.6f * Spread(k, 0.618f); // radians from upright
            const float speed = 700 + 950 * Spread(k + 3, 0.382f);
            burst.pieces.push_back({&piece,
                                    {s * std::sin(outward) * speed, std::cos(outward) * speed},
                                    360 * Spread(k, 0.29f),
                                    s * (240 + 420 * Spread(k, 0.71f)),
                                    0.18f * Spread(k, 0.53f)});
        }
    }
}

} // namespace

// Darker than the palette's shade: the level behind a panel must not compete with it.
engine::GameObject& ShadedLayer(engine::GameObject& view, const char* name) {
    return Ui::Cover(view, name, {20, 14, 28, 200}).gameObject();
}

// The banner slides up from behind the card, and shakes with it as the panel shows, so that
// it never peeks out while the card is small; then the card, "Lanjut" and the confetti.
void BuildWinPanel(engine::GameObject& view, UIView& fields) {
    engine::GameObject& cover = Ui::Cover(view, "WinDelay", base::Color::Clear()).gameObject();
    cover.SetActive(false);
    fields.winDelayGmb = &cover;
    engine::GameObject& win = ShadedLayer(view, "Win");
    win.SetActive(false);
    fields.winGmb = &win;
    engine::GameObject& panel = Ui::Node(win, "Panel", {0, 0}, {1080, 1920});
    panel.AddComponent<Fernhollow::ShakeScaleWhenEnabled>();
    // where the advert or a promotion goes; a party when neither came
    Ui::WobbleEmoji(Ui::Emoji(panel, "Hiasan", "🎉", {0, 0}, 420), "🎉");
    BuildPraiseBanner(panel, fields);
    engine::Image& card = Ui::Picture(panel, "Kartu", Art::ShapeSprite(Art::Shape::Panel),
                                      {0, kCardY}, kCardSize, Art::Palette::Paper);
    Ui::WobbleEmoji(Ui::Emoji(card.gameObject(), "Party", "🥳", {-330, -8}, 170), "🥳");
    Ui::Label(card.gameObject(), "Text", Say(Texts::kPinter), {90, -12}, {640, 160},
              {60, Art::Palette::Ink, Art::BoldFont()});
    fields.winLanjutBtn = &Ui::Button(panel, "Lanjut", Say(Texts::kLanjut), {0, kLanjutY},
                                      {560, 170}, Art::Palette::Green);
    BuildConfetti(win);
}

void BuildPromotions(engine::GameObject& view, UIView& fields) {
    engine::GameObject& iklan = Ui::Layer(view, "Iklan");
    fields.iklanPlumcrestBtn = &BuildGamePromotion(
        iklan, {"Plumcrest", "🦚", "Plumcrest", Texts::kPlumcrest, Texts::kMainSekarang},
        fields.iklanPlumcrestGmb);
    BuildGamePromotion(iklan,
                       {"Dovetide", "🕊️", "Dovetide", Texts::kDovetide, Texts::kMainSekarang},
                       fields.iklanDovetideGmb);
    fields.iklanFernhollowBtn = &BuildGamePromotion(
        iklan, {"Fernhollow", "🍄", "Fernhollow", Texts::kFernhollow, Texts::kDownload},
        fields.iklanFernhollowGmb);
    BuildChannelPromotion(iklan, fields);
}

// The banner's own scale undoes its area's squash, so it keeps its shape as it rises.
void BuildPraiseBanner(engine::GameObject& panel, UIView& fields) {
    engine::GameObject& area = Ui::Node(panel, "CakepArea", {0, kAreaY}, {1080, 400});
    area.transform().localScale = {1, kAreaSquash, 1};
    engine::Image& ribbon = Ui::Picture(area, "Cakep", Art::ShapeSprite(Art::Shape::Ribbon),
                                        {0, kSlideTo}, kBannerSize, Art::Palette::Yellow);
    engine::GameObject& cakep = ribbon.gameObject();
    cakep.transform().localScale = {1, 1 / kAreaSquash, 1};
    Ui::WobbleFonts(Ui::Label(cakep, "Text", Say(Texts::kCakep), {0, 6}, {560, 150}, {112}));
    Ui::Emoji(cakep, "BintangKiri", "✨", {-325, 12}, 92);
    Ui::Emoji(cakep, "BintangKanan", "✨", {325, 12}, 92);
    cakep.SetActive(false);
    fields.cakepTrf = &cakep.transform();
}

} // namespace Wobblewit::GameScreenParts
