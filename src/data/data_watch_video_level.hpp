#pragma once

#include <vector>

namespace inkpaw {

/// Whether the win video of the level just won has already been taken.
class _DataWatchVideoLevel {
public:
    /// True hides the win popup's video button.
    bool isShowButtonVideoWin() const { return _isShowButtonVideoWin; }

    void SetDataWatchVideo(const std::vector<bool>& listData, int numMapCurrent) {
        const auto index = static_cast<std::size_t>(numMapCurrent);
        _isShowButtonVideoWin = index < listData.size() && listData[index];
    }

private:
    bool _isShowButtonVideoWin = false;
};

}  // namespace inkpaw
