/*
 * Runs a scripted chat as a chain of one-second waits and builds the phone it is shown on.
 * NextChat shows one bubble and then waits for itself, or for Ask after bubbles 2 and 4. Ask opens
 * the answer panel and the chain rests until Answer gets the right option, shows the player's own
 * bubble and starts the chain again. `chatCount` links these steps, so the indices below, the
 * order of the chat lines and the order of `chats` must agree. The builder makes all the bubbles
 * at their final places; OnEnable hides them.
 */
#include "LevelTanggalJadian.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Wobblewit {

namespace {

constexpr float kChatStep = 1;
// Index, counted from 0, of the last of the seven bubbles.
constexpr int kLastChat = 6;
// Indices of the bubbles that ask. The bubble right after each, 3 and 5, is the player's reply and
// is shown by Answer, not by NextChat.
constexpr int kFirstQuestionAfter = 2;
constexpr int kSecondQuestionAfter = 4;
constexpr int kOptions = 3;

} // namespace

// Puts the chat back to its start: bubbles and panel hidden, the count at 0, the first bubble
// shown. The panel is filled by Ask before the first answer, so `rightAnswer` needs no reset here.
void LevelTanggalJadian::OnEnable() {
    for (engine::GameObject* chat : chats)
        chat->SetActive(false);
    optionGmb->SetActive(false);
    // `i` is captured by value, so each button keeps its own index after the loop has ended.
    for (int i = 0; i < kOptions; ++i)
        OnTap(optionsBtn[static_cast<std::size_t>(i)], "optionsBtn", [this, i] { Answer(i); });
    chatCount = 0;
    PlayBubble();
    chats[0]->SetActive(true);
    WaitThen(kChatStep, [this] { NextChat(); });
}

// Moves on by one bubble and picks what follows it. The full run of chatCount is 0, 1, 2, day
// question, 3, 4, month question, 5, 6, and then 7, which wins.
void LevelTanggalJadian::NextChat() {
    ++chatCount;
    // Tested before `chats` is indexed, as 7 is past the last bubble. The win thus comes one step
    // after the last bubble, which leaves time to read it.
    if (chatCount > kLastChat) {
        Win(false, false);
        return;
    }
    PlayBubble();
    chats[static_cast<std::size_t>(chatCount)]->SetActive(true);
    if (chatCount == kFirstQuestionAfter)
        WaitThen(kChatStep, [this] { Ask(kDay); });
    else if (chatCount == kSecondQuestionAfter)
        WaitThen(kChatStep, [this] { Ask(kMonth); });
    else
        WaitThen(kChatStep, [this] { NextChat(); });
}

// Fills the same three buttons for either question. The tap handlers know just an index, so the
// texts and `rightAnswer` have to change together. The questions are static constants, so the
// reference holds when the wait calls this later.
void LevelTanggalJadian::Ask(const Question& question) {
    PlayBubble();
    optionGmb->SetActive(true);
    for (int i = 0; i < kOptions; ++i)
        optionsTxt[static_cast<std::size_t>(i)]->text = Say(question.options[i]);
    // 1 for the day (the 31st), 2 for the month (July).
    rightAnswer = question.rightAnswer;
}

// A wrong answer costs a life and leaves the question open.
void LevelTanggalJadian::Answer(int option) {
    if (option != rightAnswer) {
        Lose();
        return;
    }
    // The question closes before the chat moves on: one more right answer would advance the count
    // again and start a second chain of waits.
    optionGmb->SetActive(false);
    // Steps from 2 to 3 or from 4 to 5, the player's reply. NextChat then goes on to 4 or 6, so it
    // does not show the reply again.
    ++chatCount;
    chats[static_cast<std::size_t>(chatCount)]->SetActive(true);
    WaitThen(kChatStep, [this] { NextChat(); });
}

namespace {

constexpr base::Vec2 kPhoneSize{980, 1290};
// Top edge of the first bubble. The day's chip ends at y 442, 27 units above it.
constexpr float kTopChatY = 415;
constexpr float kChatFont = 42;
constexpr float kLineHeight = kChatFont * 1.3f;
constexpr float kChatGap = 18;
constexpr float kBubbleMaxText = 700;
constexpr base::Color kMine{214, 246, 190, 255};
constexpr base::Color kHeader{64, 150, 118, 255};
constexpr base::Color kChatPaper{236, 229, 216, 255};
constexpr base::Color kMuted{120, 110, 116, 255};

// One line of the chat. `mine` picks the side and the colour alone; when a line appears follows
// from its index and the question constants, so a line added or moved needs those changed too.
struct ChatLine {
    Said text;
    bool mine;
    Said time;
};

// The chat, her bubbles on the left, the player's on the right; the player's lines are the
// answers, shown when they are given.
constexpr ChatLine kChat[] = {
    {{"sayaang, hari ini tgl 31 🥰", "babe, today's the 31st 🥰"}, false, {"19.02", "19:02"}},
    {{"pas sama tanggal jadian kita!", "same date as our anniversary!"}, false, {"19.02", "19:02"}},
    {{"coba, kita jadian tgl berapa?", "so what date did we get together?"},
     false,
     {"19.03", "19:03"}},
    {{"tgl 31 dong sayang 😎", "the 31st of course, babe 😎"}, true, {"19.03", "19:03"}},
    {{"bulannya apa hayo? 🤭", "and which month? 🤭"}, false, {"19.04", "19:04"}},
    {{"juli lah, kan ada tgl 31-nya 😘", "july duh, it's got a 31st 😘"}, true, {"19.04", "19:04"}},
    {{"aaa inget! makin sayang deh ❤️", "aaa you remembered! love you ❤️"},
     false,
     {"19.05", "19:05"}},
};

// How many lines a text takes in a bubble, and the widest of them.
base::Vec2 TextBox(const std::string& text) {
    // The width is measured as if on one line, then divided into lines of at most 700. A text 1000
    // wide gives 1000 / 700, rounded up to 2 lines: a box of 700 by 109.2. An empty text still
    // gets one line.
    const float width = LevelUi::TextWidth(text, kChatFont);
    const float lines = std::max(1.f, std::ceil(width / kBubbleMaxText));
    return {std::min(width, kBubbleMaxText), lines * kLineHeight};
}

// One bubble: the drawn bubble (turned round for the player's side), its text and its time.
engine::GameObject& ChatBubble(engine::GameObject& chat, int index, const ChatLine& line,
                               float top) {
    const std::string said = Say(line.text);
    const base::Vec2 text = TextBox(said);
    // The padding leaves room for the time in the lower right corner; 300 is the least width for
    // short texts.
    const base::Vec2 size{std::max(text.x + 170, 300.f), text.y + 72};
    // Keeps the outer edge 40 units from the phone's edge. A bubble 500 wide gets 490 - 40 - 250 =
    // 200, so the player's ends at 450 and hers begins at -450.
    const float side = kPhoneSize.x / 2 - 40 - size.x / 2;
    const float x = line.mine ? side : -side;
    engine::GameObject& bubble =
        Ui::Node(chat, "Chat" + std::to_string(index + 1), {x, top - size.y / 2}, size);
    engine::Image& shape = Ui::Picture(bubble, "Gelembung", Art::ShapeSprite(Art::Shape::Bubble),
                                       {0, 0}, size, line.mine ? kMine : Art::Palette::Paper);
    // Mirrors the drawn shape alone. The text and the time are children of `bubble`, not of
    // `shape`, so they stay readable.
    if (line.mine) shape.transform().localScale = {-1, 1, 1};
    // A little wider than measured, so that a small difference in the measured width does not
    // cause an extra line break.
    Ui::Label(bubble, "Text", said, {-25, 12}, {text.x * 1.1f + 20, text.y},
              {kChatFont, Art::Palette::Ink, Art::MainFont(), platform::TextAlign::Left});
    Ui::Label(bubble, "Jam", Say(line.time), {size.x / 2 - 70, -size.y / 2 + 40}, {100, 32},
              {28, kMuted, Art::MainFont(), platform::TextAlign::Right});
    return bubble;
}

// The phone's chat screen: her name on top, then the day's chip.
engine::GameObject& ChatScreen(engine::GameObject& area) {
    engine::GameObject& phone = Ui::Panel(area, "Hape", {0, 0}, kPhoneSize, kChatPaper);
    engine::GameObject& header = Ui::Node(phone, "Kepala", {0, kPhoneSize.y / 2 - 80}, {940, 130});
    Ui::Picture(header, "Warna", platform::Sprite{}, {0, 0}, {940, 130}, kHeader);
    Ui::Picture(header, "Foto", Art::ShapeSprite(Art::Shape::Circle), {-390, 0}, {100, 100},
                Art::Palette::Pink);
    Ui::Emoji(header, "Muka", "👩", {-390, 0}, 76);
    Ui::Label(header, "Nama", Say({"ayang 💕", "babe 💕"}), {-100, 18}, {440, 60},
              {50, Art::Palette::Paper, Art::BoldFont(), platform::TextAlign::Left});
    Ui::Label(header, "Status", "online", {-100, -32}, {440, 40},
              {32, Art::Palette::Paper, Art::MainFont(), platform::TextAlign::Left});
    engine::GameObject& chip = Ui::Picture(phone, "Hari", Art::ShapeSprite(Art::Shape::Bar),
                                           {0, 470}, {240, 56}, Art::Palette::Paper)
                                   .gameObject();
    Ui::Label(chip, "Text", Say({"hari ini", "today"}), {0, 0}, {220, 50}, {32, kMuted});
    return phone;
}

// The answer panel over the foot of the chat: a prompt and three buttons, their labels
// sized once for the longest answer each button gets.
void AnswerPanel(LevelTanggalJadian& jadian, engine::GameObject& phone) {
    // The panel's top edge is at y -365. With one-line bubbles the second question ends near -290,
    // above it; the replies 3 and 5 appear when the panel is already hidden.
    engine::GameObject& panel =
        Ui::Panel(phone, "Jawaban", {0, -kPhoneSize.y / 2 + 145}, {940, 270}, Art::Palette::Yellow);
    Ui::Label(panel, "Text", Say({"balas:", "reply:"}), {0, 95}, {600, 56}, {42});
    // the row of three is a little wider than the panel: it stands a tenth smaller
    engine::GameObject& row = Ui::Node(panel, "Pilihan", {0, -35}, {1080, 200});
    row.transform().localScale = {0.88f, 0.88f, 1};
    // Sample labels for sizing, mixed from both questions: "September" is longer than the 31st on
    // the middle button, while the day's words are longer on the outer two. Ask replaces the texts
    // later but leaves the font size.
    const std::vector<engine::Button*> buttons = LevelUi::Options(
        row,
        {Say(LevelTanggalJadian::kDay.options[0]), Say(LevelTanggalJadian::kMonth.options[1]),
         Say(LevelTanggalJadian::kDay.options[2])},
        0);
    // Starts high so that the first label sets it; the smallest of the three sizes then goes to
    // all of them, and the row looks even. The lists keep the buttons' order, which Answer's
    // indices rely on.
    float fontSize = 1000;
    for (engine::Button* button : buttons) {
        auto* label = button->gameObject().Find("Text")->GetComponent<engine::Text>();
        jadian.optionsTxt.push_back(label);
        jadian.optionsBtn.push_back(button);
        fontSize = std::min(fontSize, label->fontSize);
    }
    for (engine::Text* label : jadian.optionsTxt)
        label->fontSize = fontSize;
    jadian.optionGmb = &panel;
}

void BuildTanggalJadian(engine::GameObject& level) {
    auto& jadian = level.AddComponent<LevelTanggalJadian>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    engine::GameObject& phone = ChatScreen(area);

    // the bubbles, top to bottom
    {
        // Same centre and size as the phone, so the bubbles' positions are in the phone's
        // coordinates.
        engine::GameObject& chat = Ui::Node(phone, "Chat", {0, 0}, kPhoneSize);
        float top = kTopChatY;
        for (int i = 0; i < static_cast<int>(std::size(kChat)); ++i) {
            engine::GameObject& bubble = ChatBubble(chat, i, kChat[i], top);
            // Reads back the height ChatBubble chose. A one-line bubble is 54.6 + 72 = 126.6 high,
            // so the next top is 144.6 lower: 415, then 270.4.
            top -= bubble.transform().sizeDelta.y + kChatGap;
            jadian.chats.push_back(&bubble);
        }
    }

    AnswerPanel(jadian, phone);
}

} // namespace

// The name under which the level registry gets this builder.
REGISTER_LEVEL("Tanggal Jadian", BuildTanggalJadian);

} // namespace Wobblewit
