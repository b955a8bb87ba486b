/*
 * Divides with remainder: `num` 23 and `index` 10 give {2, 3, 0}; a negative `num` throws.
 */
#include "core/convert_to_number.hpp"

#include <stdexcept>

namespace inkpaw {

const std::array<int, 3>& _ConvertToNumber::ConvertNumMapToArray(int num, int index) {
    if (num < 0) throw std::runtime_error("num file map must LARGER 0");
    _num[0] = num / index;
    _num[1] = num % index;
    return _num;
}

}  // namespace inkpaw
