/*
 * Gives the names under which both analytics classes report where a video was asked for, so
 * renaming one changes the reported value.
 */
#include "services/type_rewarded_video.hpp"

namespace inkpaw {

std::string ToString(_TypeRewardedVideo type) {
    switch (type) {
        case _TypeRewardedVideo::PopupWin: return "PopupWin";
        case _TypeRewardedVideo::Hint: return "Hint";
        case _TypeRewardedVideo::VideoShop: return "VideoShop";
        case _TypeRewardedVideo::VideoNotEnoughCoin: return "VideoNotEnoughCoin";
        case _TypeRewardedVideo::VideoWelcomeBack: return "VideoWelcomeBack";
        case _TypeRewardedVideo::VideoSelectMap: return "VideoSelectMap";
        case _TypeRewardedVideo::AskShowHint: return "AskShowHint";
    }
    // Reached only by a value outside the enumeration: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace inkpaw
