#pragma once

#include <exception>
#include <string>

namespace inkpaw {

/// Stops an exception that escapes a callback from ending the game: it is printed on standard error and counted.
class Faults {
public:
    /// Returns whether `call` ran to its end.
    template <class Call>
    bool Guard(Call&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& error) {
            Report(error);
            return false;
        }
    }

    int count() const { return _count; }
    /// The text of the latest fault.
    const std::string& last() const { return _last; }

private:
    void Report(const std::exception& error);

    int _count = 0;
    std::string _last;
};

}  // namespace inkpaw
