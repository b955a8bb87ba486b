/*
 * Copies the points of the drawn lines into the hint writer's table. The writer and the line group
 * are looked up once at the start, and each capture then reads the group's lines as they are at
 * that moment.
 */
#include "tools/load_hint_from_game_play.hpp"

#include "core/singleton.hpp"
#include "drawing/line_view.hpp"
#include "platform/base/log.hpp"
#include "platform/render/line_renderer.hpp"
#include "tools/save_line_hint.hpp"

namespace inkpaw {
namespace {

constexpr std::string_view kNoGroup = "<color=yellow> can't find line facade clone in the scene</color>";

}  // namespace

void _LoadHintFromGamePLay::OnStart() {
    _saveLineHint = &_Singleton<_SaveLineHint>::Instance(scene());
    _lineFacadeClone = scene().Find(kLineGroupName);
    if (!_lineFacadeClone) Log::Info(kNoGroup);
}

void _LoadHintFromGamePLay::LoadArrayPointFromLineInScene() {
    if (!_lineFacadeClone) return Log::Info(kNoGroup);

    auto& table = _saveLineHint->_tableListDataPosLineHint;
    // Emptied so that a second capture does not add to the first. Without a line group the method
    // has returned already, and the table keeps its rows.
    table.clear();
    for (const LineRenderer* line : _lineFacadeClone->FindAllInChildren<LineRenderer>()) {
        table.push_back({.posLintHint = {line->positions().begin(), line->positions().end()}});
    }
}

}  // namespace inkpaw
