#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/timing/routine.hpp"
#include "ui/popup_scaler.hpp"
#include "ui/popups/element_skin.hpp"

namespace inkpaw {

class Scheduler;
class SetDefaultDataSkin;
class _LineView;

/// The skin shop: hats, clothes, fills and traces in one scrolling list, with a tab for each.
class _PopupSkin : public _PopupScaler, public _ISetTextCoinable, public _IClickToShopable {
public:
    using _PopupScaler::_PopupScaler;
    /// The items are those of the scene's `SetDefaultDataSkin`.
    static _PopupSkin& Build(GameObject& object);

    void SetDisable() override;
    void SetTextCoin(int numCoin) override;
    void OnClickGoToPopupShop() override;
    /// Scrolls to the category with that `_TypeSkin` value.
    void OnClickMoveSkin(int index);

private:
    using Items = std::span<_ElementSkin* const>;

    void Inject(Container& container) override;
    void OnEnable() override;
    void DoSomethingWhenClosePopup() override;

    void BuildTabs(GameObject& window);
    void BuildList(GameObject& window);
    std::vector<_ElementSkin*>& ItemsOf(_TypeSkin type);

    void InitSkinShop();
    Routine WaitInitSkin(Items items, _TypeSkin typeSkin);
    static Routine WaitRemoveListennerButtonBuy(Items items);
    void SetStateButtonUsing(const _ElementSkin& elementSkin);
    void SetStateButtonUsing(Items items);
    void SetSpriteButtonSelectTypeSkin(int index);
    void ShowCategoryInView();

    Label* _textCoin = nullptr;
    SkinButtonSprites _sprites{};
    Transform* _contentScroll = nullptr;
    /// The content's local y that shows each category.
    std::vector<int> _listValueScrollY;
    std::vector<Image*> _listButtonSelectSkin;
    /// Normal, then selected.
    std::array<const Picture*, 2> _spritesButtonSellectSkin{};
    std::vector<_ElementSkin*> _listHats;
    std::vector<_ElementSkin*> _listClothes;
    std::vector<_ElementSkin*> _listThemes;
    std::vector<_ElementSkin*> _listTraces;
    bool _isScrolling = false;
    /// Seconds.
    float _durationScrollContent = 0.3f;

    _LineView* _lineView = nullptr;
    SetDefaultDataSkin* _setDataSkinCat = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
