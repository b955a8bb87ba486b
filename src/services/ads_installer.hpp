#pragma once

#include "platform/inject/context.hpp"
#include "services/id_ads.hpp"

namespace inkpaw {

class Config;

/// Can bind the ad adapters by `_TypeAds`. It installs none of them, since the ad manager makes its own.
class _AdsInstaller : public Component, public Installer {
public:
    struct Settings {
        /// Receives the second network's callbacks.
        GameObject* adsInGame = nullptr;
        _IDAds _idAdmob;
        _IDAds _idFacebook;
        _IDAds _idFacebook2;
        bool isTestAds = false;

        /// From the "ads" section; leaves `adsInGame` to the caller.
        static Settings Read(const Config& ads);
    };

    static _AdsInstaller& Build(GameObject& object);

    explicit _AdsInstaller(Settings settings) : _settings(std::move(settings)) {}

    void InstallBindings(Container& /*container*/) override {}

    void BindFirstNetwork(Container& container) const;
    void BindPlacementSet1(Container& container) const;
    void BindPlacementSet2(Container& container) const;

private:
    void BindPlacementSet(Container& container, _TypeAds id, const _IDAds& idAds) const;

    Settings _settings;
};

}  // namespace inkpaw
