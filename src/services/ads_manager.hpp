#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/convert_byte_to_enum.hpp"
#include "platform/base/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"
#include "services/id_ads.hpp"
#include "services/remote_config.hpp"
#include "services/type_rewarded_video.hpp"

namespace inkpaw {

class Application;
class FirstAdNetwork;
class FrameStreams;
class Input;
class MainThreadQueue;
class Scheduler;
class SecondAdNetwork;
class SocialClient;
class Time;
class _AdsAdmob;
class _AdsFacebook;
class _DataGame;
class _DataPureGame;
class _DateInGame;
class _EventFirebase;
class _FacebookAnalytics;
class _IInterable;
class _IVideoable;
class _PopupController;

/// Where an interstitial was asked for; also the index of the ad manager's close slot.
enum class _TypePosShowInter : std::uint8_t { PopupWin = 0, Replay = 1, GotoHome = 2, NoInteraction = 3 };

constexpr std::uint8_t EnumLength(_TypePosShowInter) {
    return static_cast<std::uint8_t>(_TypePosShowInter::NoInteraction) + 1;
}

/// One action for each value of an enumeration, empty until its owner stores it.
template <class Enum>
class ActionSlots {
public:
    explicit ActionSlots(std::size_t count) : _slots(count) {}

    /// Throws `std::out_of_range`.
    Action& operator[](Enum index) { return _slots.at(static_cast<std::size_t>(index)); }

private:
    std::vector<Action> _slots;
};

/// The game's one door to ads. It decides whether an ad may show and from which network, shows one full-screen ad at a
/// time, and shows an interstitial of its own to a player who has stopped touching the screen.
class _AdsManager : public Component {
public:
    static _AdsManager& Build(GameObject& object);

    _AdsManager(bool isTestAds, _IDAds idAdmob, _IDAds idFacebook, _IDAds idFacebook2);
    ~_AdsManager() override;

    /// What happens when an interstitial closes, or at once when none is shown.
    ActionSlots<_TypePosShowInter>& arrCloseInter() { return _arrCloseInter; }
    /// What a finished video pays.
    ActionSlots<_TypeRewardedVideo>& arrRewardVideo() { return _arrRewardVideo; }

    void ShowBanner();
    void HideBanner();
    void LoadInter();
    void LoadVideo();

    /// Shows one only online, from the start level on and after the cooldown. `openInter` may be empty.
    void ShowInter(Action openInter, _TypePosShowInter index);
    /// Offline, opens the no-connection popup and runs nothing. With no video ready, runs `closeVideo` at once.
    /// Both actions may be empty.
    void ShowVideoReward(Action openVideo, Action closeVideo, _TypeRewardedVideo index);

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void InitSocial();

    void ShowInterWithoutCondition(_TypePosShowInter index);
    _IInterable* FindReadyInter();
    _IVideoable* FindReadyVideo();
    void CloseInter(_TypePosShowInter index);
    void CloseVideo(const Action& closeVideo);
    void CountViewedAd();
    Routine WaitShowInter();

    Routine WaitGetDataConfigInterInteraction();
    void CheckTimeConfigNoInteraction();
    void CountIdleSecond();
    void ShowInterWhenIdle();
    void CloseInterNoInteraction();
    bool isWatcherPaused() const { return _isShowVideo || _isShowingInter; }

    /// Seconds between interstitials.
    int _timeShowInter = 0;
    int _mapStartShowInter = 0;
    /// The cooldown is over.
    bool _isShowInter = false;
    bool _isShowingInter = false;
    /// Seconds since the last touch.
    int _countTimeConfig = 0;
    _TypePosShowInter _indexCloseInterNoInteraction = _TypePosShowInter::NoInteraction;
    bool _isShowVideo = false;
    /// From the request of any full-screen ad to its close. The two flags above wait for the ad to open.
    bool _isAdUnderWay = false;
    Lifetime _disposable;

    std::unique_ptr<_AdsAdmob> _adsAdmob;
    std::unique_ptr<_AdsFacebook> _adsFacebook;
    std::unique_ptr<_AdsFacebook> _adsFacebook2;
    _ConvertByteToEnum<_TypePosShowInter> _convertInter;
    _ConvertByteToEnum<_TypeRewardedVideo> _convertVideo;
    ActionSlots<_TypePosShowInter> _arrCloseInter{_convertInter.GetLenghtEnum()};
    ActionSlots<_TypeRewardedVideo> _arrRewardVideo{_convertVideo.GetLenghtEnum()};
    std::optional<_DataConfigShowInterInteraction> _dataConfigShowInterInteraction;

    bool _isTestAds;
    _IDAds _idAdmob;
    _IDAds _idFacebook;
    _IDAds _idFacebook2;

    _DataGame* _dataGame = nullptr;
    _PopupController* _popupController = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _FacebookAnalytics* _facebookAnalytics = nullptr;
    _DateInGame* _dateInGame = nullptr;
    _IRemoteConfigGetValueable* _getValueRemoteConfig = nullptr;
    _IRemoteConfigTValueable<_DataConfigShowInterInteraction>* _remoteConfigTValue = nullptr;

    FirstAdNetwork* _firstNetwork = nullptr;
    SecondAdNetwork* _secondNetwork = nullptr;
    SocialClient* _social = nullptr;
    Application* _application = nullptr;
    FrameStreams* _streams = nullptr;
    Input* _input = nullptr;
    MainThreadQueue* _mainThread = nullptr;
    Scheduler* _scheduler = nullptr;
    Time* _time = nullptr;
};

}  // namespace inkpaw
