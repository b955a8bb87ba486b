#pragma once

#include <cstdint>

#include "data/data_map.hpp"
#include "platform/scene/component.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class _Attempt;
class _CatBoneFollower;
class _CatSkeletonAnim;
class _CatStateFactory;
class _CatTransform;
class _DataPureGame;
class _GameController;
class _MainCharacterController;
class _UI_InGame;

/// `Happy` has no state class.
enum class _StateCat : std::uint8_t { Idle, Appear, GoToPool, EatSomething, Happy };

/// The one cat of all cat levels. The level's kind chooses its skeleton, its first state and its way to the win.
class _Cat : public Component, public _ISetupable {
public:
    static _Cat& Build(GameObject& object);

    explicit _Cat(GameObject& objectWithCat) : _objectWithCat(objectWithCat) {}

    _TypeCat typeCat() const { return _typeCat; }
    _StateCat stateCat() const { return _stateCat; }
    /// Just in front of its paws, where the duck and the donut are brought.
    Vector2 posObjectWithCat() const;

    void SetupMainCharacter(const _DataMap& data) override { InitCatWhenStartOrReplayGame(data); }
    void ChangeStateCat(_StateCat stateCat);
    /// Walks to the level's finish point and reports the win there. It sets off once in an attempt.
    void CatGoToPosFinishCat();
    /// Seconds: the square of the distance left.
    float GetDurationMoveToFinishCat() const;

private:
    void Inject(Container& container) override;
    void Constructor(_CatStateFactory& catStateFactory, _CatSkeletonAnim& catSkeletonAnim, _CatTransform& catTransform,
                     _CatBoneFollower& catBoneFollower);
    void InitCatWhenStartOrReplayGame(const _DataMap& data);
    void TakeKind(_TypeCat kind);
    Vector2 PosFinishCat() const;

    _TypeCat _typeCat = _TypeCat::Null;
    _StateCat _stateCat = _StateCat::Idle;
    _CurrentState _state;
    bool _hasSetOff = false;
    GameObject& _objectWithCat;

    _CatStateFactory* _catStateFactory = nullptr;
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
    _CatTransform* _catTransform = nullptr;
    _CatBoneFollower* _catBoneFollower = nullptr;
    _GameController* _gameController = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _Attempt* _attempt = nullptr;
};

}  // namespace inkpaw
