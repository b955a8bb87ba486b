/*
 * Sets the shared serializer options on first use, with a limit on nesting depth and LZ4 framing
 * turned on; later calls change nothing.
 */
#include "data/setup_message_pack_aot.hpp"

#include "platform/storage/message_pack_reader.hpp"

namespace inkpaw {

void _SetupMessagePackAOT::InitializeResolver() {
    if (_isInitResolver) return;
    _isInitResolver = true;
    _options = {.maxDepth = MessagePackReader::kUntrustedMaxDepth, .useLz4BlockArray = true};
}

const SerializerOptions& _SetupMessagePackAOT::options() {
    InitializeResolver();
    return _options;
}

}  // namespace inkpaw
