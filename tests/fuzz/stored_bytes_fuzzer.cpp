#include "stored_bytes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    inkpaw::fuzz::ReadStoredBytes({data, size});
    return 0;
}
