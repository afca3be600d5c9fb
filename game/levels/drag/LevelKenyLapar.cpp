/*
 * A banana let go inside Keny's area is eaten, and either way it returns to its plate for the next
 * drag. Eating raises a counter, sets Keny's size from it and starts a short shake, at whose end
 * the counter decides whether a puff is shown. Enabling the level resets the counter and outdates
 * callbacks of earlier visits. The builder at the end must fill the transforms before any of this
 * runs.
 */
#include "LevelKenyLapar.h"

#include "engine/Engine.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/Characters.h"
#include "game/levels/kit/DragBoard.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

#include <algorithm>
#include <array>

namespace Wobblewit {

namespace {

// Left, right, bottom, top in board units; it reaches well beyond the mouth, so a drop anywhere on
// Keny's body feeds him.
constexpr DragBoard::Box kMouth{100, 1200, -350, 1000};
constexpr base::Vec2 kPlate{-830, -8};
constexpr float kStartScale = 2.5f;
constexpr float kGrowth = 0.1f;
// Values of pisangCount, not gaps between farts: bananas 1, 4, 6 and 7 pass without one, which
// makes six by the tenth.
constexpr std::array kFartCounts{2, 3, 5, 8, 9, 10};
constexpr float kPuffSeconds = 0.7f;
/// Where the puff starts beside Keny, and how far it drifts.
constexpr base::Vec3 kPuffStart{-330, -140, 0};
constexpr base::Vec3 kPuffDrift{-260, 60, 0};

} // namespace

void LevelKenyLapar::OnEnable() {
    // A shake begun in an earlier visit carries the old number and so fails StillOn.
    ++activations;
    pisangCount = 0;
    engine::Engine::Current().tweens().Kill(kenyTrf->gameObject());
    kenyTrf->localScale = {kStartScale, kStartScale, 1};
    if (kentutGmb) kentutGmb->SetActive(false);
}

void LevelKenyLapar::EndDragItem() {
    if (kMouth.Contains(DragBoard::PlaceOf(*pisangAmbilTrf))) Feed();
    pisangAmbilTrf->SetAnchoredPosition(kPlate);
}

void LevelKenyLapar::Feed() {
    PlaySfx("Eating");
    // Must come before the count goes up: if banana 3 lands while the shake for 2 still runs, the
    // fart due for 2 is judged with the count at 2.
    FinishShake();
    ++pisangCount;
    // Worked out from the count, not from the current scale, which a cut shake may leave
    // distorted: 2.6 after one banana, 3.5 after ten.
    const float s = kStartScale + kGrowth * static_cast<float>(pisangCount);
    kenyTrf->localScale = {s, s, 1};
    const int activation = activations;
    shake = engine::Engine::Current()
                .tweens()
                .ShakeScale(kenyTrf->gameObject(), 0.3f, 0.3f, 10, 90, true)
                .OnComplete([this, activation] {
                    if (StillOn(activation)) FartIfDue();
                });
    // The win is reported at the drop itself, while the tenth banana's shake has only just begun.
    if (pisangCount >= pisangMax) Win(false, false);
}

void LevelKenyLapar::FinishShake() {
    if (!shake.IsPlaying()) return;
    shake.Kill();
    FartIfDue();
}

// The count when the shake ends decides, not the count at the drop.
void LevelKenyLapar::FartIfDue() {
    if (std::find(kFartCounts.begin(), kFartCounts.end(), pisangCount) == kFartCounts.end()) return;
    PlaySfx("Fart");
    if (!kentutGmb) return;
    // the puff drifts away from Keny's back
    auto& tweens = engine::Engine::Current().tweens();
    // A drift outlasts a shake, so bananas 8, 9 and 10 can overlap; the old drift must not pull at
    // the new puff or hide it early.
    tweens.Kill(*kentutGmb);
    kentutGmb->SetActive(true);
    engine::Transform& puff = kentutGmb->transform();
    puff.localPosition = kenyTrf->localPosition + kPuffStart;
    tweens.LocalMove(*kentutGmb, puff.localPosition + kPuffDrift, kPuffSeconds).OnComplete([this] {
        kentutGmb->SetActive(false);
    });
}

bool LevelKenyLapar::StillOn(int activation) const {
    return isActiveAndEnabled() && activation == activations;
}

namespace {

// The board: Keny on the right with his mouth area, the plate of bananas on the left.
constexpr float kBoardScale = 0.46f;
constexpr base::Vec2 kBoardOffset{-46, -210};
constexpr base::Vec2 kKenyAt{650, 400};
constexpr float kKenySize = 280;

void BuildKenyLapar(engine::GameObject& level) {
    auto& keny = level.AddComponent<LevelKenyLapar>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area,
                      Say({"keny laper nih.\nkasih makan dong!", "keny's hungry.\ngo feed him!"}));
    engine::GameObject& board = DragBoard::Board(level, kBoardScale, kBoardOffset);

    // Keny and his name card
    {
        Characters::NameCard(board, "Nama", "Keny", {kKenyAt.x, -230}, 190);
        engine::Image& face = Ui::Emoji(board, "Keny", Characters::kKeny, kKenyAt, kKenySize);
        Ui::WobbleEmoji(face, Characters::kKeny);
        keny.kenyTrf = &face.transform();
        engine::Image& puff = Ui::Emoji(board, "Kentut", "💨", kKenyAt, 260);
        puff.transform().localScale = {-1, 1, 1}; // blown away from his back
        puff.gameObject().SetActive(false);
        keny.kentutGmb = &puff.gameObject();
    }

    // the plate and the banana on it
    {
        Ui::Emoji(board, "Piring", "🍽️", {kPlate.x, kPlate.y - 40}, 460);
        // Created after Keny and the plate, so the banana is drawn over both while it is carried.
        engine::GameObject& pisang = DragBoard::DraggableEmoji(board, "Pisang", "🍌", kPlate, 340);
        MakeDraggable(pisang);
        keny.pisangAmbilTrf = &pisang.transform();
    }
}

} // namespace

REGISTER_LEVEL("Keny Lapar", BuildKenyLapar);

} // namespace Wobblewit
