#include "MenuScreens.h"

#include "MainMenuView.h"
#include "game/content/Links.h"
#include "game/scenes/MenuFactory.h"
#include "game/widgets/CentredRow.h"
#include "game/widgets/ChangingImages.h"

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
constexpr engine::Vec2 kTitleSize{1000, 220};
constexpr float kIconDiameter = 160;
/// The canvas size of the centre rectangle advert on a phone (300 x 250 at three pixels a
/// point), kept free in the middle of the chapter screen.
constexpr engine::Vec2 kAdvertSize{900, 750};
// The chapter cards end above the centred advert (its top edge at y 375).
constexpr float kChapterRowY = 568;

engine::Text& Line(engine::GameObject& parent, std::string name, std::string text,
                   engine::Vec2 position, float width, float fontSize,
                   engine::Font font = Art::MainFont()) {
    Ui::LabelStyle style{fontSize, Ink, std::move(font)};
    return Ui::Label(parent, std::move(name), std::move(text), position, {width, fontSize * 2.4f},
                     style);
}

engine::GameObject& Screen(engine::GameObject& canvas, std::string name, bool shown) {
    engine::GameObject& screen = Ui::Layer(canvas, std::move(name));
    screen.SetActive(shown);
    return screen;
}

void BuildSoundButton(engine::GameObject& screen, MainMenuView& view) {
    view.soundBtn = &Ui::IconButton(screen, "Sound", "🔊", {410, 830}, 150, Purple);
    engine::GameObject* icon = view.soundBtn->gameObject().Find("Icon");
    if (!icon) return;
    view.soundChangingImages = &icon->AddComponent<ChangingImages>();
    for (int drawing = 1; drawing <= 3; ++drawing) {
        view.soundsprs[drawing - 1] = Art::Emoji("🔊", drawing);
        view.soundsprs[drawing + 2] = Art::Emoji("🔇", drawing);
    }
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
}

// Every chapter starts open and the notice shown, as a player who has finished them all sees
// it; the view gates them by the chapters unlocked.
void BuildChapterScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "PilihBab", false);
    view.pilihBabGmb = &screen;
    MenuUi::WobblyTitle(screen, "Title", "Pilih Bab", {0, kTitleY + 40}, kTitleSize, 150);
    // the three chapters, above the advert's place in the middle, centred on those offered
    engine::GameObject& row = Ui::Node(screen, "Chapters", {0, kChapterRowY}, {1020, 340});
    row.AddComponent<CentredRow>().spacing = 340;
    view.bab1Btn = &MenuUi::ChapterCard(row, "Bab1", "🍌", "Bab 1", "Level 1-20", {-340, 0}, Yellow);
    view.bab2Btn = &MenuUi::ChapterCard(row, "Bab2", "🐔", "Bab 2", "Level 21-40", {0, 0}, Orange);
    view.bab3Btn = &MenuUi::ChapterCard(row, "Bab3", "🚗", "Bab 3", "Level 41-60", {340, 0}, Pink);
    // a tip in the middle, where the advert shows once chapter 2 is open
    engine::GameObject& tip = Ui::Node(screen, "Tip", {0, 0}, {860, 400});
    MenuUi::WobblyEmoji(tip, "Bulb", "💡", {0, 90}, 170);
    Line(tip, "Text", "Kadang jawabannya justru ada di soalnya sendiri...", {0, -80}, 820, 52);
    view.iklanPilihBab = &Ui::Node(screen, "Iklan", {0, 0}, kAdvertSize);
    // the wait-for-update notice and the way back
    engine::GameObject& notice = Ui::Panel(screen, "TungguUpdate", {0, -530}, {900, 200}, Yellow);
    Ui::Emoji(notice, "Icon", "🛠️", {-350, 0}, 120);
    Line(notice, "Text", "Bab baru sedang dibuat. Tunggu update-nya, ya!", {60, 0}, 700, 46);
    view.tungguUpdate = &notice;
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
    MenuUi::WobblyTitle(screen, "Title", "Channel YouTube", {0, kTitleY}, kTitleSize, 120);
    Line(screen, "Invite", "Video seru dari para pembuat game ini!", {0, 650}, 960, 50);
    view.gorvishYoutubeBtn =
        &ChannelCard(screen, "Gorvish", "Gorvish", Links::firstCreatorName, 320);
    view.brindleYoutubeBtn =
        &ChannelCard(screen, "Brindle", "Brindle", Links::secondCreatorName, -140);
    MenuUi::WobblyEmoji(screen, "Popcorn", "🍿", {0, -470}, 170);
    Line(screen, "Subscribe", "Jangan lupa subscribe, ya!", {0, -630}, 960, 50);
    view.youtubeBalikBtn = &MenuUi::BackButton(screen, "Balik");
}

void BuildCreditScreen(engine::GameObject& canvas, MainMenuView& view) {
    engine::GameObject& screen = Screen(canvas, "Credit", false);
    view.creditGmb = &screen;
    MenuUi::WobblyTitle(screen, "Title", "Kredit", {0, kTitleY}, kTitleSize, 150);
    Line(screen, "MadeBy", "Dibuat oleh", {0, 650}, 960, 56);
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
