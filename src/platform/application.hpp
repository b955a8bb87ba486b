#pragma once

#include <chrono>
#include <string>

namespace inkpaw {

/// What the game asks of the program and the device around it.
class Application {
public:
    virtual ~Application() = default;

    std::string productName;
    std::string identifier;
    /// How the game would like its pictures paced. Logic frames are always 1/60 s.
    int targetFrameRate = 60;
    int vSyncCount = 1;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool IsOnline() const = 0;
    /// The local date and time.
    virtual std::chrono::local_seconds Now() const = 0;
};

}  // namespace inkpaw
