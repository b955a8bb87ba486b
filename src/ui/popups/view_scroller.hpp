#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/lifetime.hpp"
#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

class FrameStreams;
class Image;
class Input;
class ScrollView;
class _BarDot;
class _DataGame;

inline constexpr int kLevelsPerPage = 15;

/// Turns the scroll view on its object into a pager: arrows, swipes and the mouse wheel all end on a whole page.
/// Positions are normalised, from 0 on the first page to 1 on the last. Everything moves in real time.
class _ViewScroller : public Component {
public:
    _ViewScroller(Image& btnLeft, Image& btnRight) : _btnRight(btnRight), _btnLeft(btnLeft) {}

    /// Seconds that a glide takes; also the alpha of an arrow that leads nowhere.
    float duration = 0.5f;
    /// The positions seen since the player let go of a swipe.
    std::vector<float> listValueX;

    int indexGrid() const { return _indexGrid; }
    /// At least 1.
    void SetNumGrid(std::uint8_t pages);

    /// Hears every change of the scroll position.
    void SetGridInMiddle(Vector2 value);
    void OnClickLeftOrRight(bool isLeft);
    /// Waits for the swipe to run out, then snaps.
    void FixPosGrid();
    /// Makes the page in whose band `valueX` lies the current one, and returns its position.
    float ValueHorizontalNormalizedPosition(float valueX);
    void ControllButtonLeftRight();
    void FixPosGridImmidiate();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool HasSwipeRunOut() const;
    void GoToPage(int page);
    void GlideTo(float position);
    void SetArrowUsable(Image& arrow, bool isUsable);
    float PagePosition() const;

    std::uint8_t _numGrid = 1;
    /// A swipe has run out once it moves on by less than this in a frame.
    float _deltaX = 0.0f;
    Image& _btnRight;
    Image& _btnLeft;
    ScrollView* _scrollRect = nullptr;
    _BarDot* _barDot = nullptr;
    Lifetime _dispose;
    Tween _glide;
    std::uint8_t _indexGrid = 0;
    /// A swipe is being followed.
    bool _isDragScroll = false;

    _DataGame* _dataGame = nullptr;
    FrameStreams* _streams = nullptr;
    Input* _input = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
