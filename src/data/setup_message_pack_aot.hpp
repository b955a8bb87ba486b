#pragma once

namespace inkpaw {

/// How every record is written and read.
struct SerializerOptions {
    int maxDepth = 0;
    bool useLz4BlockArray = false;
};

/// Fixes the serializer's options, once. The codecs need no registering: `GeneratedResolver` finds them by type.
class _SetupMessagePackAOT {
public:
    static void InitializeResolver();
    /// Runs the set-up if nobody has, so that no record is ever written under other options.
    static const SerializerOptions& options();

private:
    static inline bool _isInitResolver = false;
    static inline SerializerOptions _options;
};

}  // namespace inkpaw
