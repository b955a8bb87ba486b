#pragma once

#include <optional>
#include <vector>

#include "platform/timing/routine.hpp"
#include "ui/popup_scaler.hpp"
#include "ui/popups/gift_spin.hpp"

namespace inkpaw {

class _DataGame;

/// The lucky wheel: lays its gifts out anew at each opening, and spins once. Turned by k slots, it shows slot k under
/// its pointer.
class _PopupSpin : public _PopupScaler, public _ISetTextCoinable {
public:
    using _PopupScaler::_PopupScaler;
    /// The gifts are those of the "wheel" section of the settings, one for each slot.
    static _PopupSpin& Build(GameObject& object);

    /// Throws for a gift that is not coins.
    static int GetNumPlusGiftCoin(_TypeGiftSpin type);

    void OnClickSpin();
    void OnUpdate(float deltaTime) override;
    void SetTextCoin(int numCoin) override;
    /// Pays the gift of that slot after a pause. A spin does not start it.
    Routine WaitGetGiftWhenDoneSpin(int index);

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    void BuildWheel(GameObject& window);
    void SnapToSlot();

    /// Degrees a second.
    float _speed = 0.0f;
    int _maxSpeed = 0;
    bool _isSpin = false;
    bool _isStopSpeed = false;
    bool _isMaxSpeed = false;
    /// Degrees that one slot takes.
    float _indexAlpha = 0.0f;
    /// Seconds that the snap takes.
    float _duration = 0.86f;
    std::optional<_RandomGift> _randomGift;

    int _numGifts = 0;
    Transform* _spin = nullptr;
    Label* _textCoin = nullptr;
    std::vector<_GiftSpin*> _listGiftSpins;
    std::vector<_DatagiftSpin> _datagiftSpins;

    _DataGame* _dataGame = nullptr;
    Random* _random = nullptr;
};

}  // namespace inkpaw
