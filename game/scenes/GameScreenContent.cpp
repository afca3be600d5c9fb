/*
 * Assembles the game screen in two calls, one for what lies behind the levels and one for what
 * lies above them. The second fills the effect table, lets the part builders create the panels and
 * write their pointers into one UIView, hands that view to a UIPresenters and then creates the ad
 * objects. The view has to be complete before the presenter receives it. The level container
 * belongs on the canvas between the two calls, because sibling order decides what draws on top.
 */
#include "GameScreenContent.h"

#include "GameScreenContentParts.h"
#include "UiFactory.h"
#include "engine/Engine.h"
#include "engine/ui/RectMask.h"
#include "game/ads/Banner.h"
#include "game/ads/Interstitial.h"
#include "game/ads/RectangleBanner.h"
#include "game/ads/RewardedVideo.h"
#include "game/audio/AudioManager.h"
#include "game/content/Sounds.h"
#include "game/gamescreen/BackgroundView.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/gamescreen/UIView.h"
#include "game/widgets/EdgeAnchor.h"

namespace Wobblewit {

namespace {

// The named effects of play, after the six "Bubble" variants the scene's manager starts with.
void FillEffectTable(AudioManager& audio) {
    const std::pair<const char*, const char*> named[] = {
        {"True", "true"},
        {"False", "false"},
        {"Win", "win"},
        {"Blood", "blood"},
        {"Punch", "punch"},
        {"Eating", "eating"},
        {"Fart", "fart"},
        {"Motor", "motor"},
        {"Explosion", "explosion"},
        {"Water", "water"},
        {"Suara Rakyat 1", "suara_rakyat_1"},
        {"Suara Rakyat 2", "suara_rakyat_2"},
        {"Suara Rakyat 3", "suara_rakyat_3"},
        {"Suara Rakyat 4", "suara_rakyat_4"},
    };
    for (const auto& [name, key] : named)
        audio.sfx.push_back({name, Sounds::Clip(key)});
}

// The manager has to be in the scene already; without it the absence is logged and the rest of the
// screen is still built. Entries are appended, so a second call would list each name twice.
void SetUpAudio(engine::Scene& scene) {
    engine::GameObject* object = scene.Find("Managers/AudioManager");
    AudioManager* audio = object ? object->GetComponent<AudioManager>() : nullptr;
    if (!audio) {
        engine::Debug::Log("Main: no Managers/AudioManager; the game screen plays no effects");
        return;
    }
    FillEffectTable(*audio);
}

void BuildAds(engine::Scene& scene) {
    engine::GameObject& ads = scene.CreateRoot("Ads");
    ads.AddChild("Banner").AddComponent<Banner>();
    ads.AddChild("RectangleBanner").AddComponent<RectangleBanner>();
    ads.AddChild("Interstitial").AddComponent<Interstitial>();
    ads.AddChild("RewardedVideo").AddComponent<RewardedVideo>();
}

// The view's fields are all set by the part builders, in drawing order.
UIView& BuildView(engine::GameObject& canvas) {
    engine::GameObject& view = Ui::Layer(canvas, "UIView");
    UIView& fields = view.AddComponent<UIView>();
    GameScreenParts::BuildTopBar(view, fields);
    GameScreenParts::BuildBottomBar(view, fields);
    GameScreenParts::BuildWinPanel(view, fields);
    GameScreenParts::BuildPromotions(view, fields);
    GameScreenParts::BuildLosePanel(view, fields);
    GameScreenParts::BuildPausePanel(view, fields);
    GameScreenParts::BuildBantuanPanel(view, fields);
    return fields;
}

} // namespace

// Position the piece first: its y, counted from the canvas centre, is read once here. A label at y
// 845 gets a distance of 960 - 845 = 115, and moving it later does not update that.
void GameScreenLayout::KeepWithTopBar(engine::GameObject& piece) {
    auto& anchor = piece.AddComponent<EdgeAnchor>();
    anchor.edge = EdgeAnchor::Edge::Top;
    anchor.distance = kCanvasTop - piece.transform().AnchoredPosition().y;
    piece.AddComponent<engine::RectMask>().replacesOuter = true;
}

void BuildGameScreenBackdrop(engine::Scene&, engine::GameObject& canvas) {
    engine::GameObject& backdrop = Ui::Layer(canvas, "Backdrop");
    auto& background = backdrop.AddChild("Background").AddComponent<engine::Image>();
    background.transform().StretchToParent();
    background.sprite = Art::Background();
    // The picture fills its whole layer, so it is kept from catching taps.
    background.raycastTarget = false;
    backdrop.AddComponent<BackgroundView>().backgroundImg = &background;
}

void BuildGameScreen(engine::Scene& scene, engine::GameObject& canvas) {
    SetUpAudio(scene);
    UIView& view = BuildView(canvas);
    // The presenter gets a root object outside the canvas, so hiding the UIView's object does not
    // deactivate it.
    scene.CreateRoot("GameScreen").AddComponent<UIPresenters>().uiView = &view;
    BuildAds(scene);
}

} // namespace Wobblewit
