#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.hpp"

namespace inkpaw {

class Image;
struct Picture;

/// A row of dots, one for each page of a pager, with the current page's dot marked.
class _BarDot : public Component {
public:
    /// `object` is a widget as wide as the row may grow.
    static _BarDot& Build(GameObject& object);

    /// Makes the dots, once the number of pages is known.
    void CreateDots(int count);
    void ChangeSpriteDot(int index);

private:
    std::vector<Image*> _listDots;
    /// Normal, then current.
    std::array<const Picture*, 2> _spriteDots{};
};

}  // namespace inkpaw
