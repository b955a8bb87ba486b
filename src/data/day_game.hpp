#pragma once

#include <array>
#include <chrono>

namespace inkpaw {

/// Splits the local date into day of the month, month and year.
class _DayGame {
public:
    /// Writes the three into `arrDate`, in that order.
    _DayGame(std::array<int, 3>& arrDate, std::chrono::local_seconds now) {
        const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
        _dayCurrent = static_cast<int>(static_cast<unsigned>(today.day()));
        _monthCurrent = static_cast<int>(static_cast<unsigned>(today.month()));
        _yearCurrent = static_cast<int>(today.year());
        arrDate = {_dayCurrent, _monthCurrent, _yearCurrent};
    }

private:
    int _dayCurrent;
    int _monthCurrent;
    int _yearCurrent;
};

}  // namespace inkpaw
