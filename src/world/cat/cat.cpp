/*
 * Sets the cat up for an attempt, moves it from state to state and walks it to the level's finish.
 * Build assembles the object, and Inject later hands it the services that the other methods rely
 * on. InitCatWhenStartOrReplayGame takes the level's kind before it enters Idle, because
 * ChangeStateCat passes that kind to the state factory. A walk marks the game as won when it
 * starts, but the main character controller is told only when the walk completes.
 */
#include "world/cat/cat.hpp"

#include <utility>

#include "core/attempt.hpp"
#include "core/game_controller.hpp"
#include "core/look.hpp"
#include "data/data_pure_game.hpp"
#include "platform/scene/scene.hpp"
#include "platform/skeleton/bone_follower.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "ui/ui_in_game.hpp"
#include "world/cat/cat_installer.hpp"
#include "world/cat/cat_state_factory.hpp"
#include "world/cat/cat_transform.hpp"
#include "world/create_map.hpp"
#include "world/level_objects.hpp"
#include "world/main_character_controller.hpp"
#include "world/placement.hpp"

namespace inkpaw {
namespace {

/// Where its animations hold the duck and the donut.
constexpr Vector2 kPaws{0.05f, -0.25f};

}  // namespace

_Cat& _Cat::Build(GameObject& object) {
    BuildCat(object);
    auto& skeleton = object.Get<SkeletonAnimation>();
    auto& follower = object.AddChild("BoneFollower").Add<BoneFollower>(skeleton);
    // Stays off until _CatBoneFollower is asked for a bone.
    follower.SetEnabled(false);
    object.Add<_CatInstaller>(
        _CatInstaller::Settings{object.transform(), skeleton, _DataAnimGame::Load(object.assets()), follower});

    GameObject& objectWithCat = object.AddChild("ObjectWithCat");
    objectWithCat.transform().SetLocalPosition(kPaws);
    return object.Add<_Cat>(objectWithCat);
}

void _Cat::Inject(Container& container) {
    Constructor(container.Resolve<_CatStateFactory>(), container.Resolve<_CatSkeletonAnim>(),
                container.Resolve<_CatTransform>(), container.Resolve<_CatBoneFollower>());
    container.Fill(_gameController, _uiInGame, _dataPureGame, _mainCharacterController, _attempt);
}

void _Cat::Constructor(_CatStateFactory& catStateFactory, _CatSkeletonAnim& catSkeletonAnim,
                       _CatTransform& catTransform, _CatBoneFollower& catBoneFollower) {
    _catStateFactory = &catStateFactory;
    _catSkeletonAnim = &catSkeletonAnim;
    _catTransform = &catTransform;
    _catBoneFollower = &catBoneFollower;
}

Vector2 _Cat::posObjectWithCat() const {
    return _objectWithCat.transform().position();
}

void _Cat::InitCatWhenStartOrReplayGame(const _DataMap& data) {
    const _DataCatOnMap& record = Required(data.dataCatOnMap, "dataCatOnMap");
    _hasSetOff = false;
    // A fresh skeleton is also what closes the gift box again.
    if (record.typeCat != _typeCat || record.typeCat == _TypeCat::OpenGift) TakeKind(record.typeCat);
    // Idle for a cat in the gift box deactivates the object, so the activation below has to come
    // after this call. On map 0 that activation is skipped and a hidden cat stays hidden.
    ChangeStateCat(_StateCat::Idle);
    if (_dataPureGame->numMapCurrent() != 0) gameObject().SetActive(true);
    _catTransform->SetInfor(Required(record.infoCat, "infoCat"));
    _uiInGame->UpdateRotateTextCountDown(transform().rotation().y);
    _catBoneFollower->SetInActiveAllBone();
}

void _Cat::TakeKind(_TypeCat kind) {
    _typeCat = kind;
    _catSkeletonAnim->ChangeSkeletonDataAssetCat(kind);
    // The new skeleton is undressed.
    _gameController->isChangeSkineCat = true;
    // The ray that looks for the plank must meet the box first, not the cat inside it.
    gameObject().layer = kind == _TypeCat::OpenGift ? kIgnoreRaycastLayer : scene().NameToLayer(kObjectMapLayer);
}

void _Cat::ChangeStateCat(_StateCat stateCat) {
    // The old state is left before the new one is made. Until Enter returns, stateCat() still
    // gives the old state, and a change made from inside Enter would be overwritten by the
    // assignment below.
    _state.Leave(scene());
    _state.Enter(_catStateFactory->CreateeStateCat(stateCat, _typeCat));
    _stateCat = stateCat;
}

void _Cat::CatGoToPosFinishCat() {
    // The exchange runs only while the attempt is running, so a call outside it does not use up
    // the one walk.
    if (!_attempt->isRunning() || std::exchange(_hasSetOff, true)) return;
    _gameController->statePlayGame = _StatePlayGame::Win;
    // The skeleton in the gift box has no walk.
    if (_typeCat != _TypeCat::OpenGift) _catSkeletonAnim->PlayAnimCat(_StateAnimCat::Movement);
    _catTransform->CatGoToPosFinishCat(PosFinishCat(), GetDurationMoveToFinishCat(),
                                       [this] { _mainCharacterController->DoActionWinGame(); });
}

float _Cat::GetDurationMoveToFinishCat() const {
    // From 2 units away this gives 4 seconds, from half a unit 0.25, so a longer walk is also a
    // slower one.
    return SquaredDistance(_catTransform->GetPosition(), PosFinishCat());
}

Vector2 _Cat::PosFinishCat() const {
    return Required(_gameController->createMap().dataMap().dataCatOnMap, "dataCatOnMap").posFinishCat;
}

}  // namespace inkpaw
