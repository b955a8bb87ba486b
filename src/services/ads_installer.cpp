/*
 * Reads the ad settings and offers one binding method for each adapter. Each method binds a single
 * adapter under its `_TypeAds` id and then exposes that same object through the interfaces it
 * implements. `InstallBindings` is empty, so nothing is bound until one of these methods is
 * called.
 */
#include "services/ads_installer.hpp"

#include "platform/application.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/main_thread_queue.hpp"
#include "services/ads_admob.hpp"
#include "services/ads_facebook.hpp"

namespace inkpaw {
namespace {

template <class Adapter, class... Face>
void Expose(Container& container, _TypeAds id) {
    // Resolved once and bound by reference under each interface with the same id, so all of them
    // lead to one adapter with one set of loaded ads.
    auto& adapter = container.Resolve<Adapter>(id);
    (container.BindInstance<Face>(adapter, id), ...);
}

}  // namespace

_AdsInstaller::Settings _AdsInstaller::Settings::Read(const Config& ads) {
    return {._idAdmob = _IDAds::Read(ads["firstNetwork"]),
            ._idFacebook = _IDAds::Read(ads["secondNetworkSet1"]),
            ._idFacebook2 = _IDAds::Read(ads["secondNetworkSet2"]),
            .isTestAds = ads["isTestAds"].AsBool()};
}

_AdsInstaller& _AdsInstaller::Build(GameObject& object) {
    Settings settings = Settings::Read(object.assets().settings()["ads"]);
    // `Read` leaves this null, and `BindPlacementSet` dereferences it, so it must be set before
    // the settings are handed over.
    settings.adsInGame = &object;
    return object.Add<_AdsInstaller>(std::move(settings));
}

void _AdsInstaller::BindFirstNetwork(Container& container) const {
    container.BindSingleWithId<_AdsAdmob, _AdsAdmob>(
        _TypeAds::Admob, _settings._idAdmob, _settings.isTestAds, std::ref(container.Resolve<FirstAdNetwork>()),
        std::ref(container.Resolve<Application>()), std::ref(container.Resolve<MainThreadQueue>()));
    Expose<_AdsAdmob, _IBannerable, _IInterable, _IVideoable>(container, _TypeAds::Admob);
}

void _AdsInstaller::BindPlacementSet1(Container& container) const {
    BindPlacementSet(container, _TypeAds::Facebook, _settings._idFacebook);
}

void _AdsInstaller::BindPlacementSet2(Container& container) const {
    BindPlacementSet(container, _TypeAds::Facebook2, _settings._idFacebook2);
}

void _AdsInstaller::BindPlacementSet(Container& container, _TypeAds id, const _IDAds& idAds) const {
    container.BindSingleWithId<_AdsFacebook, _AdsFacebook>(
        id, idAds, std::ref(*_settings.adsInGame), _settings.isTestAds, std::ref(container.Resolve<SecondAdNetwork>()),
        std::ref(container.Resolve<MainThreadQueue>()));
    Expose<_AdsFacebook, _IInterable, _IVideoable>(container, id);
}

}  // namespace inkpaw
