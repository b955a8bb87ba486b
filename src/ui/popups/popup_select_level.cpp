/*
 * Lays the levels out as buttons on pages side by side and lets the player move between them.
 * Build makes the window, the pager and the arrows, but the pages wait for OnCreate, since their
 * number comes from the injected game data. OnEnable then refreshes the buttons page by page
 * through coroutines, so progress made since the last showing is picked up. The scroller, the dots
 * and the strip must agree on the number of pages, which CreatePages hands to them.
 */
#include "ui/popups/popup_select_level.hpp"

#include <algorithm>

#include "core/game_installer.hpp"
#include "data/data_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "services/ads_manager.hpp"
#include "ui/popup_controller.hpp"
#include "ui/popups/bar_dot.hpp"
#include "ui/popups/view_scroller.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

constexpr Vector2 kPageSize{820.0f, 1040.0f};
constexpr int kColumns = 3;
constexpr Vector2 kButtonSize{222.0f, 178.0f};
constexpr Vector2 kButtonPitch{258.0f, 200.0f};
// Centre of the top left button, measured from the middle of the page: (-258, 400). The three
// columns thus stand at -258, 0 and 258.
constexpr Vector2 kFirstButton{-kButtonPitch.x, 2.0f * kButtonPitch.y};

_PopupSelectLevel::ButtonSelectMap BuildPage(GameObject& object, float x, int numButtons) {
    object.name = "Page";
    object.Add<RectTransform>(Placement{{x, 0.0f}, kPageSize});
    _PopupSelectLevel::ButtonSelectMap page;
    for (int i = 0; i < numButtons; ++i) {
        // Column and row, with rows counting downwards. Button 4 gets the cell (1, -1) and so
        // stands at (0, 200).
        const Vector2 cell{i % kColumns, -(i / kColumns)};
        page.arrButton.push_back(&_ButtonSelectMap::Build(object, {kFirstButton + cell * kButtonPitch, kButtonSize}));
    }
    return page;
}

}  // namespace

_PopupSelectLevel& _PopupSelectLevel::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_SelectLevel);
    auto& popup = object.Add<_PopupSelectLevel>(frame);
    popup._listSpritesButtonSelectMap = {&kit::ButtonPicture(object.assets(), kit::Tint::Grey),
                                         &kit::ButtonPicture(object.assets(), kit::Tint::Teal)};
    popup._textCoin = &kit::AddCoinCounter(frame.content, [&popup] { popup.OnClickGoToPopupShop(); });

    GameObject& window = kit::AddWindow(frame.content, "LEVELS", {940, 1400});
    popup.BuildPager(window);
    kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupSelectLevel::BuildPager(GameObject& window) {
    constexpr float kFooterY = -560.0f;
    const auto addArrow = [&](const char* name, const char* icon, bool isLeft) -> Image& {
        return kit::AddButton(window, name, {kit::Tint::Sun, icon},
                              {{isLeft ? -301 : 301, kFooterY}, kit::kIconButtonSize},
                              [this, isLeft] { _viewScroller->OnClickLeftOrRight(isLeft); });
    };
    Image& left = addArrow("page-left", "ui/icon_left", true);
    Image& right = addArrow("page-right", "ui/icon_right", false);
    _barDot = &_BarDot::Build(AddWidget(window, "Dots", {{0, kFooterY}, {440, 40}}));

    const Placement tray{{0, 56}, kPageSize};
    kit::AddPlate(window, "ui/panel_inset", {tray.position, tray.size + Vector2{8, 16}});
    GameObject& view = AddWidget(window, "Pager", tray);
    _pages = &AddWidget(view, "Pages", {{}, kPageSize}).Get<RectTransform>();
    auto& scrollView = view.Add<ScrollView>(*_pages, ScrollView::Axis::Horizontal);
    // Takes both arrows, which is why they are made before it.
    _viewScroller = &view.Add<_ViewScroller>(left, right);
    scrollView.onValueChanged.Add([this](Vector2 value) { _viewScroller->SetGridInMiddle(value); });
}

void _PopupSelectLevel::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_adsManager, _dataGame, _scheduler);
}

void _PopupSelectLevel::OnCreate() {
    _PopupScaler::OnCreate();
    CreatePages();
}

void _PopupSelectLevel::CreatePages() {
    const int numLevels = _dataGame->numMapInGame;
    // Rounds up, so one level more than a full page opens another page. An empty catalog still
    // gets one page, without buttons.
    const int numPages = std::max((numLevels + kLevelsPerPage - 1) / kLevelsPerPage, 1);
    // Pages are placed around the middle of the strip. With three, the strip is 2460 wide and the
    // pages stand at -820, 0 and 820; moving the strip by 820 then brings the first page into
    // view.
    const float firstX = -kPageSize.x * static_cast<float>(numPages - 1) / 2.0f;
    _pages->SetSizeDelta({kPageSize.x * static_cast<float>(numPages), kPageSize.y});
    _pages->SetAnchoredPosition({-firstX, 0.0f});
    for (int i = 0; i < numPages; ++i) {
        GameObject& page = _GameInstaller::InstantiateAutoInjectHandler([&](GameObject& object) {
            // The last page takes what is left over, which may be fewer than a full page.
            const int numButtons = std::min(numLevels - i * kLevelsPerPage, kLevelsPerPage);
            // Pages must be added from first to last, because WaitInitAllButtonSelectMap derives
            // the level numbers from their place in this list.
            _listButtonsSelectMap.push_back(
                BuildPage(object, firstX + kPageSize.x * static_cast<float>(i), numButtons));
        });
        page.transform().SetParent(&_pages->transform());
    }
    // The count is passed in eight bits, so it must not go above 255.
    _viewScroller->SetNumGrid(static_cast<std::uint8_t>(numPages));
    _barDot->CreateDots(numPages);
}

void _PopupSelectLevel::OnEnable() {
    // The banner makes way for the popup; leaving by the back key in the main menu brings it back
    // in OnUpdate.
    _adsManager->HideBanner();
    _PopupScaler::OnEnable();
    _scheduler->Run(WaitInitAllButtonSelectMap(), lifetime());
}

Routine _PopupSelectLevel::WaitInitAllButtonSelectMap() {
    // Read once, so the pages are all compared with the same progress even though they are set up
    // over several frames.
    const int numMaxMap = _dataGame->maxMapPlayer();
    for (int i = 0; const ButtonSelectMap& page : _listButtonsSelectMap) {
        _scheduler->Run(WaitInitArrayButton(page.arrButton, i++, numMaxMap), lifetime());
        // Waits a frame after each page, which spreads the work instead of doing it all in the
        // frame that opens the popup.
        co_await NextFrame{};
    }
}

// The span looks into a page's own vector across the suspension, so the pages must not be rebuilt
// while this runs.
Routine _PopupSelectLevel::WaitInitArrayButton(std::span<_ButtonSelectMap* const> buttons, int i, int numMaxMap) {
    // Levels are numbered from zero across the pages: page 0 starts at 0, page 1 at
    // kLevelsPerPage.
    int index = i * kLevelsPerPage;
    for (_ButtonSelectMap* button : buttons) {
        button->InitButton(index++);
        button->SetSpriteButtonSelectMap(_listSpritesButtonSelectMap, numMaxMap);
    }
    co_await NextFrame{};
}

// Offline, a video ends in the no-connection popup and no ad ever closes, so this is the only way back.
void _PopupSelectLevel::RegisterUpdate() {
    _PopupScaler::RegisterUpdate();
    _ButtonSelectMap::ClearClickGuard();
}

void _PopupSelectLevel::OnUpdate(float /*deltaTime*/) {
    if (!IsBackPressed()) return;
    if (_popupController->typeScene() == _TypeScene::MainMenu) _adsManager->ShowBanner();
    SetDisable();
}

void _PopupSelectLevel::SetTextCoin(int numCoin) {
    _textCoin->text = std::to_string(numCoin);
}

void _PopupSelectLevel::OnClickGoToPopupShop() {
    PlayClick();
    _popupController->SetActivePopup(_TypePopup::UI_Shop);
}

}  // namespace inkpaw
