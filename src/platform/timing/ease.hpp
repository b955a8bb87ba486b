#pragma once

namespace inkpaw {

enum class Ease { Linear, InQuad, OutQuad, InSine, InOutSine, InOutBack };

/// The progress at time `t`; both run from 0 to 1, though `InOutBack` overshoots on the way.
float Eased(Ease ease, float t);

}  // namespace inkpaw
