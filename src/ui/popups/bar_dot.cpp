/*
 * Lays out a centred row of page dots and swaps their pictures to mark the current one;
 * `CreateDots` has to run before `ChangeSpriteDot` has anything to mark.
 */
#include "ui/popups/bar_dot.hpp"

#include <algorithm>

#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace inkpaw {
namespace {

/// Canvas units from one dot to the next, where there is room.
constexpr float kDotPitch = 64.0f;

}  // namespace

_BarDot& _BarDot::Build(GameObject& object) {
    auto& bar = object.Add<_BarDot>();
    bar._spriteDots = {&object.assets().GetPicture("ui/dot"), &object.assets().GetPicture("ui/dot_current")};
    return bar;
}

void _BarDot::CreateDots(int count) {
    // The row shrinks to fit: 10 dots in a width of 300 stand 30 apart instead of 64.
    const float pitch = std::min(kDotPitch, gameObject().Get<RectTransform>().size().x / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        // Centres the row on 0: at a pitch of 64, three dots stand at -64, 0 and 64.
        const float x = pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f);
        const auto buildDot = [&](GameObject& dot) {
            dot.name = "Dot";
            dot.Add<RectTransform>(Placement{{x, 0.0f}, _spriteDots[0]->size});
            _listDots.push_back(&dot.Add<Image>(_spriteDots[0]));
        };
        scene().Instantiate(buildDot, &transform());
    }
}

void _BarDot::ChangeSpriteDot(int index) {
    // An index outside the row leaves every dot normal.
    for (int i = 0; i < std::ssize(_listDots); ++i) _listDots[i]->sprite = _spriteDots[i == index ? 1 : 0];
}

}  // namespace inkpaw
