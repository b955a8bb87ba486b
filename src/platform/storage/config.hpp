#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/math.hpp"

namespace inkpaw {

/// A read-only value in a JSON file of settings. Whatever is missing or of the wrong type throws `std::runtime_error`
/// with one line that names the file and the key. A file that nests too deeply, or holds a number that a float cannot
/// hold, is refused when it is loaded.
class Config {
public:
    /// A settings file may be this large: far more than the designer's numbers take.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    static Config Load(const std::filesystem::path& file);

    Config operator[](std::string_view key) const;
    std::vector<Config> Items() const;
    std::vector<Config> Items(std::size_t most) const;

    bool AsBool() const;
    int AsInt() const;
    int AsInt(int least) const;
    int AsInt(int least, int most) const;
    float AsFloat() const;
    std::string AsString() const;
    Vector2 AsVector2() const;
    Vector3 AsVector3() const;

private:
    Config(std::shared_ptr<const nlohmann::json> value, std::string where);
    Config Child(const nlohmann::json& value, const std::string& step) const;
    void RequireNumbersHeld() const;
    void Require(bool condition, std::string_view expected) const;

    std::shared_ptr<const nlohmann::json> _value;
    std::string _where;
};

}  // namespace inkpaw
