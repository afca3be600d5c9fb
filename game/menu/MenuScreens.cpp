#include "MenuScreens.h"

#include "MainMenuView.h"
#include "game/content/Links.h"
#include "game/scenes/MenuFactory.h"
#include "game/widgets/CentredRow.h"
#include "game/widgets/ChangingImages.h"
#include "game/widgets/EdgeAnchor.h"

#include <string>

namespace Wobblewit {

namespace {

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

void HangFromEdge(engine::GameObject& object, EdgeAnchor::Edge edge, float canvasY) {
    auto& anchor = object.AddComponent<EdgeAnchor>();
    anchor.edge = edge;
    anchor.distance = edge == EdgeAnchor::Edge::Top ? 960 - canvasY : 960 + canvasY;
}

// A sub-screen's title hangs from the window's top edge, as the game's top bar does.
engine::Text& SubTitle(engine::GameObject& screen, std::string text, float fontSize) {
    engine::Text& title =
        MenuUi::WobblyTitle(screen, "Title", std::move(text), {0, kTitleY}, kTitleSize, fontSize);
    HangFromEdge(title.gameObject(), EdgeAnchor::Edge::Top, kTitleY);
    return title;
}

engine::GameObject& Screen(engine::GameObject& canvas, std::string name, bool shown) {
    engine::GameObject& screen = Ui::Layer(canvas, std::move(name));
    screen.SetActive(shown);
    return screen;
}

void BuildSoundButton(engine::GameObject& screen, MainMenuView& view) {
    view.soundBtn = &Ui::IconButton(screen, "Sound", "🔊", {410, 830}, 150, Purple);
    HangFromEdge(view.soundBtn->gameObject(), EdgeAnchor::Edge::Top, 830);
    engine::GameObject* icon = view.soundBtn->gameObject().Find("Icon");
    if (!icon) return;
    view.soundChangingImages = &icon->AddComponent<ChangingImages>();
    for (int drawing = 1; drawing <= 3; ++drawing) {
        view.soundsprs[drawing - 1] = Art::Emoji("🔊", drawing);
        view.soundsprs[drawing + 2] = Art::Emoji("🔇", drawing);
    }
}

// Where the device offers it: a small button to install the game, opposite the sound button;
// on an iPhone, which has no such prompt, one line at the foot of the screen on how to do it.
void BuildInstallOffer(engine::GameObject& screen, MainMenuView& view) {
    engine::Button& pasang =
        Ui::Button(screen, "Pasang", "Pasang di hape", {-280, 830}, {440, 120}, Green);
    if (engine::GameObject* label = pasang.gameObject().Find("Text")) {
        label->transform().sizeDelta = {310, 90};
        label->transform().SetAnchoredPosition({42, 4});
        if (auto* text = label->GetComponent<engine::Text>()) text->fontSize = 44;
    }
    Ui::Emoji(pasang.gameObject(), "Icon", "📲", {-152, 2}, 76);
    HangFromEdge(pasang.gameObject(), EdgeAnchor::Edge::Top, 830);
    pasang.gameObject().SetActive(false);
    view.pasangBtn = &pasang;
    engine::Text& tip =
        Line(screen, "PasangTip", "Di iPhone: ketuk Bagikan, lalu \"Tambah ke Layar Utama\"",
             {0, -870}, 1040, 38);
    HangFromEdge(tip.gameObject(), EdgeAnchor::Edge::Bottom, -870);
    tip.gameObject().SetActive(false);
    view.pasangTipGmb = &tip.gameObject();
}

} // namespace

void BuildMainScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "MenuUtama", true);
    view.menuUtamaGmb = &screen;
    // the name of the game, its promise and the puzzled face
    MenuUi::WobblyTitle(screen, "Title", "Wobblewit", {0, 590}, kTitleSize, 200);
    Line(screen, "Tagline", "Jawaban yang jelas biasanya salah!", {0, 430}, 960, 54);
    MenuUi::WobblyEmoji(screen, "Face", "🤔", {0, 140}, 380);
    MenuUi::WobblyEmoji(screen, "Question", "❓", {-300, 270}, 130);
    MenuUi::WobblyEmoji(screen, "Exclamation", "❗", {300, 40}, 110);
    // play, the four small doors and the way out
    view.mainkanBtn = &Ui::Button(screen, "Mainkan", "MAINKAN", {0, -200}, {620, 190}, Green);
    const float y = -450;
    view.creditBtn = &MenuUi::CaptionedIconButton(screen, "Credit", "📜", "Kredit", {-375, y},
                                                  kIconDiameter, Blue);
    view.ratingBtn = &MenuUi::CaptionedIconButton(screen, "Rating", "⭐", "Beri Nilai", {-125, y},
                                                  kIconDiameter, Yellow);
    view.moreGamesBtn = &MenuUi::CaptionedIconButton(screen, "MoreGames", "🎮", "Game Lain",
                                                     {125, y}, kIconDiameter, Pink);
    view.youtubeBtn = &MenuUi::CaptionedIconButton(screen, "Youtube", "📺", "YouTube", {375, y},
                                                   kIconDiameter, Red);
    view.keluarBtn = &Ui::Button(screen, "Keluar", "KELUAR", {0, -730}, {420, 140}, Orange);
    BuildSoundButton(screen, view);
    BuildInstallOffer(screen, view);
}

// One chapter's card, with its progress line and its lock handed to the view.
engine::Button& Chapter(engine::GameObject& column, MainMenuView& view, int n,
                        std::string_view glyph, base::Color color) {
    const int first = n * 20 - 19;
    engine::Button& card =
        MenuUi::ChapterCard(column, "Bab" + std::to_string(n), glyph, "Bab " + std::to_string(n),
                            "Level " + std::to_string(first) + "-" + std::to_string(first + 19),
                            {0, kChapterStep * static_cast<float>(2 - n)}, color);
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
    SubTitle(screen, "Pilih Bab", 150);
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
    Line(notice, "Text", "Bab baru sedang dibuat. Tunggu update-nya, ya!", {60, 0}, 700, 44);
    view.tungguUpdate = &notice;
    engine::GameObject& tip = Ui::Node(screen, "Tip", {0, kNoticeY}, {900, 170});
    Ui::Emoji(tip, "Bulb", "💡", {-370, 0}, 100);
    Line(tip, "Text", "Kadang jawabannya justru ada di soalnya sendiri...", {60, 0}, 720, 44);
    view.tipGmb = &tip;
    // the advert along the bottom edge and the way back above it
    engine::GameObject& advert =
        Ui::Node(screen, "Iklan", {0, -960 + kBannerSize.y / 2}, kBannerSize);
    HangFromEdge(advert, EdgeAnchor::Edge::Bottom, -960 + kBannerSize.y / 2);
    view.iklanPilihBab = &advert;
    view.pilihBabBalikBtn = &MenuUi::BackButton(screen, "Balik");
}

namespace {

engine::Button& ChannelCard(engine::GameObject& screen, std::string name, std::string channel,
                            const std::string& creator, float y) {
    engine::GameObject& card = Ui::Panel(screen, std::move(name), {0, y}, {880, 400});
    MenuUi::WobblyEmoji(card, "Icon", "📺", {-270, 0}, 220);
    Line(card, "Channel", std::move(channel), {120, 100}, 560, 84, Art::BoldFont());
    Line(card, "Creator", "oleh " + creator, {120, 20}, 560, 44);
    return Ui::Button(card, "Tonton", "TONTON", {120, -100}, {360, 130}, Red);
}

struct CreatorButtons {
    engine::Button* facebook;
    engine::Button* instagram;
    engine::Button* youtube;
};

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
    SubTitle(screen, "Channel YouTube", 120);
    HangFromEdge(Line(screen, "Invite", "Video seru dari para pembuat game ini!", {0, 650}, 960, 50)
                     .gameObject(),
                 EdgeAnchor::Edge::Top, 650);
    view.gorvishYoutubeBtn =
        &ChannelCard(screen, "Gorvish", "Gorvish", Links::firstCreatorName, 320);
    view.brindleYoutubeBtn =
        &ChannelCard(screen, "Brindle", "Brindle", Links::secondCreatorName, -140);
    MenuUi::WobblyEmoji(screen, "Popcorn", "🍿", {0, -420}, 160);
    Line(screen, "Subscribe", "Jangan lupa subscribe, ya!", {0, -560}, 960, 50);
    view.youtubeBalikBtn = &MenuUi::BackButton(screen, "Balik");
}

void BuildCreditScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "Credit", false);
    view.creditGmb = &screen;
    SubTitle(screen, "Kredit", 150);
    HangFromEdge(Line(screen, "MadeBy", "Dibuat oleh", {0, 650}, 960, 56).gameObject(),
                 EdgeAnchor::Edge::Top, 650);
    const CreatorButtons vesk = CreatorCard(screen, "Vesk", Links::firstCreatorName, 360);
    view.veskFacebookBtn = vesk.facebook;
    view.veskInstagramBtn = vesk.instagram;
    view.veskYoutubeBtn = vesk.youtube;
    const CreatorButtons quell = CreatorCard(screen, "Quell", Links::secondCreatorName, -130);
    view.quellFacebookBtn = quell.facebook;
    view.quellInstagramBtn = quell.instagram;
    view.quellYoutubeBtn = quell.youtube;
    Line(screen, "Thanks", "Terima kasih sudah bermain!", {0, -480}, 960, 56);
    view.creditBalikBtn = &MenuUi::BackButton(screen, "Balik");
}

} // namespace Wobblewit
