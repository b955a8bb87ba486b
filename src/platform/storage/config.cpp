/*
 * Turns a JSON settings file into typed values, with errors that point at the offending entry.
 * Load parses the text once and vets every number before handing anything out. Indexing and Items
 * then give further Config objects that share the one tree, each with a longer path text. The
 * typed readers test before they convert, and refusals after parsing go through Require.
 */
#include "platform/storage/config.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/storage/files.hpp"
#include "platform/storage/json_text.hpp"

namespace inkpaw {

Config::Config(std::shared_ptr<const nlohmann::json> value, std::string where)
    : _value(std::move(value)), _where(std::move(where)) {}

Config Config::Load(const std::filesystem::path& file) {
    // Read outside the try block: its errors name the file already and, being runtime errors,
    // would get the name a second time below.
    const Bytes text = ReadFile(file, kMaxBytes);
    std::shared_ptr<const nlohmann::json> value;
    try {
        value = std::make_shared<const nlohmann::json>(ParseJson(text));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{} is not valid JSON: {}", file.string(), error.what()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    const Config settings{std::move(value), file.string() + ": "};
    settings.RequireNumbersHeld();
    return settings;
}

Config Config::operator[](std::string_view key) const {
    const std::string name{key};
    // `contains` is false for anything but an object, so a wrong type and a missing key give the
    // same message.
    Require(_value->contains(name), fmt::format("an object with \"{}\"", key));
    return Child(_value->at(name), name);
}

std::vector<Config> Config::Items() const {
    Require(_value->is_array(), "a list");
    std::vector<Config> items;
    // The size before the push is the index, so the first entry's path ends in "/0".
    for (const nlohmann::json& item : *_value) items.push_back(Child(item, std::to_string(items.size())));
    return items;
}

std::vector<Config> Config::Items(std::size_t most) const {
    Require(_value->is_array() && _value->size() <= most, fmt::format("a list of at most {}", most));
    return Items();
}

bool Config::AsBool() const {
    Require(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int Config::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // Compared as 64 bits before narrowing, so 3000000000 is refused, not wrapped. 2.0 is refused
    // too, as the parser stores it as a float.
    Require(_value->is_number_integer() && _value->get<std::int64_t>() >= Limits::min() &&
                _value->get<std::int64_t>() <= Limits::max(),
            "a whole number");
    return _value->get<int>();
}

int Config::AsInt(int least) const {
    // Checked here first so that the message names the bound; AsInt then applies the upper limit
    // of int.
    Require(_value->is_number_integer() && _value->get<std::int64_t>() >= least,
            fmt::format("a whole number of at least {}", least));
    return AsInt();
}

int Config::AsInt(int least, int most) const {
    Require(_value->is_number_integer() && _value->get<std::int64_t>() >= least && _value->get<std::int64_t>() <= most,
            fmt::format("a whole number from {} to {}", least, most));
    return AsInt();
}

float Config::AsFloat() const {
    Require(_value->is_number(), "a number");
    return _value->get<float>();
}

std::string Config::AsString() const {
    Require(_value->is_string(), "a text");
    return _value->get<std::string>();
}

Vector2 Config::AsVector2() const {
    const std::vector<Config> items = Items();
    Require(items.size() == 2, "two numbers");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Vector3 Config::AsVector3() const {
    const std::vector<Config> items = Items();
    Require(items.size() == 3, "three numbers");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

// A number beyond what a float holds would be read as infinity. Every one is checked, read at the start or not.
void Config::RequireNumbersHeld() const {
    if (_value->is_number()) {
        // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is refused.
        const double number = _value->get<double>();
        Require(std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max(),
                "a number that a float holds");
    } else if (_value->is_object()) {
        for (const auto& [key, item] : _value->items()) Child(item, key).RequireNumbersHeld();
    } else if (_value->is_array()) {
        for (const Config& item : Items()) item.RequireNumbersHeld();
    }
}

Config Config::Child(const nlohmann::json& value, const std::string& step) const {
    // The pointer shares ownership of the whole tree but points at one entry, so the entry is not
    // copied and a child stays valid after its parent is gone. `value` must belong to that tree.
    return {{_value, &value}, _where + "/" + step};
}

void Config::Require(bool condition, std::string_view expected) const {
    if (condition) return;
    // The file itself has no key after its name.
    std::string_view where = _where;
    if (where.ends_with(": ")) where.remove_suffix(2);
    throw std::runtime_error(fmt::format("{} must be {}", where, expected));
}

}  // namespace inkpaw
