/*
 * Makes a horizontal scroll view stop at whole pages. Arrows, the mouse wheel and opening the view
 * choose a page directly; after a swipe, SetGridInMiddle records positions and a periodic check
 * waits for the movement to run out. Both ways end in GlideTo, which clears the swipe's state and
 * updates the arrows and dots.
 */
#include "ui/popups/view_scroller.hpp"

#include <algorithm>

#include "core/singleton.hpp"
#include "data/data_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/input.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "ui/popups/bar_dot.hpp"

namespace inkpaw {
namespace {

constexpr int kSnapCheckFrames = 60;
/// Pages a frame.
constexpr float kSettledSpeed = 0.007f;

}  // namespace

void _ViewScroller::Inject(Container& container) {
    container.Fill(_dataGame, _streams, _input, _tweens);
}

void _ViewScroller::SetNumGrid(std::uint8_t pages) {
    _numGrid = pages;
    // Converts pages to scroll positions, which run from 0 to 1. Five pages lie four steps apart,
    // giving 0.007 / 4 = 0.00175; max keeps a single page from dividing by zero.
    _deltaX = kSettledSpeed / static_cast<float>(std::max(pages - 1, 1));
}

void _ViewScroller::OnCreate() {
    _scrollRect = &gameObject().Get<ScrollView>();
    _barDot = &_Singleton<_BarDot>::Instance(scene());
}

void _ViewScroller::OnEnable() {
    GoToPage(_dataGame->maxMapPlayer() / kLevelsPerPage);
}

void _ViewScroller::OnDisable() {
    _dispose.End();
}

// A drag kills the glide, so whatever moves the view without one is the player.
void _ViewScroller::SetGridInMiddle(Vector2 value) {
    if (_glide.active()) return;
    if (const float wheel = _input->raw().wheel; wheel != 0.0f) {
        OnClickLeftOrRight(wheel > 0.0f);
        return;
    }
    const bool isReleased = _input->pointerWentUp();
    if (isReleased) _isDragScroll = true;
    if (!_isDragScroll) return;
    // Recording starts with the release, so the list holds the movement after the finger has left.
    listValueX.push_back(value.x);
    if (isReleased) FixPosGrid();
}

void _ViewScroller::FixPosGrid() {
    _streams->EveryFrames(kSnapCheckFrames, _dispose, [this] {
        // The list has an entry here, as the release was recorded before the check began, and
        // GlideTo ends the check when it clears the list.
        if (HasSwipeRunOut()) GlideTo(ValueHorizontalNormalizedPosition(listValueX.back()));
    });
}

bool _ViewScroller::HasSwipeRunOut() const {
    if (_input->pointerHeld()) return false;
    // A view that was let go at rest, or has run into its end, reports nothing more.
    const std::size_t count = listValueX.size();
    // The count comes first, so the last two entries are there to compare below.
    if (count <= 2 || listValueX.back() >= 1.0f) return true;
    return listValueX[count - 1] - listValueX[count - 2] < _deltaX;
}

float _ViewScroller::ValueHorizontalNormalizedPosition(float valueX) {
    // Splits the range into equal bands, one for each page. With five pages, 0.45 lies in the
    // third band, from 0.4 to 0.6, so it gives index 2 and position 0.5.
    _indexGrid = 0;
    while (_indexGrid + 1 < _numGrid && valueX > static_cast<float>(_indexGrid + 1) / _numGrid) ++_indexGrid;
    return PagePosition();
}

void _ViewScroller::OnClickLeftOrRight(bool isLeft) {
    GoToPage(_indexGrid + (isLeft ? -1 : 1));
}

void _ViewScroller::GoToPage(int page) {
    // Clamped before the cast, because -1 would become 255 in a byte. Needs at least one page from
    // SetNumGrid.
    _indexGrid = static_cast<std::uint8_t>(std::clamp(page, 0, _numGrid - 1));
    GlideTo(PagePosition());
}

void _ViewScroller::GlideTo(float position) {
    _dispose.End();
    _isDragScroll = false;
    listValueX.clear();
    // Leftover momentum would pull against the tween.
    _scrollRect->StopMovement();
    // Kept so that SetGridInMiddle can ignore the movement this tween causes.
    _glide = _scrollRect->TweenHorizontalNormalizedPosition(*_tweens, position, duration).Unscaled();
    ControllButtonLeftRight();
}

void _ViewScroller::ControllButtonLeftRight() {
    SetArrowUsable(_btnLeft, _indexGrid > 0);
    SetArrowUsable(_btnRight, _indexGrid + 1 < _numGrid);
    _barDot->ChangeSpriteDot(_indexGrid);
}

void _ViewScroller::SetArrowUsable(Image& arrow, bool isUsable) {
    arrow.raycastTarget = isUsable;
    arrow.Fade(*_tweens, isUsable ? 1.0f : duration, duration).Unscaled();
}

void _ViewScroller::FixPosGridImmidiate() {
    _scrollRect->SetHorizontalNormalizedPosition(PagePosition());
}

float _ViewScroller::PagePosition() const {
    // Page 2 of 5 is at 2 / 4 = 0.5; a single page stays at 0 instead of dividing by zero.
    return _numGrid > 1 ? static_cast<float>(_indexGrid) / static_cast<float>(_numGrid - 1) : 0.0f;
}

}  // namespace inkpaw
