#pragma once

#include "platform/application.hpp"

namespace inkpaw {

/// The desktop's clock and URL handler. It counts as online unless it is told otherwise.
class DesktopApplication : public Application {
public:
    explicit DesktopApplication(bool isOnline) : _isOnline(isOnline) {}

    void OpenUrl(const std::string& url) override;
    void Quit() override { _wantsToQuit = true; }
    bool IsOnline() const override { return _isOnline; }
    std::chrono::local_seconds Now() const override;

    bool wantsToQuit() const { return _wantsToQuit; }

private:
    bool _isOnline;
    bool _wantsToQuit = false;
};

}  // namespace inkpaw
