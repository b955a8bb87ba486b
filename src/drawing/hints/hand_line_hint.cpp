/*
 * Animates the hand for one hint at a time in a tagged routine. For a ball the hand rests on the
 * spot under a text bubble and stays there; otherwise it goes round the points several times and
 * then switches itself off. The routine also sets ShowHint, after each pass or at once for a ball,
 * which is when a touch starts to count as the hint. Hide stops the move and the routine and
 * switches off the hand and bubble.
 */
#include "drawing/hints/hand_line_hint.hpp"

#include <utility>

#include "core/attempt.hpp"
#include "core/look.hpp"
#include "drawing/hints/hint_play_state.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/time.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {
namespace {

constexpr int kPasses = 3;
/// Before the first pass and after each.
constexpr float kRestSeconds = 0.5f;
/// The bubble's tail clears a ball held at the fingertip, and its text sits above that tail.
constexpr Vector2 kBubbleOffset{0.0f, 0.95f};
// Relative to the bubble, so the text sits 0.95 + 0.1 = 1.05 above the hand when nothing is
// scaled.
constexpr Vector2 kTextOffset{0.0f, 0.1f};
constexpr float kTextSize = 0.42f;

void BuildHoldLabel(GameObject& object) {
    object.name = "Hold Label";
    object.transform().SetLocalPosition(kBubbleOffset);
    object.Add<SpriteRenderer>(&object.assets().GetPicture("world/hold_label"), order::kPointer);

    GameObject& caption = object.AddChild("Text");
    caption.transform().SetLocalPosition(kTextOffset);
    auto& text = caption.Add<TextRenderer>();
    text.text = "Hold";
    text.style = {.size = kTextSize, .color = palette::kInk};
    text.sortingOrder = order::kPointer + 1;
}

}  // namespace

_HandLineHint& _HandLineHint::Build(GameObject& object) {
    object.name = "Hint Hand";
    object.Add<SpriteRenderer>(&object.assets().GetPicture("world/hand"), order::kPointer);
    auto& hand = object.Add<_HandLineHint>();
    hand._textHoldTemplate = BuildHoldLabel;
    return hand;
}

void _HandLineHint::Inject(Container& container) {
    container.Fill(_gameController, _attempt, _scheduler, _time, _tweens);
}

void _HandLineHint::OnCreate() {
    _mytrf = &transform();
}

void _HandLineHint::DoMoveHandFollowArrayPoins(std::vector<Vector2> arr, _TypeLineHint typeLineHint,
                                               Vector2 posHintCircle) {
    // The routine owns its copy of the points, so the caller may replace its list meanwhile. Hide
    // finds the routine by the tag.
    _scheduler->Run(WaitDoMoveHand(std::move(arr), typeLineHint, posHintCircle), _attempt->scope(), kRoutineTag);
}

Routine _HandLineHint::WaitDoMoveHand(std::vector<Vector2> arr, _TypeLineHint typeLineHint, Vector2 posHintCircle) {
    // The bubble may still be on from an earlier ball hint.
    if (_textHold) _textHold->SetActive(false);
    if (typeLineHint == _TypeLineHint::Circle) {
        RestOn(posHintCircle);
        co_return;
    }
    // An empty list throws here, before its size is used as a divisor.
    _mytrf->SetPosition(arr.at(0));
    // With the default 3 seconds, 60 points give steps of 0.05 seconds.
    const float step = _duration / static_cast<float>(arr.size());
    co_await Seconds{kRestSeconds};

    for (int pass = 0; pass < kPasses; ++pass) {
        // Waits round up to whole frames, so the steps go by the clock: a pass lasts the same for any number of points.
        double stepEnd = _time->now();
        // The index runs one past the end and wraps, which closes the outline: four points are
        // visited as 1, 2, 3, 0.
        for (std::size_t j = 1; j <= arr.size(); ++j) {
            stepEnd += step;
            const auto left = static_cast<float>(stepEnd - _time->now());
            // Steps whose time has already gone by are skipped. With steps of 0.01 seconds and a
            // wait that ends 0.05 seconds into the pass, targets 2 to 5 are passed over and the
            // hand heads for target 6.
            if (left <= kTimeTolerance) continue;
            // A move lasts a full step but the wait only what is left of it, so the previous move
            // may still be running and must end before the next starts.
            _tweens->Kill(_mytrf, true);
            _tweens->Move(*_mytrf, arr[j % arr.size()], step).Unscaled().During(_attempt->scope());
            co_await Seconds{left};
        }
        co_await Seconds{kRestSeconds};
        SetPlayStateForHint(*_gameController, _StatePlayGame::ShowHint);
    }
    gameObject().SetActive(false);
}

void _HandLineHint::RestOn(Vector2 spot) {
    _mytrf->SetPosition(spot);
    // Made once, as a child of the hand, so it follows the hand and is only switched on and off
    // afterwards.
    if (!_textHold) _textHold = &scene().Instantiate(_textHoldTemplate, _mytrf);
    _textHold->SetActive(true);
    SetPlayStateForHint(*_gameController, _StatePlayGame::ShowHint);
}

// The move and the routine are bound to the attempt, so both are stopped explicitly. A routine
// left running would set ShowHint again later.
void _HandLineHint::Hide() {
    gameObject().SetActive(false);
    _tweens->Kill(_mytrf, true);
    _scheduler->StopTag(kRoutineTag);
    if (_textHold) _textHold->SetActive(false);
}

}  // namespace inkpaw
