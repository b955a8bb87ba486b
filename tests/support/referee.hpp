#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/game.hpp"

namespace inkpaw {

/// How often each thing happened, by name: "first win", "popup UI_Pause", "video at UI_Shop".
using Tally = std::map<std::string, int>;

/// Watches a game frame by frame, and works out from what a player could see what they are owed. It shares no logic
/// with the game, and knows the local stand-ins' ads. A broken rule throws `std::runtime_error`.
class Referee {
public:
    /// Starts on a game's first launch of the day.
    Referee(Game& game, Tally& tally);

    /// To be called after every frame, those of a restart included.
    void Watch();
    /// A write has failed in this frame: what it carried was never saved, and is not owed.
    void ExcuseFailedWrite() { _isExcused = true; }
    /// Shapes that have become solid since the curtain last came in.
    int shapesInAttempt() const { return _shapesInAttempt; }

private:
    struct View {
        int coins = 0;
        int maxLevel = 0;
        int level = 0;
        int shapes = 0;
        _StatePlayGame play{};
        bool isCurtainRunning = false;
        std::vector<std::string> popups;
        std::string ad;
        /// The `_TypeElementSkin` of every item, in shop order.
        std::vector<std::uint8_t> skins;
        std::vector<int> unlockedLevels;
    };

    /// A video that was watched to its end, and whose reward has not been seen yet.
    struct Video {
        /// The popup that offered it, or "HUD".
        std::string place;
        int framesLeft = 0;
    };

    View Look() const;
    void WatchLaunch(const View& now);
    void WatchAds(const View& now);
    void WatchHints(const View& now);
    void WatchAttempt(const View& now);
    void WatchPopups(const View& now);
    void WatchUnlocks(const View& now);
    void WatchCoins(const View& now);

    /// Each gives the coins that this frame owes the player for one reason.
    int FirstWinPay(const View& now);
    int VideoPay(int unexplained);
    int WelcomePay(const View& now);
    int PurchaseCost(const View& now);

    bool Redeem(std::string_view place);

    Game& _game;
    Tally& _tally;
    std::vector<int> _prices;
    View _before;

    std::chrono::local_days _launchDay;
    int _launchesToday = 1;
    bool _isWelcomeDue = false;

    int _videoFrames = 0;
    std::string _videoPlace;
    std::optional<Video> _video;
    std::set<int> _levelsWithBonus;

    int _shapesInAttempt = 0;
    bool _isWonInAttempt = false;
    bool _hasBoughtHint = false;
    /// The level whose win has not had its popup yet.
    std::optional<int> _wonLevel;
    /// A write failed after that win, which may have been its pay.
    bool _isWinUnsaved = false;
    bool _isExcused = false;
};

}  // namespace inkpaw
