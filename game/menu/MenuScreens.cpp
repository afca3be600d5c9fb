#include "MenuScreens.h"

#include "MainMenuView.h"
#include "MenuTexts.h"
#include "game/content/Links.h"
#include "game/progression/Say.h"
#include "game/scenes/MenuFactory.h"
#include "game/widgets/CentredRow.h"
#include "game/widgets/ChangingImages.h"
#include "game/widgets/EdgeAnchor.h"
#include "game/widgets/SpokenText.h"

#include <string>

namespace Wobblewit {

namespace {

namespace Texts = MenuTexts;
using Art::Palette::Blue;
using Art::Palette::Green;
using Art::Palette::Ink;
using Art::Palette::Orange;
using Art::Palette::Pink;
using Art::Palette::Purple;
using Art::Palette::Red;
using Art::Palette::Yellow;

constexpr float kTitleY = 800;
constexpr base::Vec2 kTitleSize{1000, 220};
constexpr float kIconDiameter = 160;
/// The chapter cards, one a row between the title and the notice, centred on those offered.
constexpr float kChapterColumnY = 140;
constexpr float kChapterStep = 320;
constexpr float kNoticeY = -520;
/// The bottom banner's place along the bottom edge, shown once chapter 2 is open.
constexpr base::Vec2 kBannerSize{960, 150};

engine::Text& Line(engine::GameObject& parent, std::string name, std::string text,
                   base::Vec2 position, float width, float fontSize,
                   platform::Font font = Art::MainFont()) {
    Ui::LabelStyle style{fontSize, Ink, std::move(font)};
    return Ui::Label(parent, std::move(name), std::move(text), position, {width, fontSize * 2.4f},
                     style);
}

/// A line of the menu's own words: it follows a switch of the language.
engine::Text& SpokenLine(engine::GameObject& parent, std::string name, Said said,
                         base::Vec2 position, float width, float fontSize, std::string value = {}) {
    engine::Text& line = Line(parent, std::move(name), "", position, width, fontSize);
    SpokenText::On(line, said, std::move(value));
    return line;
}

/// The button's label (its child `child`) speaks `said`.
engine::Button& Speaking(engine::Button& button, Said said, const char* child = "Text",
                         std::string value = {}) {
    if (engine::GameObject* label = button.gameObject().Find(child))
        if (auto* text = label->GetComponent<engine::Text>())
            SpokenText::On(*text, said, std::move(value));
    return button;
}

/// A button whose label speaks `said`.
engine::Button& SpeakingButton(engine::GameObject& parent, std::string name, Said said,
                               base::Vec2 position, base::Vec2 size, base::Color color) {
    return Speaking(Ui::Button(parent, std::move(name), "", position, size, color), said);
}

// Turns a canvas y into a distance from the chosen edge: 800 from the top gives 960 - 800 = 160,
// and -885 from the bottom gives 960 - 885 = 75. The object's own position is not read, so callers
// pass the same y they placed it at.
void HangFromEdge(engine::GameObject& object, EdgeAnchor::Edge edge, float canvasY) {
    auto& anchor = object.AddComponent<EdgeAnchor>();
    anchor.edge = edge;
    anchor.distance = edge == EdgeAnchor::Edge::Top ? 960 - canvasY : 960 + canvasY;
}

// A sub-screen's title hangs from the window's top edge, as the game's top bar does.
engine::Text& SubTitle(engine::GameObject& screen, Said text, float fontSize) {
    engine::Text& title =
        MenuUi::WobblyTitle(screen, "Title", Say(text), {0, kTitleY}, kTitleSize, fontSize);
    SpokenText::On(title, text);
    HangFromEdge(title.gameObject(), EdgeAnchor::Edge::Top, kTitleY);
    return title;
}

// The root's active state is set before its children are added, so the contents of a hidden screen
// are built under an inactive parent. The view's fields still reach them, since they hold direct
// pointers.
engine::GameObject& Screen(engine::GameObject& canvas, std::string name, bool shown) {
    engine::GameObject& screen = Ui::Layer(canvas, std::move(name));
    screen.SetActive(shown);
    return screen;
}

// The pictures are swapped on the button's "Icon" child, not on the button itself, so the round
// background stays as it is while the glyph changes.
void BuildSoundButton(engine::GameObject& screen, MainMenuView& view) {
    view.soundBtn = &Ui::IconButton(screen, "Sound", "🔊", {410, 830}, 150, Purple);
    HangFromEdge(view.soundBtn->gameObject(), EdgeAnchor::Edge::Top, 830);
    engine::GameObject* icon = view.soundBtn->gameObject().Find("Icon");
    // Without that child the button still exists, but the view's soundChangingImages stays null
    // and ShowSound does nothing.
    if (!icon) return;
    view.soundChangingImages = &icon->AddComponent<ChangingImages>();
    // Each pass fills one entry of both halves: drawing 1 goes to 0 and 3, drawing 3 to 2 and 5.
    // ShowSound relies on this split, sound on in the first three and sound off in the last three.
    for (int drawing = 1; drawing <= 3; ++drawing) {
        view.soundsprs[drawing - 1] = Art::Emoji("🔊", drawing);
        view.soundsprs[drawing + 2] = Art::Emoji("🔇", drawing);
    }
}

// Where the device offers it: a small button to install the game, opposite the sound button;
// on an iPhone, which has no such prompt, one line at the foot of the screen on how to do it.
void BuildInstallOffer(engine::GameObject& screen, MainMenuView& view) {
    engine::Button& pasang =
        SpeakingButton(screen, "Pasang", Texts::kPasang, {-280, 830}, {440, 120}, Green);
    if (engine::GameObject* label = pasang.gameObject().Find("Text")) {
        label->transform().sizeDelta = {310, 90};
        label->transform().SetAnchoredPosition({42, 4});
        if (auto* text = label->GetComponent<engine::Text>()) text->fontSize = 44;
    }
    Ui::Emoji(pasang.gameObject(), "Icon", "📲", {-152, 2}, 76);
    HangFromEdge(pasang.gameObject(), EdgeAnchor::Edge::Top, 830);
    pasang.gameObject().SetActive(false);
    view.pasangBtn = &pasang;
    engine::Text& tip = SpokenLine(screen, "PasangTip", Texts::kPasangTip, {0, -870}, 1040, 38);
    HangFromEdge(tip.gameObject(), EdgeAnchor::Edge::Bottom, -870);
    tip.gameObject().SetActive(false);
    view.pasangTipGmb = &tip.gameObject();
}

// One of the main screen's four small doors, in the row under the play button.
engine::Button& DoorButton(engine::GameObject& screen, std::string name, std::string_view glyph,
                           Said caption, float x, base::Color color) {
    return Speaking(MenuUi::CaptionedIconButton(screen, std::move(name), glyph, "", {x, -450},
                                                kIconDiameter, color),
                    caption, "Caption");
}

// "ID | EN" beside the sound button: the language spoken is bold, the other one dim.
void BuildLanguageButton(engine::GameObject& screen, MainMenuView& view) {
    engine::Button& bahasa = Ui::Button(screen, "Bahasa", "", {185, 830}, {250, 120}, Purple);
    HangFromEdge(bahasa.gameObject(), EdgeAnchor::Edge::Top, 830);
    const Ui::LabelStyle style{54, base::Color::White(), Art::BoldFont()};
    view.bahasaIdTxt = &Ui::Label(bahasa.gameObject(), "ID", "ID", {-62, 2}, {100, 90}, style);
    Ui::Label(bahasa.gameObject(), "Garis", "|", {0, 2}, {30, 90}, style);
    view.bahasaEnTxt = &Ui::Label(bahasa.gameObject(), "EN", "EN", {62, 2}, {100, 90}, style);
    view.bahasaBtn = &bahasa;
}

} // namespace

void BuildMainScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "MenuUtama", true);
    view.menuUtamaGmb = &screen;
    // the name of the game, its promise and the puzzled face
    MenuUi::WobblyTitle(screen, "Title", "Wobblewit", {0, 590}, kTitleSize, 200);
    SpokenLine(screen, "Tagline", Texts::kTagline, {0, 430}, 960, 54);
    MenuUi::WobblyEmoji(screen, "Face", "🤔", {0, 140}, 380);
    MenuUi::WobblyEmoji(screen, "Question", "❓", {-300, 270}, 130);
    MenuUi::WobblyEmoji(screen, "Exclamation", "❗", {300, 40}, 110);
    // play, the four small doors and the way out
    view.mainkanBtn =
        &SpeakingButton(screen, "Mainkan", Texts::kMainkan, {0, -200}, {620, 190}, Green);
    view.creditBtn = &DoorButton(screen, "Credit", "📜", Texts::kKredit, -375, Blue);
    view.ratingBtn = &DoorButton(screen, "Rating", "⭐", Texts::kBeriNilai, -125, Yellow);
    view.moreGamesBtn = &DoorButton(screen, "MoreGames", "🎮", Texts::kGameLain, 125, Pink);
    view.youtubeBtn = &DoorButton(screen, "Youtube", "📺", Texts::kYoutube, 375, Red);
    view.keluarBtn =
        &SpeakingButton(screen, "Keluar", Texts::kKeluar, {0, -730}, {420, 140}, Orange);
    BuildSoundButton(screen, view);
    BuildLanguageButton(screen, view);
    BuildInstallOffer(screen, view);
}

// One chapter's card, with its progress line and its lock handed to the view.
engine::Button& Chapter(engine::GameObject& column, MainMenuView& view, int n,
                        std::string_view glyph, base::Color color) {
    const int first = n * 20 - 19;
    const std::string number = std::to_string(n);
    const std::string levels = std::to_string(first) + "-" + std::to_string(first + 19);
    engine::Button& card = MenuUi::ChapterCard(
        column, "Bab" + number, glyph, Filled(Say(Texts::kBab), number),
        Filled(Say(Texts::kLevels), levels), {0, kChapterStep * static_cast<float>(2 - n)}, color);
    Speaking(card, Texts::kBab, "Text", number);
    Speaking(card, Texts::kLevels, "Levels", levels);
    const auto at = static_cast<size_t>(n - 1);
    if (engine::GameObject* status = card.gameObject().Find("Status"))
        view.babStatusTxt[at] = status->GetComponent<engine::Text>();
    view.babGembokGmb[at] = card.gameObject().Find("Gembok");
    return card;
}

// Every chapter starts open and the notice shown, as a player who has finished them all sees
// it; the view gates them by the chapters unlocked and writes each one's progress.
void BuildChapterScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "PilihBab", false);
    view.pilihBabGmb = &screen;
    SubTitle(screen, Texts::kPilihBab, 150);
    // the three chapters, one full-width card a row, centred on those offered
    engine::GameObject& column = Ui::Node(screen, "Chapters", {0, kChapterColumnY}, {960, 1000});
    auto& rows = column.AddComponent<CentredRow>();
    rows.downward = true;
    rows.spacing = kChapterStep;
    view.bab1Btn = &Chapter(column, view, 1, "🍌", Yellow);
    view.bab2Btn = &Chapter(column, view, 2, "🐔", Orange);
    view.bab3Btn = &Chapter(column, view, 3, "🚗", Pink);
    // the wait-for-update notice, or a tip where it is not
    engine::GameObject& notice =
        Ui::Panel(screen, "TungguUpdate", {0, kNoticeY}, {900, 170}, Yellow);
    Ui::Emoji(notice, "Icon", "🛠️", {-350, 0}, 110);
    SpokenLine(notice, "Text", Texts::kTungguUpdate, {60, 0}, 700, 44);
    view.tungguUpdate = &notice;
    engine::GameObject& tip = Ui::Node(screen, "Tip", {0, kNoticeY}, {900, 170});
    Ui::Emoji(tip, "Bulb", "💡", {-370, 0}, 100);
    SpokenLine(tip, "Text", Texts::kTip, {60, 0}, 720, 44);
    view.tipGmb = &tip;
    // the advert along the bottom edge and the way back above it
    engine::GameObject& advert =
        Ui::Node(screen, "Iklan", {0, -960 + kBannerSize.y / 2}, kBannerSize);
    HangFromEdge(advert, EdgeAnchor::Edge::Bottom, -960 + kBannerSize.y / 2);
    view.iklanPilihBab = &advert;
    view.pilihBabBalikBtn = &Speaking(MenuUi::BackButton(screen, "Balik"), Texts::kKembali);
}

namespace {

engine::Button& ChannelCard(engine::GameObject& screen, std::string name, std::string channel,
                            const std::string& creator, float y) {
    engine::GameObject& card = Ui::Panel(screen, std::move(name), {0, y}, {880, 400});
    MenuUi::WobblyEmoji(card, "Icon", "📺", {-270, 0}, 220);
    Line(card, "Channel", std::move(channel), {120, 100}, 560, 84, Art::BoldFont());
    SpokenLine(card, "Creator", Texts::kOleh, {120, 20}, 560, 44, creator);
    return SpeakingButton(card, "Tonton", Texts::kTonton, {120, -100}, {360, 130}, Red);
}

// CreatorCard fills this by position and all three members have the same type, so reordering them
// here alone would compile and cross the links.
struct CreatorButtons {
    engine::Button* facebook;
    engine::Button* instagram;
    engine::Button* youtube;
};

// The three icons stand 260 apart with a diameter of 150, leaving 110 between them for their
// captions.
CreatorButtons CreatorCard(engine::GameObject& screen, std::string name, const std::string& creator,
                           float y) {
    engine::GameObject& card = Ui::Panel(screen, std::move(name), {0, y}, {880, 440});
    Line(card, "Name", creator, {0, 140}, 820, 80, Art::BoldFont());
    const float row = -30;
    const float d = 150;
    return {&MenuUi::CaptionedIconButton(card, "Facebook", "👍", "Facebook", {-260, row}, d, Blue),
            &MenuUi::CaptionedIconButton(card, "Instagram", "📸", "Instagram", {0, row}, d, Pink),
            &MenuUi::CaptionedIconButton(card, "Youtube", "📺", "YouTube", {260, row}, d, Red)};
}

} // namespace

void BuildChannelScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "ChannelYoutube", false);
    view.channelYoutubeGmb = &screen;
    SubTitle(screen, Texts::kChannelYoutube, 120);
    HangFromEdge(SpokenLine(screen, "Invite", Texts::kInvite, {0, 650}, 960, 50).gameObject(),
                 EdgeAnchor::Edge::Top, 650);
    view.gorvishYoutubeBtn =
        &ChannelCard(screen, "Gorvish", "Gorvish", Links::firstCreatorName, 320);
    view.brindleYoutubeBtn =
        &ChannelCard(screen, "Brindle", "Brindle", Links::secondCreatorName, -140);
    MenuUi::WobblyEmoji(screen, "Popcorn", "🍿", {0, -420}, 160);
    SpokenLine(screen, "Subscribe", Texts::kSubscribe, {0, -560}, 960, 50);
    view.youtubeBalikBtn = &Speaking(MenuUi::BackButton(screen, "Balik"), Texts::kKembali);
}

void BuildCreditScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "Credit", false);
    view.creditGmb = &screen;
    SubTitle(screen, Texts::kKredit, 150);
    HangFromEdge(SpokenLine(screen, "MadeBy", Texts::kDibuatOleh, {0, 650}, 960, 56).gameObject(),
                 EdgeAnchor::Edge::Top, 650);
    const CreatorButtons vesk = CreatorCard(screen, "Vesk", Links::firstCreatorName, 360);
    view.veskFacebookBtn = vesk.facebook;
    view.veskInstagramBtn = vesk.instagram;
    view.veskYoutubeBtn = vesk.youtube;
    const CreatorButtons quell = CreatorCard(screen, "Quell", Links::secondCreatorName, -130);
    view.quellFacebookBtn = quell.facebook;
    view.quellInstagramBtn = quell.instagram;
    view.quellYoutubeBtn = quell.youtube;
    SpokenLine(screen, "Thanks", Texts::kTerimaKasih, {0, -480}, 960, 56);
    view.creditBalikBtn = &Speaking(MenuUi::BackButton(screen, "Balik"), Texts::kKembali);
}

} // namespace Wobblewit
