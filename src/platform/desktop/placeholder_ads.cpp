/*
 * Shows a banner strip and a timed full-screen ad that stand in for real ones. Show opens the
 * screen, whose Tick then counts frames, fills a bar and decides when it may be closed. A set
 * `_kind` marks the screen as taken from Open until Close, and input stays captured for the same
 * span. Inject has to run before SetBannerShown or Show, because both build their objects through
 * `_scene`.
 */
#include "platform/desktop/placeholder_ads.hpp"

#include <optional>

#include "platform/inject/container.hpp"
#include "platform/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/timing/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace inkpaw {
namespace {

/// In front of the game's screens and popups, and behind whatever covers a change of scene.
constexpr int kBannerOrder = 99;
constexpr int kScreenOrder = 200;

// Counted in calls of Tick, one frame each, so the real time depends on how often that runs.
constexpr int kInterstitialFrames = 1 * kFramesPerSecond;
constexpr int kVideoFrames = 3 * kFramesPerSecond;

constexpr Color kBackdrop = Color::Hex(0x2E2A36);
constexpr Color kCard = Color::Hex(0x453F52);
constexpr Color kText = Color::Hex(0xF4F0F8);
constexpr Color kFaintText = Color::Hex(0xB9B1C9);
constexpr Color kAccent = Color::Hex(0xFFD24C);

constexpr float kBannerHeight = 110.0f;
constexpr Vector2 kBarSize{720.0f, 20.0f};
constexpr float kTextWidth = 800.0f;

GameObject& AddBox(GameObject& parent, const char* name, const Placement& placement, Color color) {
    GameObject& box = AddWidget(parent, name, placement);
    box.Add<Image>().color = color;
    return box;
}

Label& AddLine(GameObject& parent, const char* text, float y, float size, Color color) {
    GameObject& line = AddWidget(parent, "Text", {.position = {0.0f, y}, .size = {kTextWidth, size}});
    return line.Add<Label>(text, TextStyle{.size = size, .color = color});
}

void BuildBanner(GameObject& object) {
    object.name = "Placeholder banner";
    AddCanvas(object, kBannerOrder);
    // The last two pairs stretch the strip along the bottom edge, so its own width is 0. Its
    // middle lies 55 up, half of the height of 110, which puts its lower edge on the screen's.
    const Placement bottom{{0.0f, kBannerHeight / 2.0f}, {0.0f, kBannerHeight}, {0.0f, 0.0f}, {1.0f, 0.0f}};
    AddLine(AddBox(object, "Strip", bottom, kCard), "Placeholder banner ad", 0.0f, 40.0f, kFaintText);
}

}  // namespace

/// The full-screen placeholder. It counts frames, so it runs on while the game is paused.
class PlaceholderScreen : public Component, public Tickable {
public:
    static PlaceholderScreen& Build(GameObject& object) {
        object.name = "Placeholder ad";
        AddCanvas(object, kScreenOrder);
        auto& screen = object.Add<PlaceholderScreen>();
        // Filling the screen and taking raycasts, the backdrop keeps presses from the widgets
        // behind it.
        AddBox(object, "Backdrop", Placement::Fill(), kBackdrop).Get<Image>().raycastTarget = true;

        GameObject& card = AddBox(object, "Card", {.position = {0.0f, 120.0f}, .size = {880.0f, 640.0f}}, kCard);
        screen._title = &AddLine(card, "", 170.0f, 84.0f, kText);
        AddLine(card, "No real ad service is connected.", 60.0f, 44.0f, kFaintText);
        GameObject& track = AddBox(card, "Track", {.position = {0.0f, -90.0f}, .size = kBarSize}, kBackdrop);
        screen._bar = &AddBox(track, "Bar", {}, kAccent).Get<RectTransform>();
        screen._status = &AddLine(card, "", -190.0f, 52.0f, kAccent);

        // Far from where the game's own buttons ask for an ad, so that a double tap does not close it.
        screen._close = &AddBox(object, "Close", {.position = {0.0f, -760.0f}, .size = {420.0f, 130.0f}}, kText);
        screen._close->Get<Image>().raycastTarget = true;
        screen._close->Add<Button>("ad-close", [&screen] { screen.Close(); });
        AddLine(*screen._close, "Close", 0.0f, 60.0f, kBackdrop);
        return screen;
    }

    std::optional<AdKind> kind() const { return _kind; }

    // The caller makes sure that the screen is free, since this replaces both callbacks and the
    // count. `_kind` has to be set before Refresh, whose length and texts depend on it.
    void Open(AdKind kind, Action onFinished, Action onClosed) {
        _kind = kind;
        _onFinished = std::move(onFinished);
        _onClosed = std::move(onClosed);
        _framesShown = 0;
        _input->isCaptured = true;
        _title->text = isVideo() ? "Placeholder video" : "Placeholder ad";
        Refresh();
        gameObject().SetActive(true);
    }

    void Tick() override {
        if (!isFinished()) Advance();
        if (_input->raw().isBackPressed && isClosable()) Close();
    }

private:
    void Inject(Container& container) override { container.Fill(_input); }

    bool isVideo() const { return _kind == AdKind::Video; }
    int length() const { return isVideo() ? kVideoFrames : kInterstitialFrames; }
    bool isFinished() const { return _framesShown >= length(); }
    // A video can be closed from its first frame, at the price of `_onFinished`; an interstitial
    // only after its last.
    bool isClosable() const { return isVideo() || isFinished(); }

    const char* status() const {
        if (isVideo()) return isFinished() ? "Reward earned!" : "Watch to the end for your reward";
        return isFinished() ? "Thanks for waiting" : "One moment...";
    }

    void Advance() {
        ++_framesShown;
        Refresh();
        // Tick stops calling Advance once the length is reached, so this runs at most once per
        // opening, and before `_onClosed`.
        if (isFinished() && isVideo()) RunIfSet(_onFinished);
    }

    void Refresh() {
        const float width = kBarSize.x * static_cast<float>(_framesShown) / static_cast<float>(length());
        _bar->SetSizeDelta({width, kBarSize.y});
        // Shifts the bar so that its left end stays put while it grows. Halfway, the width is 360
        // and the shift (360 - 720) / 2 = -180, so the bar spans -360 to 0 of the track.
        _bar->SetAnchoredPosition({(width - kBarSize.x) / 2.0f, 0.0f});
        _status->text = status();
        _close->SetActive(isClosable());
    }

    void Close() {
        // The state is cleared before the callback, which therefore finds `showing()` empty and
        // the input released. It runs for a video closed early as well.
        _kind.reset();
        _input->isCaptured = false;
        gameObject().SetActive(false);
        RunIfSet(_onClosed);
    }

    std::optional<AdKind> _kind;
    Action _onFinished;
    Action _onClosed;
    int _framesShown = 0;

    Label* _title = nullptr;
    Label* _status = nullptr;
    RectTransform* _bar = nullptr;
    GameObject* _close = nullptr;
    // Open uses this without a check, so the container must have filled it by the time Instantiate
    // returns.
    Input* _input = nullptr;
};

void PlaceholderAds::Inject(Container& container) {
    container.Fill(_scene);
}

std::string PlaceholderAds::showing() const {
    if (!_screen || !_screen->kind()) return {};
    return _screen->kind() == AdKind::Video ? "video" : "interstitial";
}

void PlaceholderAds::SetBannerShown(bool isShown) {
    if (!_banner) _banner = &_scene->Instantiate(BuildBanner);
    _banner->SetActive(isShown);
}

bool PlaceholderAds::Show(AdKind kind, Action onFinished, Action onClosed) {
    if (!_screen) _screen = &_scene->Instantiate(PlaceholderScreen::Build).Get<PlaceholderScreen>();
    // A refusal leaves the running ad as it is and runs neither of the new callbacks.
    if (_screen->kind()) return false;
    _screen->Open(kind, std::move(onFinished), std::move(onClosed));
    return true;
}

}  // namespace inkpaw
