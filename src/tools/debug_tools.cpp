/*
 * Refreshes the scene's shapes and logs their names when called, and on start logs the bytes of a
 * sample record and reads them back.
 */
#include "tools/debug_tools.hpp"

#include <fmt/format.h>

#include "data/serializer.hpp"
#include "platform/base/log.hpp"
#include "platform/render/spline_shape.hpp"
#include "tools/tagged_objects.hpp"

namespace inkpaw {

void Test::AAAAAA() {
    for (const GameObject* object : TaggedObjects{scene()}.FindAll(_TagInGame::Shape)) {
        // An object without a spline skips the refresh, but its name is still logged.
        if (auto* shape = object->Find<SplineShape>()) shape->Refresh();
        Log::Info(object->name);
    }
}

void Test2::OnStart() {
    const Bytes bytes = Serialize(AA{.bool_enable = {{"bool_enable", true}},
                                     .int_start_timer = {{"int_start_timer", 86400}},
                                     .int_inactive_time = {{"int_inactive_time", 30}}});
    Log::Info(fmt::format("{:02x}", fmt::join(bytes, " ")));
    Deserialize<AA>(bytes);
}

}  // namespace inkpaw
