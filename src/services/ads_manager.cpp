/*
 * Decides when an ad may be shown and which of three adapters supplies it. `Inject` fills the
 * services, `OnCreate` builds the adapters from them, and `OnStart` reads the remote limits and
 * starts the idle watcher. A show marks an ad as under way, which turns away further requests
 * until its close action clears the mark. Interstitials also start a cooldown on closing, and the
 * idle watcher shows one by itself after a stretch without touches.
 */
#include "services/ads_manager.hpp"

#include <fmt/format.h>

#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/application.hpp"
#include "platform/base/log.hpp"
#include "platform/clients/social_client.hpp"
#include "platform/input.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/time.hpp"
#include "services/ads_admob.hpp"
#include "services/ads_facebook.hpp"
#include "services/ads_installer.hpp"
#include "services/date_in_game.hpp"
#include "services/event_firebase.hpp"
#include "services/facebook_analytics.hpp"
#include "ui/popup_controller.hpp"
#include "ui/type_popup.hpp"

namespace inkpaw {
namespace {

constexpr int kDefaultCooldownSeconds = 30;
constexpr int kDefaultStartLevel = 5;
constexpr float kWatcherDelay = 0.5f;
// The idle count goes up once in this many frames, which is one second at 60 frames a second.
constexpr int kIdleCountFrames = 60;
constexpr int kIdleCheckFrames = 30;

}  // namespace

_AdsManager& _AdsManager::Build(GameObject& object) {
    const auto settings = _AdsInstaller::Settings::Read(object.assets().settings()["ads"]);
    object.name = "AdsManager";
    return object.Add<_AdsManager>(settings.isTestAds, settings._idAdmob, settings._idFacebook, settings._idFacebook2);
}

_AdsManager::_AdsManager(bool isTestAds, _IDAds idAdmob, _IDAds idFacebook, _IDAds idFacebook2)
    : _isTestAds(isTestAds),
      _idAdmob(std::move(idAdmob)),
      _idFacebook(std::move(idFacebook)),
      _idFacebook2(std::move(idFacebook2)) {}

// Defined here, where the adapter classes are complete, as deleting them through their smart
// pointers requires.
_AdsManager::~_AdsManager() = default;

void _AdsManager::Inject(Container& container) {
    container.Fill(_dataGame, _popupController, _eventFirebase, _dataPureGame, _facebookAnalytics, _dateInGame,
                   _getValueRemoteConfig, _remoteConfigTValue);
    container.Fill(_firstNetwork, _secondNetwork, _social, _application, _streams, _input, _mainThread, _scheduler,
                   _time);
}

void _AdsManager::OnCreate() {
    InitSocial();
    // Each adapter starts loading in its constructor, so the injected services must already be in
    // place.
    _adsAdmob = std::make_unique<_AdsAdmob>(_idAdmob, _isTestAds, *_firstNetwork, *_application, *_mainThread);
    _adsFacebook = std::make_unique<_AdsFacebook>(_idFacebook, gameObject(), _isTestAds, *_secondNetwork, *_mainThread);
    _adsFacebook2 =
        std::make_unique<_AdsFacebook>(_idFacebook2, gameObject(), _isTestAds, *_secondNetwork, *_mainThread);
    // The idle interstitial has its own slot in the table of close actions, so `CloseInter`
    // handles it like the others and this action restarts the watcher.
    _arrCloseInter[_indexCloseInterNoInteraction] = [this] { CloseInterNoInteraction(); };
}

void _AdsManager::OnStart() {
    using Keys = _NameEventFirebaseRemoteConfig;
    ShowBanner();
    // Open from the start: the cooldown begins only after an interstitial has closed.
    _isShowInter = true;
    _timeShowInter = _getValueRemoteConfig->GetValueRemoteConfigTypeInt(Keys::nameEventRemoteConfigTimeShowInter,
                                                                        kDefaultCooldownSeconds);
    _mapStartShowInter = _getValueRemoteConfig->GetValueRemoteConfigTypeInt(
        Keys::nameEventRemoteConfigMapStartShowInter, kDefaultStartLevel);
    _scheduler->Run(WaitGetDataConfigInterInteraction(), lifetime());
}

void _AdsManager::InitSocial() {
    if (_social->IsInitialized()) {
        _social->ActivateApp();
        return;
    }
    const auto onComplete = [this] {
        // Completion does not imply success, so the state is tested again before activation.
        if (_social->IsInitialized()) _social->ActivateApp();
    };
    // Stops scaled game time while the social client covers the game, and restores it to 1
    // afterwards.
    _social->Initialize(onComplete, [this](bool isGameShown) { _time->timeScale = isGameShown ? 1.0f : 0.0f; });
}

void _AdsManager::ShowBanner() {
    _adsAdmob->ShowBanner();
}

void _AdsManager::HideBanner() {
    _adsAdmob->HideBanner();
}

void _AdsManager::LoadInter() {
    _adsAdmob->LoadInter();
    _adsFacebook->LoadInter();
    _adsFacebook2->LoadInter();
}

void _AdsManager::LoadVideo() {
    _adsAdmob->LoadVideo();
}

void _AdsManager::ShowInter(Action openInter, _TypePosShowInter index) {
    // With the default start level of 5, map 4 goes straight to the close action, while map 5 may
    // show an ad if online and outside the cooldown.
    const bool isAllowed =
        _application->IsOnline() && _dataPureGame->numMapCurrent() >= _mapStartShowInter && _isShowInter;
    // The sources are asked only if an ad is allowed, since asking can itself start a load.
    _IInterable* const source = isAllowed ? FindReadyInter() : nullptr;
    if (!source) {
        // The game goes on from the close action, so it runs even when no ad is shown.
        RunIfSet(_arrCloseInter[index]);
        return;
    }
    const auto open = [this, openInter = std::move(openInter)] {
        CountViewedAd();
        RunIfSet(openInter);
        _isShowingInter = true;
    };
    // Set before the show, because an adapter may run the close action inside that call. Set
    // afterwards, the mark would stay on and block each later ad.
    _isAdUnderWay = true;
    source->ShowInter(open, [this, index] { CloseInter(index); });
}

// Skips the start level and the cooldown, but not the test for an ad already under way. Its close
// still starts a cooldown for `ShowInter`.
void _AdsManager::ShowInterWithoutCondition(_TypePosShowInter index) {
    if (!_application->IsOnline()) return;
    _IInterable* const source = FindReadyInter();
    if (!source) {
        RunIfSet(_arrCloseInter[index]);
        return;
    }
    _isAdUnderWay = true;
    source->ShowInter([this] { CountViewedAd(); }, [this, index] { CloseInter(index); });
}

void _AdsManager::ShowVideoReward(Action openVideo, Action closeVideo, _TypeRewardedVideo index) {
    if (!_application->IsOnline()) {
        _popupController->SetActivePopup(_TypePopup::UI_NoConnection);
        return;
    }
    const Action reward = _arrRewardVideo[index];
    _IVideoable* const source = FindReadyVideo();
    if (!source) {
        RunIfSet(std::move(closeVideo));
        return;
    }
    // The adapter pointer is converted to `_IVideoable` for this comparison, so it matches
    // although the adapter has several base classes.
    const bool isFirstNetwork = source == _adsAdmob.get();
    const auto open = [this, isFirstNetwork, openVideo = std::move(openVideo)] {
        _isShowVideo = true;
        // Viewed videos are counted for the first network only, whereas interstitials are counted
        // whichever source shows them.
        if (isFirstNetwork) CountViewedAd();
        RunIfSet(openVideo);
    };
    _isAdUnderWay = true;
    // The bound action travels with the ad, so `CloseVideo` can reset the state before running it.
    source->ShowVideo(open, std::bind_front(&_AdsManager::CloseVideo, this, std::move(closeVideo)), reward);

    const auto position = static_cast<std::uint8_t>(index);
    // Logged once the show has been requested, without waiting for the video to open or to earn
    // its reward.
    _eventFirebase->LogEventPosUserWatchVideo(position);
    if (isFirstNetwork) _facebookAnalytics->LogEventPosUserWatchVideo(position);
}

// Asking the first network makes it load, so it is asked only when its turn comes.
_IInterable* _AdsManager::FindReadyInter() {
    // An adapter keeps one set of actions for both kinds of ad, so a second show would overwrite
    // those of the ad on screen.
    if (_isAdUnderWay) return nullptr;
    // The first placement set comes first, then the first network, and the second placement set is
    // the last resort.
    if (_adsFacebook->IsInter()) return _adsFacebook.get();
    if (_adsAdmob->IsInter()) return _adsAdmob.get();
    return _adsFacebook2->IsInter() ? _adsFacebook2.get() : nullptr;
}

_IVideoable* _AdsManager::FindReadyVideo() {
    // The same mark as for interstitials, so a video cannot start over one either.
    if (_isAdUnderWay) return nullptr;
    if (_adsFacebook->IsVideo()) return _adsFacebook.get();
    if (_adsAdmob->IsVideo()) return _adsAdmob.get();
    return _adsFacebook2->IsVideo() ? _adsFacebook2.get() : nullptr;
}

// Here and in `CloseVideo` the caller's action comes last, so that one that throws cannot leave the ad marked as shown.
void _AdsManager::CloseInter(_TypePosShowInter index) {
    _isAdUnderWay = false;
    _isShowingInter = false;
    // The cooldown is counted from the close and not from the opening, so the time spent watching
    // does not use it up.
    _scheduler->Run(WaitShowInter(), lifetime());
    RunIfSet(_arrCloseInter[index]);
}

void _AdsManager::CloseVideo(const Action& closeVideo) {
    _isAdUnderWay = false;
    _isShowVideo = false;
    // Idle time gathered before the video no longer counts once the player returns from it. Videos
    // start no interstitial cooldown.
    _countTimeConfig = 0;
    RunIfSet(closeVideo);
}

void _AdsManager::CountViewedAd() {
    _eventFirebase->LogEventUseViewAds();
    _dataGame->SetNumViewAdsPerDay(static_cast<std::uint8_t>(_dataGame->numViewAdsPerDay() + 1));
}

Routine _AdsManager::WaitShowInter() {
    _isShowInter = false;
    // With the default of 30, an ad closed at second 100 keeps `ShowInter` from showing another
    // until about second 130.
    co_await Seconds{static_cast<float>(_timeShowInter)};
    _isShowInter = true;
}

Routine _AdsManager::WaitGetDataConfigInterInteraction() {
    // Fetched only while absent, and kept afterwards so that each restart of the watcher can use
    // it again.
    if (!_dataConfigShowInterInteraction) {
        _dataConfigShowInterInteraction = _remoteConfigTValue->GetValueRemoteConfigTypeT();
    }
    co_await Seconds{kWatcherDelay};
    // Without a configuration the routine ends here and no idle watcher starts.
    if (!_dataConfigShowInterInteraction) {
        Log::Info("aaaaaaaaaaaaaaaaaaaaaaaa");
        co_return;
    }
    CheckTimeConfigNoInteraction();
}

void _AdsManager::CheckTimeConfigNoInteraction() {
    const _DataConfigShowInterInteraction& config = _dataConfigShowInterInteraction.value();
    // Needs the configuration to be present, which the routine above ensures before the first
    // call. Later calls come from the idle interstitial's close action, which can only follow a
    // started watcher.
    if (!config.bool_enable || !_dateInGame->IsShowInterInteraction(config.int_start_timer)) return;

    // The three streams share `_disposable`, so ending it stops counting, touch detection and the
    // idle check together.
    _streams->EveryFrames(kIdleCountFrames, _disposable, [this] { CountIdleSecond(); });
    _streams->EveryFrame(_disposable, [this] {
        // A press puts the count back to zero, so only an unbroken stretch without presses can
        // reach the limit.
        if (_input->pointerWentDown()) _countTimeConfig = 0;
    });
    _streams->EveryFrames(kIdleCheckFrames, _disposable, [this] { ShowInterWhenIdle(); });
}

void _AdsManager::CountIdleSecond() {
    if (isWatcherPaused()) return;
    ++_countTimeConfig;
    Log::Info(fmt::format_int{_countTimeConfig}.c_str());
}

void _AdsManager::ShowInterWhenIdle() {
    // The comparison is strict: with an inactive time of 20, a count of 20 still waits and 21
    // shows the ad.
    if (isWatcherPaused() || _countTimeConfig <= _dataConfigShowInterInteraction->int_inactive_time) return;
    _countTimeConfig = 0;
    // Ended before the ad is requested, because the close action starts new streams and may run at
    // once if no ad is ready. Ending afterwards would stop those new streams too.
    _disposable.End();
    ShowInterWithoutCondition(_indexCloseInterNoInteraction);
}

void _AdsManager::CloseInterNoInteraction() {
    // Starts the watcher again for the next idle stretch, with the start condition tested anew.
    CheckTimeConfigNoInteraction();
    _popupController->CheckConditionShowPopupAskShowHint(_dataPureGame->numMapCurrent());
}

}  // namespace inkpaw
