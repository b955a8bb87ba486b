#pragma once

#include <array>
#include <optional>

#include "ui/feedback.hpp"
#include "ui/popup_scaler.hpp"
#include "ui/rate.hpp"

namespace inkpaw {

class Application;
class Button;
class _Attempt;
class _DataGame;
struct Picture;

/// Asks for one to five stars. Four or five lead to the store page, fewer to a feedback mail.
/// In play it stands before the win popup, which its close opens.
class _PopupRate : public _PopupScaler {
public:
    static constexpr int kNumStars = 5;

    using _PopupScaler::_PopupScaler;
    static _PopupRate& Build(GameObject& object);

    /// Left to right.
    std::array<Button*, kNumStars> btnStar{};
    Button* btnSubmit = nullptr;
    bool isGotoLinkGame = false;
    /// Empty, then filled.
    std::array<const Picture*, 2> imaStar{};

    void SetDisable() override;
    /// Chooses that many stars; a number above five shows no choice.
    void SetSpriteStar(int index);
    void GotoLinkGame();
    static std::string MyEscapeURL(std::string_view URL) { return _Feedback::MyEscapeURL(URL); }

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void DoSomethingWhenClosePopup() override;

    void BuildStars(GameObject& window);

    std::optional<_Rate> _rate;
    std::optional<_Feedback> _feedback;

    _DataPreviosBuildGame* _dataPreviosBuildGame = nullptr;
    _DataGame* _dataGame = nullptr;
    _Attempt* _attempt = nullptr;
    Application* _application = nullptr;
};

}  // namespace inkpaw
