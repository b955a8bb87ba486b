#pragma once

namespace inkpaw {

/// A part of a pooled line that has something to forget between two uses.
class _IResetLineable {
public:
    virtual ~_IResetLineable() = default;
    virtual void ResetLine() = 0;
};

}  // namespace inkpaw
