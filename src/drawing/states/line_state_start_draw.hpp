/*
 * Declares the state in which a line rests until its first Tick, which resets it, places one point
 * and passes it on to Drawing.
 */
#pragma once

#include <cstdint>

#include "drawing/states/line_state_class.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

class Config;
class Container;
class _GameController;
class _LineFacade;
class _LineManager;
class _LineRendererLine;
class _LineRigidbody2D;

/// Waits in the pool, then puts the first point of a stroke under the finger.
class _LineStateStartDraw final : public _LineStateClass {
public:
    struct Settings {
        float widthMultiplierLine = 0.0f;
        float startWidthLine = 0.0f;
        int numCornerVerticeline = 0;
        int numCapVerticesLine = 0;
        std::uint8_t numIntervalFrame = 0;
        // Given back to the line before each stroke, since its transform may still have another
        // scale.
        Vector3 scaleLineDefault{1.0f};

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void Tick() override;

private:
    // Inject fills these pointers, and Tick uses them unchecked.
    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    const Settings* _settings = nullptr;
    _LineRigidbody2D* _lineRigidbody = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    _GameController* _gameController = nullptr;
};

}  // namespace inkpaw
