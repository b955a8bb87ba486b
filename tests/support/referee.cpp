/*
 * Keeps a second set of books on a running game and throws as soon as the two disagree. Once a
 * frame, Watch takes a View of the visible state and passes it through the checks, which compare
 * it with the previous View before it takes that one's place. A video watched to its end is held
 * in `_video` until Redeem uses it up for one reward. WatchCoins settles last, since it needs the
 * win that WatchAttempt records and the video that WatchAds records in the same frame.
 */
#include "support/referee.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "data/data_game.hpp"
#include "data/data_select_map_by_video.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {
namespace {

constexpr int kFirstWinCoins = 50;
constexpr int kVideoCoins = 200;
constexpr int kWelcomeCoins = 40;
constexpr int kWelcomeLaunch = 2;
constexpr int kVideoFrames = 3 * kFramesPerSecond;
/// From a video's close to the last moment at which its reward may show.
constexpr int kRewardFrames = kFramesPerSecond / 2;
constexpr auto kForSale = static_cast<std::uint8_t>(_TypeElementSkin::Sell);

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

template <class Range, class Value>
bool Holds(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

std::chrono::local_days Today(const Game& game) {
    return std::chrono::floor<std::chrono::days>(game.application().now);
}

}  // namespace

Referee::Referee(Game& game, Tally& tally) : _game(game), _tally(tally), _before(Look()), _launchDay(Today(game)) {
    const Config shop = game.scene().assets().settings()["shop"];
    // Must follow the order in which Look joins the skin lists, because PurchaseCost looks up a
    // price by the skin's index.
    for (const char* category : {"hats", "clothes", "themes", "traces"}) {
        for (const Config& item : shop[category].Items()) _prices.push_back(item["numPriceSkin"].AsInt());
    }
}

Referee::View Referee::Look() const {
    View view{.coins = _game.Coins(),
              .maxLevel = _game.MaxLevel(),
              .level = _game.Level(),
              .shapes = _game.Shapes(),
              .play = _game.PlayState(),
              .isCurtainRunning = IsCurtainRunning(_game),
              .popups = _game.Popups(),
              .ad = _game.Ad(),
              .skins = {},
              .unlockedLevels = _game.Get<_DataSelectMapByVideo>().listMapOpenByVideo};
    const _DataSkinTypeBuy owned = _game.Get<_DataGame>().dataSkinCat();
    for (const auto* list : {&owned.dataBuyHats, &owned.dataBuyClothes, &owned.dataBuyThemes, &owned.dataBuyTraces}) {
        const auto worn = std::ranges::count(OrEmpty(*list), static_cast<std::uint8_t>(_TypeElementSkin::Used));
        Require(worn == 1, "{} skins of one kind are worn", worn);
        view.skins.insert(view.skins.end(), (*list)->begin(), (*list)->end());
    }
    return view;
}

void Referee::Watch() {
    View now = Look();
    // A launch has to clear the old screen state out of `_before` first, or the checks below would
    // compare the new screen with it.
    if (_game.Frame() == 1) WatchLaunch(now);
    WatchAds(now);
    WatchHints(now);
    WatchAttempt(now);
    WatchPopups(now);
    WatchUnlocks(now);
    WatchCoins(now);
    _before = std::move(now);
    _isExcused = false;
}

// What was on screen is gone; coins, progress and skins are compared across the restart like across any frame.
void Referee::WatchLaunch(const View& now) {
    ++_tally["restart"];
    // The exchange returns the former day, and the comparison then sees the new one. A second
    // launch on one day thus goes from 1 to 2 and is due a welcome, while the first launch of
    // another day starts again at 1.
    _launchesToday = std::exchange(_launchDay, Today(_game)) == _launchDay ? _launchesToday + 1 : 1;
    _isWelcomeDue = _launchesToday == kWelcomeLaunch;
    Require(Holds(now.popups, "UI_WelcomBack") == _isWelcomeDue, "wrong welcome on launch {}", _launchesToday);
    _before.popups.clear();
    _before.isCurtainRunning = false;
    _video.reset();
    _wonLevel.reset();
    _shapesInAttempt = 0;
    _hasBoughtHint = false;
}

void Referee::WatchAds(const View& now) {
    if (!now.ad.empty() && now.ad != _before.ad) {
        ++_tally[now.ad];
        _videoFrames = 0;
        _videoPlace = _before.popups.empty() ? "HUD" : _before.popups.back();
    } else if (_before.ad == "video" && ++_videoFrames == kVideoFrames) {
        // The frame of the click that closes a video is not one of the video's; that of the back key is.
        if (now.ad == "video" || _game.Get<Input>().raw().isBackPressed) _video = Video{_videoPlace, kRewardFrames};
    }
    // Counts down only while no ad is showing. With n frames to go, n - 1 may pass; the nth throws
    // before a later check could redeem the video in it.
    if (_video && now.ad.empty())
        Require(--_video->framesLeft > 0, "a finished video at {} paid nothing", _video->place);
}

// A bought hint begins an attempt of its own, and is of no use to a level that has been won meanwhile.
void Referee::WatchHints(const View& now) {
    const bool hasCurtainCome = now.isCurtainRunning && !_before.isCurtainRunning;
    // Evaluated afresh at these moments, so a hint bought earlier lapses unless another video for
    // one is pending.
    if (hasCurtainCome || now.play == _StatePlayGame::Win) _hasBoughtHint = Redeem("HUD") || Redeem("UI_AskShowHint");
    if (now.play != _StatePlayGame::ShowHint || now.play == _before.play) return;
    Require(HasFreeHint(now.level) || _hasBoughtHint, "level {} shows a hint that nobody paid for", now.level);
    ++_tally[HasFreeHint(now.level) ? "free hint" : "bought hint"];
}

// Uses up the pending video if it was offered at `place`. Emptying `_video` here is what stops one
// video from paying twice.
bool Referee::Redeem(std::string_view place) {
    if (!_video || _video->place != place) return false;
    ++_tally["video at " + std::exchange(_video, {})->place];
    return true;
}

// Every attempt begins behind the curtain, and nothing can be drawn while that runs.
void Referee::WatchAttempt(const View& now) {
    if (now.isCurtainRunning) {
        _shapesInAttempt = 0;
        _isWonInAttempt = false;
        _wonLevel.reset();
    } else if (now.shapes > _before.shapes) {
        ++_shapesInAttempt;
        ++_tally["shape"];
    }
    if (_before.isCurtainRunning && !now.isCurtainRunning) {
        Require(now.shapes == 0, "a shape outlived its attempt");
        Require(now.popups.empty() || now.popups.front() == "UI_QuitGame", "a popup outlived its attempt");
        Require(now.level <= now.maxLevel || Holds(now.unlockedLevels, now.level), "level {} is locked", now.level);
    }
    if (now.play != _StatePlayGame::Win || now.play == _before.play) return;
    Require(_shapesInAttempt > 0, "level {} was won unplayed", now.level);
    Require(!std::exchange(_isWonInAttempt, true), "level {} was won twice in one attempt", now.level);
    _wonLevel = now.level;
    _isWinUnsaved = false;
    ++_tally["win"];
}

void Referee::WatchPopups(const View& now) {
    for (const std::string& popup : now.popups) {
        Require(std::ranges::count(now.popups, popup) == 1, "{} is open twice", popup);
        if (!Holds(_before.popups, popup)) ++_tally["popup " + popup];
    }
    Require(!now.popups.empty() || _game.Get<Time>().timeScale == 1.0f, "time stands still without a popup");
}

void Referee::WatchUnlocks(const View& now) {
    if (now.unlockedLevels == _before.unlockedLevels) return;
    Require(now.unlockedLevels.size() == _before.unlockedLevels.size() + 1 && Redeem("UI_SelectLevel"),
            "the unlocked levels changed without a video");
}

void Referee::WatchCoins(const View& now) {
    const int gain = now.coins - _before.coins;
    // VideoPay is given what the other reasons leave open. If a skin for 100 is bought in the
    // frame in which a shop video pays, the gain is 100 and -100 is owed so far, so 200 remain and
    // match a video.
    int owed = FirstWinPay(now) + WelcomePay(now) - PurchaseCost(now);
    owed += VideoPay(gain - owed);
    // With a failed write and no gain, the debt is dropped, but then progress and skins must not
    // have moved either: the write counts as a whole or not at all.
    if (_isExcused && gain == 0) {
        Require(now.maxLevel == _before.maxLevel && now.skins == _before.skins,
                "a failed write kept some of its changes");
        // Its reward, if it was one, is lost with it.
        _video.reset();
        return;
    }
    Require(gain == owed, "the coins changed by {} where {} were owed", gain, owed);
}

// A first win is paid once the win is reported, which on a cat's level is at the end of its walk, and before its popup
// opens: the game may end in between.
int Referee::FirstWinPay(const View& now) {
    // With level 7 as the highest, winning it must raise that to 8; winning level 3 again raises
    // and pays nothing.
    const bool isFirstWin = _wonLevel == now.level && now.level == _before.maxLevel && now.maxLevel == now.level + 1;
    const bool isUnsaved = _isExcused && now.maxLevel == _before.maxLevel;
    if (_wonLevel && isUnsaved) _isWinUnsaved = true;
    if (Holds(now.popups, "UI_Win") && !Holds(_before.popups, "UI_Win")) {
        Require(std::exchange(_wonLevel, {}) == now.level, "the win popup opened without a win");
        // After a paid first win the highest level is already past this one, so equality means
        // that the pay is missing, which only a failed write explains.
        Require(now.level != now.maxLevel || _isWinUnsaved, "the win popup of level {} opened unpaid", now.level);
    }
    Require(now.maxLevel == _before.maxLevel + (isFirstWin ? 1 : 0) || isUnsaved,
            "the highest level went from {} to {}", _before.maxLevel, now.maxLevel);
    if (!isFirstWin) return 0;
    ++_tally["first win"];
    return kFirstWinCoins;
}

// Matches the coins that nothing else explains with a pending video. A welcome already paid at 40
// leaves 200 - 40 = 160 to come; amounts other than 160 and 200 are no video's and give 0.
int Referee::VideoPay(int unexplained) {
    // The back key can close the welcome in the frame in which its video starts, which then makes up the difference.
    if (unexplained == kVideoCoins - kWelcomeCoins && !_isWelcomeDue && Redeem("UI_WelcomBack")) return unexplained;
    if (unexplained != kVideoCoins) return 0;
    if (Redeem("UI_Win")) {
        Require(_levelsWithBonus.insert(_before.level).second, "level {} paid its bonus twice", _before.level);
        return kVideoCoins;
    }
    return Redeem("UI_Shop") || Redeem("UI_NotEnoughCoin") ? kVideoCoins : 0;
}

int Referee::WelcomePay(const View& now) {
    // Paid when the popup closes, not when it opens. A restart empties `_before.popups`, so a
    // welcome cut short by one is not owed.
    if (!Holds(_before.popups, "UI_WelcomBack") || Holds(now.popups, "UI_WelcomBack")) return 0;
    Require(std::exchange(_isWelcomeDue, false), "the player was welcomed back twice");
    ++_tally["welcome gift"];
    return Redeem("UI_WelcomBack") ? kVideoCoins : kWelcomeCoins;
}

int Referee::PurchaseCost(const View& now) {
    int cost = 0;
    for (std::size_t i = 0; i < now.skins.size(); ++i) {
        if (now.skins[i] == _before.skins.at(i)) continue;
        Require(now.skins[i] != kForSale, "skin {} was taken back", i);
        // Changes between owned and worn cost nothing; only leaving the for-sale state does.
        if (_before.skins[i] != kForSale) continue;
        cost += _prices.at(i);
        ++_tally["purchase"];
    }
    return cost;
}

}  // namespace inkpaw
