#pragma once

namespace inkpaw {

class Collider;

/// A state of a pooled line. There is no exit hook: each state sets on entry what it needs.
class _LineStateClass {
public:
    virtual ~_LineStateClass() = default;

    virtual void Enter() {}
    virtual void Tick() {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

protected:
    _LineStateClass() = default;
};

}  // namespace inkpaw
