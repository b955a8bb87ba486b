#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace inkpaw {

class Application;
class Config;
class _DataGame;

/// What this build is called, where its feedback goes, and how many coins a win pays.
class _DataPreviosBuildGame : public Component {
public:
    /// From the "build" section of the settings.
    explicit _DataPreviosBuildGame(const Config& settings);

    const std::string& packageNameGameAndroid() const { return _packageName; }
    /// An e-mail address.
    const std::string& linkFeedback() const { return _linkFeedback; }
    const std::string& nameGame() const { return _nameGame; }
    int numCoinWin() const { return _numCoinWin; }
    int numCoinWatchVideoWin() const { return _numCoinWatchVideoWin; }

    /// Takes the name and the package from the application. Also an editor button.
    void InitData();

private:
    void Inject(Container& container) override;
    void OnCreate() override { InitData(); }

    std::string _packageName;
    std::string _linkFeedback;
    std::string _nameGame;
    int _numCoinWin;
    int _numCoinWatchVideoWin;
    Application* _application = nullptr;
    _DataGame* _dataGame = nullptr;
};

}  // namespace inkpaw
