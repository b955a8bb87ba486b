#pragma once

#include <array>

namespace inkpaw {

/// Splits a level index into its group and its entry, the way the catalogs list their files.
class _INumMapConvertable {
public:
    virtual ~_INumMapConvertable() = default;

    /// Gives {group, entry, 0} for groups of `index` files. The next call overwrites the result.
    virtual const std::array<int, 3>& ConvertNumMapToArray(int num, int index) = 0;
};

class _ConvertToNumber final : public _INumMapConvertable {
public:
    const std::array<int, 3>& ConvertNumMapToArray(int num, int index) override;

private:
    std::array<int, 3> _num{};
};

}  // namespace inkpaw
