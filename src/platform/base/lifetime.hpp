#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace inkpaw {

class Scope;

/// A stretch of time that delayed work can be tied to: routines, streams and tweens stop when it ends.
/// It serves as a subscription group too. Destroying it ends it.
class Lifetime {
public:
    /// Tells whether the stretch in which it was taken is still going on. An empty token never ends.
    class Token {
    public:
        Token() = default;
        bool alive() const { return !_current || *_current == _generation; }

    private:
        friend class Lifetime;
        friend class Scope;
        explicit Token(std::shared_ptr<const std::uint64_t> current)
            : _current(std::move(current)), _generation(*_current) {}

        std::shared_ptr<const std::uint64_t> _current;
        std::uint64_t _generation = 0;
    };

    Lifetime() = default;
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends the current stretch and begins the next. Safe from inside the work that it stops.
    void End() { ++*_generation; }
    Token token() const { return Token{_generation}; }

private:
    std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
};

/// When a piece of delayed work may act: while each of a few lifetimes lasts (`attempt & use`). Empty means always.
class Scope {
public:
    Scope() = default;
    Scope(const Lifetime& lifetime) : _tokens{lifetime.token()} {}  // NOLINT(google-explicit-constructor)

    /// A scope in which nothing runs.
    static Scope Ended();

    bool alive() const { return _tokens[0].alive() && _tokens[1].alive() && _tokens[2].alive(); }
    /// Joins up to three lifetimes.
    Scope Joined(const Scope& other) const;

private:
    std::array<Lifetime::Token, 3> _tokens;
};

inline Scope operator&(const Scope& a, const Scope& b) {
    return a.Joined(b);
}

}  // namespace inkpaw
