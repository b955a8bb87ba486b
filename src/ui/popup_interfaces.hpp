#pragma once

#include "core/updateable.hpp"

namespace inkpaw {

class _ISetActivePopupable {
public:
    virtual ~_ISetActivePopupable() = default;
    virtual void SetActivePopup(bool isActive) = 0;
};

/// Is told when it comes on top of the stack, and when it leaves the top.
class _IReDePopupable {
public:
    virtual ~_IReDePopupable() = default;
    virtual void RegisterUpdate() = 0;
    virtual void DeregisterUpdate() = 0;
};

class _IEscapeable : public _IUpdateable {
public:
    /// Closes with the click sound.
    virtual void OnClickEscape() = 0;
};

/// A popup as the stack sees it.
class _ISetCanvasGrounpable : public _ISetActivePopupable, public _IReDePopupable, public _IEscapeable {
public:
    /// Whether the popup takes touches.
    virtual void SetBlockRaycast(bool isActive) = 0;
};

/// Shows the player's coins; told the count whenever its popup comes on top.
class _ISetTextCoinable {
public:
    virtual ~_ISetTextCoinable() = default;
    virtual void SetTextCoin(int numCoin) = 0;
};

class _IClickToShopable {
public:
    virtual ~_IClickToShopable() = default;
    virtual void OnClickGoToPopupShop() = 0;
};

class _IWatchVideoable {
public:
    virtual ~_IWatchVideoable() = default;
    virtual void OnClickWatchVideo() = 0;
};

}  // namespace inkpaw
