#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/catalogs.hpp"
#include "data/data_line_hint.hpp"
#include "platform/render/spline_shape.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Scheduler;
class _Attempt;
class _DataPureGame;
class _GameController;
class _INumMapConvertable;
class _LoadLineHint;

/// Shows a level's hints in turn, each as a dashed outline with a hand, and waits for the player to draw each.
class _CreateLineHint : public Component {
public:
    static _CreateLineHint& Build(GameObject& object, _FileLineHint fileLineHint);

    explicit _CreateLineHint(_FileLineHint fileLineHint) : _fileLineHint(std::move(fileLineHint)) {}

    /// The player has drawn the current hint.
    bool isDrawLint = false;
    /// The current hint's outline, relative to `posLineHintCircle`.
    std::vector<Vector2> arrayPointsHint;

    /// The ball's spot for a Circle hint, the origin for a Normal one.
    Vector2 posLineHintCircle() const { return _posLineHintCircle; }
    /// The kind of hint that the player's touch stands for now; absent while it is an ordinary stroke.
    std::optional<_TypeLineHint> awaitedHint() const;

    /// Starts the current level's hints, which end with the attempt.
    void CreateALineHint();
    /// Notes that the current hint has been drawn. No line starts until the next hint, or until the last has gone.
    void MarkDrawn();
    void InActiveLineHint();
    void InActiveHand();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void LoadDataHintFromeFile();
    Routine WaitCreateLineHint();
    _TypeLineHint KindOf(std::size_t index) const;
    GameObject& ShowOutline();
    void ShowHand();

    Vector2 _posLineHintCircle{};
    _TypeLineHint _typeLineHint = _TypeLineHint::Normal;
    Transform* _myTrf = nullptr;
    _DataLineHint _dataLineHint;
    std::vector<GameObject*> _listLineHint;
    float _heightDotSpline = 0.2f;
    GameObject* _hand = nullptr;
    std::size_t _numLineHintInData = 0;
    Lifetime _sequence;

    _FileLineHint _fileLineHint;
    SplineProfile _profile;
    Template _lineHintTemplate;
    Template _handTemplate;

    _GameController* _gameController = nullptr;
    _INumMapConvertable* _numMapConvert = nullptr;
    _LoadLineHint* _loadLineHint = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
