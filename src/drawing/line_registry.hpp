#pragma once

#include <algorithm>
#include <vector>

namespace inkpaw {

class _LineFacade;

/// The lines that are out of the pool, oldest first.
class _LineRegistry {
public:
    const std::vector<_LineFacade*>& lines() const { return _lines; }

    void Add(_LineFacade& line) { _lines.push_back(&line); }
    void Remove(_LineFacade& line) { std::erase(_lines, &line); }
    bool IsOlder(const _LineFacade& line, const _LineFacade& other) const {
        return std::ranges::find(_lines, &line) < std::ranges::find(_lines, &other);
    }

private:
    std::vector<_LineFacade*> _lines;
};

}  // namespace inkpaw
