#pragma once

#include <span>
#include <vector>

#include "platform/timing/routine.hpp"
#include "ui/popup_scaler.hpp"
#include "ui/popups/button_select_map.hpp"

namespace inkpaw {

class RectTransform;
class Scheduler;
class _BarDot;
class _ViewScroller;

/// Shows every level of the catalog as a button, on as many pages as that takes.
class _PopupSelectLevel : public _PopupScaler, public _ISetTextCoinable, public _IClickToShopable {
public:
    /// One page.
    struct ButtonSelectMap {
        std::vector<_ButtonSelectMap*> arrButton;
    };

    using _PopupScaler::_PopupScaler;
    static _PopupSelectLevel& Build(GameObject& object);

    void RegisterUpdate() override;
    void OnUpdate(float deltaTime) override;
    void SetTextCoin(int numCoin) override;
    void OnClickGoToPopupShop() override;

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    void BuildPager(GameObject& window);
    void CreatePages();
    Routine WaitInitAllButtonSelectMap();
    Routine WaitInitArrayButton(std::span<_ButtonSelectMap* const> buttons, int i, int numMaxMap);

    Label* _textCoin = nullptr;
    LevelButtonSprites _listSpritesButtonSelectMap{};
    std::vector<ButtonSelectMap> _listButtonsSelectMap;
    /// The strip that the pages stand on, side by side.
    RectTransform* _pages = nullptr;
    _ViewScroller* _viewScroller = nullptr;
    _BarDot* _barDot = nullptr;

    _AdsManager* _adsManager = nullptr;
    _DataGame* _dataGame = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
