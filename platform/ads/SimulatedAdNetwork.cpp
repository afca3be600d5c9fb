/*
 * Runs adverts from a clock that moves only in Update. A load call records the request and, unless
 * the fill mode is Never, queues one pending answer; Update later turns due answers into loaded
 * flags. Showing an interstitial or the video spends its flag and fills showing_, the single slot
 * both kinds share. Within one Update the clock moves first, then the showing advert runs, then
 * due loads finish, and the collected events are raised last.
 */
#include "SimulatedAdNetwork.h"

#include "AdLayout.h"
#include "AdPainter.h"

#include <algorithm>

namespace platform::ads {

namespace {

// Every size other than Banner is filed as Rectangle, in the request log and in the pending loads
// alike.
AdKind KindOf(AdSize size) {
    return size == AdSize::Banner ? AdKind::Banner : AdKind::Rectangle;
}

const char* NameOf(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "banner";
    case AdKind::Rectangle:
        return "rectangle";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::RewardedVideo:
        return "rewarded video";
    }
    return "advert";
}

} // namespace

SimulatedAdNetwork::SimulatedAdNetwork(AdFill fill) : fill_(std::move(fill)) {}

int SimulatedAdNetwork::RequestCount(AdKind kind) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [kind](const Request& r) { return r.kind == kind; }));
}

bool SimulatedAdNetwork::IsBannerOnScreen(AdSize size) const {
    return std::any_of(banners_.begin(), banners_.end(), [size](const auto& entry) {
        const BannerAd& b = entry.second;
        return b.size == size && b.shown && b.loaded;
    });
}

std::optional<AdKind> SimulatedAdNetwork::fullScreen() const {
    if (!showing_) return std::nullopt;
    return showing_->kind;
}

// The interstitial lets itself be closed after a moment; the video at any time, which
// forfeits the reward until its countdown has run out.
std::optional<base::Rect> SimulatedAdNetwork::CloseButton(base::Vec2 screen) const {
    if (!showing_) return std::nullopt;
    // The comparison is strict: with a closeDelay of 1.5 there is no button at 1.4 seconds, and
    // there is one at exactly 1.5.
    if (showing_->kind == AdKind::Interstitial && showing_->shownFor < timing.closeDelay)
        return std::nullopt;
    return CloseButtonRect(screen);
}

double SimulatedAdNetwork::VideoSecondsLeft() const {
    if (!showing_ || showing_->kind != AdKind::RewardedVideo) return 0;
    // shownFor keeps growing while a finished video waits to be closed, so the difference is
    // clamped: a length of 5 with 7 seconds shown gives 0, not -2.
    return std::max(0.0, timing.videoLength - showing_->shownFor);
}

AdHandle SimulatedAdNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                          AdPosition position) {
    // Banners and interstitials draw from one counter, so a handle is found in at most one of the
    // two maps. Pending loads rely on this when they are matched by handle alone. Counting starts
    // at 1, which leaves 0 free as the rewarded video's target.
    const AdHandle handle = nextHandle_++;
    // A banner starts out shown but not loaded, so it appears as soon as a load fills, without a
    // ShowBanner call.
    banners_[handle] = {unitId, size, position, true, false, {}};
    return handle;
}

void SimulatedAdNetwork::LoadBanner(AdHandle banner, const AdRequest& request) {
    auto it = banners_.find(banner);
    if (it == banners_.end()) return;
    // Takes effect at once: a banner already on screen is drawn in the new language before the
    // answer arrives.
    it->second.language = request.language;
    Enqueue(KindOf(it->second.size), banner, it->second.unitId, request);
}

void SimulatedAdNetwork::ShowBanner(AdHandle banner) {
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.shown = true;
}

void SimulatedAdNetwork::HideBanner(AdHandle banner) {
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.shown = false;
}

void SimulatedAdNetwork::DestroyBanner(AdHandle banner) {
    banners_.erase(banner);
    // Without this a waiting load would outlive its banner, and a failing one would still be
    // logged.
    std::erase_if(pending_, [banner](const PendingLoad& p) { return p.target == banner; });
}

AdHandle SimulatedAdNetwork::CreateInterstitial(const std::string& unitId) {
    const AdHandle handle = nextHandle_++;
    interstitials_[handle] = {unitId, false, {}};
    return handle;
}

void SimulatedAdNetwork::LoadInterstitial(AdHandle interstitial, const AdRequest& request) {
    auto it = interstitials_.find(interstitial);
    if (it == interstitials_.end()) return;
    it->second.language = request.language;
    Enqueue(AdKind::Interstitial, interstitial, it->second.unitId, request);
}

bool SimulatedAdNetwork::IsInterstitialLoaded(AdHandle interstitial) const {
    auto it = interstitials_.find(interstitial);
    return it != interstitials_.end() && it->second.loaded;
}

void SimulatedAdNetwork::ShowInterstitial(AdHandle interstitial) {
    auto it = interstitials_.find(interstitial);
    // A call made while another advert is up is ignored before the loaded flag is touched, so the
    // interstitial can still be shown later.
    if (it == interstitials_.end() || !it->second.loaded || showing_) return;
    it->second.loaded = false; // a shown advert is used up
    // The language is copied into the slot, so drawing no longer needs the map entry, which may be
    // destroyed meanwhile.
    showing_ = FullScreenAd{AdKind::Interstitial, 0, false, it->second.language};
    Note("interstitial shown (" + it->second.unitId + ")");
}

// A showing interstitial stays up until closed; only the object is released.
void SimulatedAdNetwork::DestroyInterstitial(AdHandle interstitial) {
    interstitials_.erase(interstitial);
    std::erase_if(pending_,
                  [interstitial](const PendingLoad& p) { return p.target == interstitial; });
}

void SimulatedAdNetwork::LoadRewardedVideo(const AdRequest& request, const std::string& unitId) {
    videoUnitId_ = unitId;
    videoLanguage_ = request.language;
    Enqueue(AdKind::RewardedVideo, 0, unitId, request);
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    if (!videoLoaded_ || showing_) return;
    videoLoaded_ = false;
    showing_ = FullScreenAd{AdKind::RewardedVideo, 0, false, videoLanguage_};
    Note("rewarded video shown (" + videoUnitId_ + ")");
}

// A new request for the same advert replaces the one still waiting.
void SimulatedAdNetwork::Enqueue(AdKind kind, AdHandle target, const std::string& unitId,
                                 const AdRequest& request) {
    // Recorded ahead of the fill check, so RequestCount includes requests that never get an answer
    // and those replaced while waiting.
    requests_.push_back({kind, unitId, request.keywords, now_, request.language});
    std::erase_if(pending_,
                  [&](const PendingLoad& p) { return p.kind == kind && p.target == target; });
    // Comes after the erase above, so a request made under Never still cancels an earlier one for
    // the same advert.
    if (fill_.mode == AdFill::Mode::Never) return;
    // The fill is copied with the load, which is why a later SetFill leaves it alone. A request at
    // 2.0 with a loadDelay of 0.5 falls due at 2.5.
    pending_.push_back({kind, target, now_ + timing.loadDelay, fill_});
}

// Answers and the video's events reach the game after the network's own state is settled,
// so a handler may call the network again.
void SimulatedAdNetwork::Update(double dt, base::Vec2 screenSize, InputFrame& frame) {
    now_ += dt;
    Events events;
    RunFullScreen(dt, screenSize, frame, events);
    FinishDueLoads(events);
    // The list is local to this call, so a handler that loads or shows an advert changes the
    // members but not the list being walked.
    for (const auto& raise : events)
        raise();
}

void SimulatedAdNetwork::FinishDueLoads(Events& events) {
    std::vector<PendingLoad> due;
    // This test and the erase below must stay identical, or a load could be finished twice or
    // dropped unanswered. The small tolerance absorbs rounding in the summed clock: ten steps of
    // 0.1 add up to just under 1.0 and still meet a due time of 1.0.
    for (const PendingLoad& p : pending_)
        if (p.due <= now_ + 1e-9) due.push_back(p);
    std::erase_if(pending_, [this](const PendingLoad& p) { return p.due <= now_ + 1e-9; });
    for (const PendingLoad& p : due)
        Finish(p, events);
}

void SimulatedAdNetwork::Finish(const PendingLoad& load, Events& events) {
    const bool filled = load.fill.mode == AdFill::Mode::Always;
    if (load.kind == AdKind::RewardedVideo) {
        videoLoaded_ = filled;
        // The message is copied because the load is gone by the time Update raises the event. A
        // filled video raises no event; it only sets the flag that IsRewardedVideoLoaded reports.
        if (!filled)
            events.push_back(
                [this, message = load.fill.message] { videoEvents_.failedToLoad.Emit(message); });
        return;
    }
    if (!filled) Note(std::string(NameOf(load.kind)) + " request failed: " + load.fill.message);
    // A banner once loaded stays loaded when a later request fails, while an interstitial takes
    // its newest answer, so a failed reload clears it.
    if (auto it = banners_.find(load.target); it != banners_.end())
        it->second.loaded = it->second.loaded || filled;
    if (auto it = interstitials_.find(load.target); it != interstitials_.end())
        it->second.loaded = filled;
}

void SimulatedAdNetwork::RunFullScreen(double dt, base::Vec2 screen, InputFrame& frame,
                                       Events& events) {
    if (!showing_) return;
    showing_->shownFor += dt;
    // Kept in a local because showing_ is emptied before the closed event is queued.
    const bool video = showing_->kind == AdKind::RewardedVideo;
    // Tested before the close press, so a video closed in the very frame its countdown ends still
    // pays, with rewarded raised ahead of closed. The flag keeps the reward to one per showing.
    if (video && !showing_->rewarded && showing_->shownFor + 1e-9 >= timing.videoLength) {
        showing_->rewarded = true;
        events.push_back([this, earned = reward] { videoEvents_.rewarded.Emit(earned); });
    }
    if (!TakeClosePress(screen, frame)) return;
    showing_.reset();
    if (video) events.push_back([this] { videoEvents_.closed.Emit(); });
}

// The advert covers the game: every tap and key of the frame is its own.
bool SimulatedAdNetwork::TakeClosePress(base::Vec2 screen, InputFrame& frame) const {
    const std::optional<base::Rect> close = CloseButton(screen);
    // While there is no close button, presses close nothing but are still swallowed below.
    bool pressed = close && frame.backPressed;
    for (const PointerEvent& e : frame.pointerEvents)
        pressed = pressed || (close && e.edge == PointerEdge::Up && close->Contains(e.position));
    // Cleared only after the loop has read them, and on the closing frame too, so the tap that
    // closes the advert does not also reach the game.
    frame.pointerEvents.clear();
    frame.backPressed = false;
    frame.text.clear();
    frame.backspaces = 0;
    frame.submitPressed = false;
    return pressed;
}

void SimulatedAdNetwork::Draw(Renderer& renderer) const {
    const base::Vec2 screen = renderer.ScreenSize();
    for (const auto& [handle, b] : banners_)
        if (b.shown && b.loaded)
            PaintBanner(renderer, BannerRect(b.size, b.position, screen), b.size, b.language);
    if (!showing_) return;
    if (showing_->kind == AdKind::Interstitial)
        PaintInterstitial(renderer, screen, CloseButton(screen).has_value(), showing_->language);
    else
        PaintRewardedVideo(renderer, screen, VideoSecondsLeft(), timing.videoLength,
                           showing_->language);
}

// The same adverts, in the same places, as Draw paints.
std::vector<AdOnScreen> SimulatedAdNetwork::OnScreen(base::Vec2 screen) const {
    std::vector<AdOnScreen> shown;
    for (const auto& [handle, b] : banners_)
        if (b.shown && b.loaded)
            shown.push_back({NameOf(KindOf(b.size)), BannerRect(b.size, b.position, screen)});
    // Banners beneath a full-screen advert stay in the list, ahead of it.
    if (showing_) shown.push_back({NameOf(showing_->kind), {0, 0, screen.x, screen.y}});
    return shown;
}

void SimulatedAdNetwork::Note(const std::string& line) const {
    // Calling an empty std::function throws, so lines are dropped when no log is set.
    if (log) log("ads: " + line);
}

} // namespace platform::ads
