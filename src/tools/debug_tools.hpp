#pragma once

#include <map>
#include <string>

#include "data/formatter.hpp"
#include "platform/scene/component.hpp"

// Small aids for the editor, which take no part in making a level.

namespace inkpaw {

/// The three values of the inactivity interstitial's remote config, each as a dictionary.
struct AA {
    std::map<std::string, bool> bool_enable;
    std::map<std::string, int> int_start_timer;
    std::map<std::string, int> int_inactive_time;

    bool operator==(const AA&) const = default;
};

template <>
struct GeneratedResolver<AA> : RecordFormatter<AA, &AA::bool_enable, &AA::int_start_timer, &AA::int_inactive_time> {};

class Test : public Component {
public:
    /// Rebuilds every ground shape, and logs its name.
    void AAAAAA();
};

class Test2 : public Component {
public:
    std::string _value;

    /// Sends an `AA` through the serializer and back, and logs its bytes.
    void OnStart() override;
};

}  // namespace inkpaw
