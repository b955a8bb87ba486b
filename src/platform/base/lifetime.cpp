/*
 * Builds scopes out of lifetime tokens, using empty tokens as free slots.
 */
#include "platform/base/lifetime.hpp"

#include <algorithm>
#include <stdexcept>

namespace inkpaw {

Scope Scope::Ended() {
    // The temporary lifetime dies within this statement and moves its counter on to 1, while the
    // token still holds 0.
    static const Scope kEnded{Lifetime{}};
    return kEnded;
}

Scope Scope::Joined(const Scope& other) const {
    Scope joined = *this;
    for (const Lifetime::Token& token : other._tokens) {
        if (!token._current) continue;
        auto* const free = std::ranges::find_if(joined._tokens, [](const auto& held) { return !held._current; });
        if (free == joined._tokens.end()) throw std::length_error("a scope joins at most three lifetimes");
        *free = token;
    }
    return joined;
}

}  // namespace inkpaw
