#include "LevelAdaYangKurang.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

#include <cmath>
#include <numbers>

namespace Wobblewit {

void LevelAdaYangKurang::OnEnable() {
    akarGmb->SetActive(false);
    // The root sign answers the tap by itself: no tap sound before the win.
    OnSilentTap(akarBtn, "akarBtn", [this] {
        akarGmb->SetActive(true);
        Win(true, false);
    });
}

namespace {

using LevelUi::Stroke;

constexpr base::Color kRootBrown{139, 92, 52, 255};
constexpr base::Color kGrass{96, 178, 82, 255};
constexpr float kSumFontSize = 150;
constexpr float kGroundY = -350;

// The root sign over the gap: tick, down-stroke, up-stroke and the bar reaching over the 9.
engine::GameObject& RootSign(engine::GameObject& gap, const engine::GameObject& nine) {
    engine::GameObject& sign = Ui::Node(gap, "Akar", {0, 0}, {160, 200});
    Ui::Picture(sign, "Sorot", Art::ShapeSprite(Art::Shape::Circle), {0, 0}, {150, 150},
                Art::Palette::Yellow);
    const engine::Transform& at = nine.transform();
    const float over9 = at.localPosition.x + at.sizeDelta.x / 2 - gap.transform().localPosition.x;
    Stroke(sign, "Kait", {-62, -5}, {-42, -14}, 14, Art::Palette::Ink);
    Stroke(sign, "Turun", {-42, -14}, {-18, -62}, 16, Art::Palette::Ink);
    Stroke(sign, "Naik", {-18, -62}, {22, 70}, 16, Art::Palette::Ink);
    Stroke(sign, "Atap", {22, 70}, {over9, 70}, 14, Art::Palette::Ink);
    return sign;
}

// The roots under the ground, spreading from the foot of the trunk; they take the taps.
engine::Button& Roots(engine::GameObject& area) {
    engine::GameObject& roots = Ui::Node(area, "AkarPohon", {0, kGroundY - 110}, {520, 240});
    roots.AddComponent<engine::Image>().color = base::Color::Clear();
    const base::Vec2 foot{0, 110};
    const struct {
        float degrees, length, thickness;
    } strands[] = {
        {-90, 170, 26}, {-60, 190, 22}, {-120, 190, 22}, {-25, 200, 18}, {-155, 200, 18}};
    int n = 0;
    for (const auto& s : strands) {
        const float a = s.degrees * std::numbers::pi_v<float> / 180;
        const base::Vec2 tip = foot + base::Vec2{std::cos(a), std::sin(a)} * s.length;
        Stroke(roots, "Serabut" + std::to_string(++n), foot, tip, s.thickness, kRootBrown);
    }
    return roots.AddComponent<engine::Button>();
}

void BuildAdaYangKurang(engine::GameObject& level) {
    auto& kurang = level.AddComponent<LevelAdaYangKurang>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"soalnya ada yang kurang\ncari yang kurang!",
                                 "something's missing here\nfind what's missing!"}));

    // the sum with its gap; the root sign waits in the gap
    {
        LevelUi::Sentence(area, "Soal", {{"3"}, {"="}, {"…", false, "Kosong"}, {"9"}}, 250,
                          kSumFontSize);
        kurang.akarGmb = &RootSign(*area.Find("Soal/Kosong"), *area.Find("Soal/9"));
    }

    // the tree on its patch of grass, its roots showing below
    {
        engine::Image& tree = Ui::Emoji(area, "Pohon", "🌳", {0, kGroundY + 200}, 420);
        Ui::WobbleEmoji(tree, "🌳");
        Stroke(area, "Tanah", {-380, kGroundY}, {380, kGroundY}, 30, kGrass);
        kurang.akarBtn = &Roots(area);
    }
}

} // namespace

REGISTER_LEVEL("Ada Yang Kurang", BuildAdaYangKurang);

} // namespace Wobblewit
