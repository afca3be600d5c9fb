/*
 * Paints the simulated adverts as flat boxes, pictures and labels sent to the Renderer. Each
 * public painter builds a Pen from the renderer, a pixels-per-point scale and a word table, then
 * places parts by point offsets from an area's centre, with y pointing up. Calls run back to
 * front, so backgrounds must stay ahead of what lies on them. Nothing is stored between calls: the
 * caller passes in the time left or the close button's state.
 */
#include "AdPainter.h"

#include "AdLayout.h"

#include <cmath>
#include <string>

namespace platform::ads {

namespace {

constexpr base::Color kInk{32, 33, 36, 255};
constexpr base::Color kGrey{95, 99, 104, 255};
constexpr base::Color kFrame{154, 160, 166, 255};
constexpr base::Color kBadge{251, 188, 4, 255};
constexpr base::Color kAction{26, 115, 232, 255};
constexpr base::Color kBackdrop{32, 33, 36, 255};

/// What the adverts say, in one language.
struct AdWords {
    const char* badge;
    const char* action;
    const char* title;
    const char* stripLine;
    const char* rectangleLine;
    const char* interstitialLine;
    const char* video;
    const char* rewardIn; ///< before the seconds left
    const char* seconds;  ///< after them
    const char* rewarded;
    const char* closeToReturn;
    const char* watchToEnd;
};

// Filled by position, so both tables must list their strings in the order AdWords declares its
// fields; a swapped pair still compiles and shows the wrong text.
constexpr AdWords kIndonesian{"Iklan",
                              "BUKA",
                              "Iklan Percobaan",
                              "dari jaringan iklan simulasi",
                              "Contoh iklan dari jaringan simulasi",
                              "Iklan layar penuh dari jaringan simulasi",
                              "Video Berhadiah",
                              "Hadiah dalam ",
                              " detik",
                              "Hadiah didapat!",
                              "Tutup untuk kembali ke permainan",
                              "Tonton sampai habis untuk hadiahnya"};
constexpr AdWords kEnglish{"Ad",
                           "OPEN",
                           "Test Ad",
                           "from the simulated ad network",
                           "A sample ad from the simulated network",
                           "A full-screen ad from the simulated network",
                           "Rewarded Video",
                           "Reward in ",
                           " seconds",
                           "Reward earned!",
                           "Close to get back to the game",
                           "Watch to the end for the reward"};

const AdWords& WordsIn(std::string_view language) {
    // The match is exact: "en" picks English, while "id" and even "en-US" pick Indonesian.
    return language == "en" ? kEnglish : kIndonesian;
}

Quad QuadOf(base::Rect r) {
    return {base::Vec2{r.x, r.y}, base::Vec2{r.x + r.width, r.y},
            base::Vec2{r.x + r.width, r.y + r.height}, base::Vec2{r.x, r.y + r.height}};
}

/// Draws in points inside an area; offsets are from the area's centre.
struct Pen {
    Renderer& renderer;
    // Pixels per point. Sizes and offsets passed to At are in points, while the rects it takes and
    // returns are in pixels.
    float pt;
    const AdWords& words;

    base::Rect At(base::Rect area, base::Vec2 offset, base::Vec2 size) const {
        // At 3 pixels per point, offset {-124, -6} in a 960 x 150 banner centred on (540, 75) puts
        // the centre at (168, 57); a 32-point square then becomes {120, 9, 96, 96}.
        const base::Vec2 c = area.Center() + offset * pt;
        return {c.x - size.x * pt / 2, c.y - size.y * pt / 2, size.x * pt, size.y * pt};
    }
    void Box(base::Rect r, base::Color color) const {
        renderer.DrawQuad({QuadOf(r), {}, color, false});
    }
    void Picture(base::Rect r, const std::string& key) const {
        renderer.DrawQuad({QuadOf(r), {key}, base::Color::White(), true});
    }
    void Label(base::Rect r, std::string text, float size, base::Color color, bool bold = false,
               TextAlign align = TextAlign::Center) const {
        renderer.DrawText(
            {QuadOf(r), std::move(text), {bold ? "bold" : "main"}, size * pt, color, align, true});
    }
    void FramedCard(base::Rect r) const {
        Box(r, kFrame);
        Box({r.x + pt, r.y + pt, r.width - 2 * pt, r.height - 2 * pt}, base::Color::White());
    }
    /// The "Iklan" (advert) mark every advert carries in its top-left corner.
    void Badge(base::Rect area) const {
        // Screen y grows upward, so the top edge is y + height, and the badge's 15-point height is
        // taken off it.
        const base::Rect badge{area.x, area.y + area.height - 15 * pt, 36 * pt, 15 * pt};
        Box(badge, kBadge);
        Label(badge, words.badge, 10, kInk, true);
    }
    void Action(base::Rect r, float size) const {
        Box(r, kAction);
        Label(r, words.action, size, base::Color::White(), true);
    }
    void Close(base::Vec2 screen) const {
        // Placed by CloseButtonRect from the screen alone, so it stays in the screen's corner even
        // when the advert is a smaller card.
        const base::Rect close = CloseButtonRect(screen);
        Box(close, base::Color{0, 0, 0, 170});
        Label(close, "X", 24, base::Color::White(), true);
    }
};

// Offsets assume a 320 x 50 area: picture, text and button span -140 to -108, -102 to 78 and 86 to
// 150, inside the half width of 160.
void PaintStrip(const Pen& pen, base::Rect area) {
    pen.Picture(pen.At(area, {-124, -6}, {32, 32}), "emoji:🛍️");
    pen.Label(pen.At(area, {-12, 8}, {180, 22}), pen.words.title, 15, kInk, true, TextAlign::Left);
    pen.Label(pen.At(area, {-12, -11}, {180, 16}), pen.words.stripLine, 10, kGrey, false,
              TextAlign::Left);
    pen.Action(pen.At(area, {118, 0}, {64, 30}), 12);
}

void PaintRectangle(const Pen& pen, base::Rect area) {
    pen.Picture(pen.At(area, {0, 45}, {110, 110}), "emoji:🧃");
    pen.Label(pen.At(area, {0, -32}, {270, 30}), pen.words.title, 22, kInk, true);
    pen.Label(pen.At(area, {0, -60}, {270, 22}), pen.words.rectangleLine, 12, kGrey);
    pen.Action(pen.At(area, {0, -96}, {200, 36}), 15);
}

base::Rect ScreenRect(base::Vec2 screen) {
    return {0, 0, screen.x, screen.y};
}

} // namespace

void PaintBanner(Renderer& renderer, base::Rect area, AdSize size, std::string_view language) {
    // The scale comes from the area, not the screen, so the contents fit the rect handed in: 960
    // pixels over 320 points gives 3.
    const Pen pen{renderer, area.width / PointSizeOf(size).x, WordsIn(language)};
    pen.FramedCard(area);
    if (size == AdSize::Banner)
        PaintStrip(pen, area);
    else
        PaintRectangle(pen, area);
    pen.Badge(area);
}

void PaintInterstitial(Renderer& renderer, base::Vec2 screen, bool closeShown,
                       std::string_view language) {
    const Pen pen{renderer, PointScale(screen), WordsIn(language)};
    pen.Box(ScreenRect(screen), kBackdrop);
    const base::Rect card = pen.At(ScreenRect(screen), {0, 0}, {300, 440});
    pen.FramedCard(card);
    pen.Badge(card);
    pen.Picture(pen.At(card, {0, 100}, {150, 150}), "emoji:🎁");
    pen.Label(pen.At(card, {0, -10}, {280, 40}), pen.words.title, 28, kInk, true);
    pen.Label(pen.At(card, {0, -55}, {260, 44}), pen.words.interstitialLine, 13, kGrey);
    pen.Action(pen.At(card, {0, -160}, {220, 46}), 18);
    if (closeShown) pen.Close(screen);
}

void PaintRewardedVideo(Renderer& renderer, base::Vec2 screen, double secondsLeft, double length,
                        std::string_view language) {
    const Pen pen{renderer, PointScale(screen), WordsIn(language)};
    const AdWords& words = pen.words;
    const base::Rect whole = ScreenRect(screen);
    pen.Box(whole, base::Color::Black());
    // Dividing by the scale turns pixels into points, which At multiplies back; taking off 20
    // leaves a 10-point margin on each side.
    pen.Badge(pen.At(whole, {0, 0}, {screen.x / pen.pt - 20, screen.y / pen.pt - 20}));
    // the picture of the playing video and its progress
    const base::Rect frame = pen.At(whole, {0, 70}, {340, 191});
    pen.Box(frame, base::Color{44, 62, 80, 255});
    pen.Picture(pen.At(frame, {0, 15}, {90, 90}), "emoji:🎬");
    pen.Label(pen.At(frame, {0, -70}, {320, 30}), words.video, 20, base::Color::White(), true);
    const base::Rect track = pen.At(whole, {0, -45}, {300, 8});
    pen.Box(track, base::Color{80, 80, 80, 255});
    // With 7.5 of 30 seconds left, done is 0.75 and the bar is 225 points long. A zero length
    // counts as complete, which avoids the division, and the clamp below holds the bar within its
    // track.
    const float done = length > 0 ? static_cast<float>(1.0 - secondsLeft / length) : 1.f;
    pen.Box({track.x, track.y, track.width * base::Clamp(done, 0, 1), track.height}, kBadge);
    // the countdown, then the reward
    const bool finished = secondsLeft <= 0;
    // Rounding up keeps the countdown from reading 0 early: 0.2 seconds left shows 1, and 0 or
    // less switches to the reward text.
    const std::string status =
        finished ? words.rewarded
                 : words.rewardIn + std::to_string(static_cast<int>(std::ceil(secondsLeft))) +
                       words.seconds;
    pen.Label(pen.At(whole, {0, -85}, {330, 32}), status, 20, base::Color::White(), true);
    pen.Label(pen.At(whole, {0, -118}, {330, 24}),
              finished ? words.closeToReturn : words.watchToEnd, 13,
              base::Color{189, 193, 198, 255});
    // Drawn during the countdown as well as after it, unlike the interstitial's, which depends on
    // closeShown.
    pen.Close(screen);
}

} // namespace platform::ads
