/*
 * Runs each input through ReadStoredBytes, then as a save container past WithoutCheck, and lets
 * failures other than DecodeError escape.
 */
#include "platform/storage/store_check.hpp"
#include "stored_bytes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const inkpaw::ByteView bytes{data, size};
    inkpaw::fuzz::ReadStoredBytes(bytes);
    // The player's store, behind its check.
    inkpaw::fuzz::Accepts([&] { inkpaw::fuzz::ReadAndRewriteContainer(inkpaw::WithoutCheck(bytes)); });
    return 0;
}
