#pragma once

#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Scheduler;
class _GameController;
class _LineView;

/// Draws a closed path as a row of dots, for whoever calls `_LineView::drawLineHintHandler`. Points are in the world.
class _LineHintController : public Component {
public:
    static _LineHintController& Build(GameObject& object);

    void DrawLineHint(const std::vector<Vector2>& lineHint);
    /// Dots from `vtStart` up to, but not on, `vtEnd`.
    void DrawDot(Vector2 vtStart, Vector2 vtEnd);
    GameObject& GetOneDot(Vector2 posDot);
    void DisableAllDot();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    Routine WaitDrawLineHint(std::vector<Vector2> lineHint);
    Routine WaitDrawLineDot(Vector2 vtStart, Vector2 vtEnd);
    Routine WaitDisableAllDot();

    /// From one dot to the next, in world units; more than 0.
    float _delta = 0.0f;
    Template _dotTemplate;
    _LineView* _lineView = nullptr;
    _GameController* _gameController = nullptr;
    Scheduler* _scheduler = nullptr;
    Transform* myTrf = nullptr;
    std::vector<GameObject*> _listDots;
};

}  // namespace inkpaw
