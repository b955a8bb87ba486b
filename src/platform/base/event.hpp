#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace inkpaw {

using Action = std::function<void()>;

/// Runs a copy, so that the action may replace or destroy the original.
inline void RunIfSet(Action action) {  // NOLINT(performance-unnecessary-value-param)
    if (action) action();
}

/// A list of handlers that are called together. Those subscribed at the moment of the call are each told once,
/// whatever they add or remove meanwhile.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { Add(nullptr, std::move(handler)); }
    /// `owner` names the handler for `Remove`.
    void Add(const void* owner, Handler handler) { _entries.push_back({owner, std::move(handler)}); }
    void Remove(const void* owner) {
        std::erase_if(_entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() { _entries.clear(); }
    std::size_t size() const { return _entries.size(); }

    void operator()(Args... args) const {
        const std::vector<Entry> subscribed = _entries;
        for (const Entry& entry : subscribed) entry.handler(args...);
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };

    std::vector<Entry> _entries;
};

}  // namespace inkpaw
