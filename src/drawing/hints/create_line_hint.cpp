/*
 * Plays the current level's hints one after another. CreateALineHint loads the level's data, hides
 * what an earlier run showed and starts a routine. For each hint the routine fills the shared
 * current-hint fields, shows an outline and the hand from them, and polls isDrawLint every frame
 * until MarkDrawn sets it. The game's play state runs alongside: awaitedHint reports a hint only
 * in ShowHint, and MarkDrawn closes that state until the next hint or the end of the run.
 */
#include "drawing/hints/create_line_hint.hpp"

#include "core/attempt.hpp"
#include "core/convert_to_number.hpp"
#include "core/game_controller.hpp"
#include "core/game_installer.hpp"
#include "core/look.hpp"
#include "core/my_object_pool.hpp"
#include "data/data_pure_game.hpp"
#include "data/load_line_hint.hpp"
#include "drawing/hints/hand_line_hint.hpp"
#include "drawing/hints/hint_play_state.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/scheduler.hpp"

namespace inkpaw {
namespace {

/// The hint files of earlier levels hold no kinds or spots worth reading.
constexpr int kFirstLevelWithBallHints = 27;
/// Lets the drawn hint come down before the next is shown.
constexpr float kSecondsAfterDrawn = 2.0f;

/// Null for a level without a hint file.
const FileAsset* FindFile(const _FileLineHint& catalog, std::size_t group, std::size_t entry) {
    // Both indices are checked, and the entry itself may be empty. A negative place becomes a huge
    // number when cast to std::size_t, so it fails here too.
    if (group >= catalog.fileLintHint.size()) return nullptr;
    const auto& files = catalog.fileLintHint[group].arrFileLineHInt;
    return entry < files.size() && files[entry] ? &*files[entry] : nullptr;
}

}  // namespace

_CreateLineHint& _CreateLineHint::Build(GameObject& object, _FileLineHint fileLineHint) {
    object.name = "Hints";
    auto& hints = object.Add<_CreateLineHint>(std::move(fileLineHint));
    hints._profile.angleRanges = {{.sprites = {&object.assets().GetPicture("world/hint_dash")}}};
    // The lambda holds a pointer into this component, so every outline shares the one profile and
    // the component must outlive them.
    hints._lineHintTemplate = [&profile = hints._profile](GameObject& outline) {
        outline.name = "Hint Line";
        auto& shape = outline.Add<SplineShape>();
        shape.profile = &profile;
        shape.sortingOrder = order::kHint;
    };
    hints._handTemplate = _HandLineHint::Build;
    return hints;
}

void _CreateLineHint::Inject(Container& container) {
    container.Fill(_gameController, _numMapConvert, _loadLineHint, _dataPureGame, _attempt, _scheduler);
}

void _CreateLineHint::OnCreate() {
    _myTrf = &transform();
}

std::optional<_TypeLineHint> _CreateLineHint::awaitedHint() const {
    // The kind field keeps its last value between hints, so it means something only in this state.
    if (_gameController->statePlayGame != _StatePlayGame::ShowHint) return std::nullopt;
    return _typeLineHint;
}

void _CreateLineHint::CreateALineHint() {
    // This comes first because a routine still running would read the data and points that the
    // next lines replace.
    _sequence.End();
    LoadDataHintFromeFile();
    InActiveLineHint();
    _scheduler->Run(WaitCreateLineHint(), _attempt->scope() & _sequence);
}

void _CreateLineHint::LoadDataHintFromeFile() {
    const auto& place = _numMapConvert->ConvertNumMapToArray(_dataPureGame->numMapCurrent(), kFilesPerGroup);
    const FileAsset* file =
        FindFile(_fileLineHint, static_cast<std::size_t>(place[0]), static_cast<std::size_t>(place[1]));
    // A missing file and one that cannot be read both give empty data, so the routine's loop is
    // skipped and only its last step runs.
    _dataLineHint =
        file ? _loadLineHint->LoadDataineHintFromFileData(*file).value_or(_DataLineHint{}) : _DataLineHint{};
    _numLineHintInData = OrEmpty(_dataLineHint.dataListLineHints).size();
}

Routine _CreateLineHint::WaitCreateLineHint() {
    bool isFirst = true;
    for (std::size_t i = 0; i < _numLineHintInData; ++i) {
        arrayPointsHint = _dataLineHint.dataListLineHints->at(i);
        _typeLineHint = KindOf(i);
        const bool isBall = _typeLineHint == _TypeLineHint::Circle;
        // The hand starts from the first point of a Normal hint, so one without points is skipped.
        // A ball needs only its spot.
        if (arrayPointsHint.empty() && !isBall) continue;

        // The first hint shown leaves the state alone, because the hand opens ShowHint after its
        // first pass, or at once for a ball. Later hints may be drawn straight away. Skipped hints
        // do not count: if hint 0 is empty, hint 1 is the first and hint 2 sets the state here.
        if (!std::exchange(isFirst, false)) SetPlayStateForHint(*_gameController, _StatePlayGame::ShowHint);
        // Cleared before the wait, or the previous hint's flag would end it at once.
        isDrawLint = false;
        _posLineHintCircle = isBall ? _dataLineHint.posLineHint->at(i) : Vector2{};
        GameObject& outline = ShowOutline();
        ShowHand();

        while (!isDrawLint) co_await NextFrame{};
        co_await Seconds{kSecondsAfterDrawn};
        outline.SetActive(false);
        if (IsPastHints(*_gameController)) co_return;
    }
    // Buying a hint stops the drawing too, also when there turns out to be nothing to show.
    if (_gameController->statePlayGame == _StatePlayGame::DisableDraw) {
        // MarkDrawn left this state after the last hint, so ordinary strokes are allowed again
        // here.
        _gameController->statePlayGame = _StatePlayGame::EnableDraw;
    }
}

// The lists of kinds and spots may be shorter than the list of outlines, and Circle needs an entry
// in both. With three kinds but two spots, index 2 is Normal. This is what keeps the caller's
// lookup of the spot in range.
_TypeLineHint _CreateLineHint::KindOf(std::size_t index) const {
    const auto kinds = OrEmpty(_dataLineHint.typeLineHint);
    const bool isStored = index < kinds.size() && index < OrEmpty(_dataLineHint.posLineHint).size();
    const bool isBall = isStored && kinds[index] == _TypeLineHint::Circle;
    return isBall && _dataPureGame->numMapCurrent() >= kFirstLevelWithBallHints ? _TypeLineHint::Circle
                                                                                : _TypeLineHint::Normal;
}

GameObject& _CreateLineHint::ShowOutline() {
    GameObject& outline = _gameController->myObjectPool().SpawnerPool(_lineHintTemplate, _listLineHint, _myTrf);
    outline.transform().SetLocalScale(Vector3{1.0f});
    // A ball's points are relative to its spot. A Normal hint sits at the origin, so its points
    // are already world positions.
    outline.transform().SetPosition(_posLineHintCircle);

    Spline spline;
    for (const Vector2 point : arrayPointsHint) {
        spline.push_back({.position = point, .tangentMode = ShapeTangentMode::Broken, .height = _heightDotSpline});
    }
    outline.Get<SplineShape>().SetSpline(std::move(spline));
    return outline;
}

void _CreateLineHint::ShowHand() {
    if (!_hand) {
        _hand = &_GameInstaller::InstantiateAutoInjectHandler(_handTemplate);
        _hand->transform().SetParent(_myTrf);
    }
    _hand->SetActive(true);
    // The points go over unshifted: a Normal hint has no offset, and for a ball the hand uses only
    // the spot.
    _hand->Get<_HandLineHint>().DoMoveHandFollowArrayPoins(arrayPointsHint, _typeLineHint, _posLineHintCircle);
}

// The routine sees the flag on a later frame, but the state changes now, so awaitedHint is empty
// during the pause before the next hint.
void _CreateLineHint::MarkDrawn() {
    isDrawLint = true;
    SetPlayStateForHint(*_gameController, _StatePlayGame::DisableDraw);
}

void _CreateLineHint::InActiveLineHint() {
    InActiveHand();
    for (GameObject* outline : _listLineHint) outline->SetActive(false);
}

void _CreateLineHint::InActiveHand() {
    // The hand is made with the first hint shown, so it may not exist yet.
    if (_hand) _hand->Get<_HandLineHint>().Hide();
}

}  // namespace inkpaw
