#pragma once

#include <vector>

namespace inkpaw {

/// The indexes of the levels that a rewarded video opened, and of those among them that were won, as last saved.
struct _DataSelectMapByVideo {
    std::vector<int> listMapOpenByVideo;
    std::vector<int> listMapWinByOpenVideo;
};

}  // namespace inkpaw
