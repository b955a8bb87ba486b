#pragma once

#include "platform/scene/component.hpp"

namespace inkpaw {

class _SaveLineHint;

/// Fills the hint writer's table from the lines that a designer has drawn in play mode.
class _LoadHintFromGamePLay : public Component {
public:
    /// The group of the pooled lines; null until the tool has started, or when there is none.
    const GameObject* lineFacadeClone() const { return _lineFacadeClone; }

    /// Replaces the table by one row for each line, with its points as they were drawn.
    void LoadArrayPointFromLineInScene();

private:
    void OnStart() override;

    GameObject* _lineFacadeClone = nullptr;
    _SaveLineHint* _saveLineHint = nullptr;
};

}  // namespace inkpaw
