/*
 * Finds the first number in a level or hint record that is not finite or lies too far out, and
 * describes it by its field path. One overloaded call operator takes every kind of value: structs,
 * lists and optionals extend the name and pass their parts on, until a plain float reaches the
 * only test. Both entry points run a fresh check over the record's fields and return what it kept.
 * A field that holds numbers is tested only if it is named here, so a new one needs its own line.
 */
#include "data/record_numbers.hpp"

#include <cmath>
#include <string_view>

#include <fmt/core.h>

namespace inkpaw {
namespace {

/// Walks a record's numbers in field order, and keeps the first that is out of reach.
class NumberCheck {
public:
    // Stays empty while every number so far has passed. Once set it is not overwritten, so it
    // names the first failure in the order of the calls.
    std::optional<std::string> why;

    void operator()(const std::string& name, float value) {
        // A failure does not stop the walk. The remaining numbers still arrive here, and this
        // return keeps them from replacing the first message.
        if (why) return;
        // Must be tested apart from the limit: a comparison with NaN is false, so NaN would pass
        // the test below. Infinities end here as well.
        if (!std::isfinite(value)) {
            why = name + " is not a number";
        } else if (std::abs(value) > kLargestLevelNumber) {
            // The limit itself is still in reach: 10000 and -10000 pass, while -10000.5 is refused
            // because the absolute value is compared.
            why = fmt::format("{} is {}, and no level reaches past {}", name, value, kLargestLevelNumber);
        }
    }
    // The suffixes added by these overloads build up the path: a bad second coordinate of `pos` is
    // reported as `pos.y`.
    void operator()(const std::string& name, Vector2 value) {
        (*this)(name + ".x", value.x);
        (*this)(name + ".y", value.y);
    }
    void operator()(const std::string& name, Vector3 value) {
        (*this)(name + ".x", value.x);
        (*this)(name + ".y", value.y);
        (*this)(name + ".z", value.z);
    }
    void operator()(const std::string& name, const Quaternion& value) {
        (*this)(name + ".x", value.x);
        (*this)(name + ".y", value.y);
        (*this)(name + ".z", value.z);
        (*this)(name + ".w", value.w);
    }
    template <class T>
    void operator()(const std::string& name, const std::optional<T>& value) {
        // An absent value holds no numbers and passes. A present one keeps its name, so the path
        // does not show that it was optional.
        if (value) (*this)(name, *value);
    }
    // Adds the index, counted from zero, so the third point of a list `a` is reported as `a[2].x`
    // or `a[2].y`. An optional list first passes through the overload above. Element types
    // declared further down are found too, since member bodies see the whole class.
    template <class T>
    void operator()(const std::string& name, const std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) (*this)(fmt::format("{}[{}]", name, i), list[i]);
    }

    void operator()(const std::string& name, const _InfoAGameobjectOnMap& info) {
        (*this)(name + ".pos", info.pos);
        (*this)(name + ".rotation", info.rotation);
        (*this)(name + ".scale", info.scale);
    }
    void operator()(const std::string& name, const _DataSpline& spline) {
        (*this)(name + ".posShapeInScene", spline.posShapeInScene);
        (*this)(name + ".posDotSpline", spline.posDotSpline);
        (*this)(name + ".leftTangentDotSpline", spline.leftTangentDotSpline);
        (*this)(name + ".rightTangentDotSpline", spline.rightTangentDotSpline);
        (*this)(name + ".heightDotSpline", spline.heightDotSpline);
    }
    void operator()(const std::string& name, const _DataCatOnMap& cat) {
        (*this)(name + ".infoCat", cat.infoCat);
        (*this)(name + ".posFinishCat", cat.posFinishCat);
    }
    void operator()(const std::string& name, const _DataWater& water) {
        (*this)(name + ".infoWater", water.infoWater);
        (*this)(name + ".posPointLevelFinish", water.posPointLevelFinish);
    }
    void operator()(const std::string& name, const _DataGround& ground) {
        (*this)(name + ".infoGround", ground.infoGround);
        (*this)(name + ".sizeBoxCollider", ground.sizeBoxCollider);
    }
    void operator()(const std::string& name, const _DatacolliderArenaCheckDuck& zone) {
        (*this)(name + ".pos", zone.pos);
        (*this)(name + ".size", zone.size);
    }
    void operator()(const std::string& name, const _DataAxis& axis) {
        (*this)(name + ".posAxis", axis.posAxis);
        (*this)(name + ".dataSpline", axis.dataSpline);
    }
    void operator()(const std::string& name, const _DataBullDogOnMap& dog) {
        (*this)(name + ".infoBullDog", dog.infoBullDog);
    }
    void operator()(const std::string& name, const _DataThirstyDogOnMap& dog) {
        (*this)(name + ".infoThirstyDog", dog.infoThirstyDog);
    }
    void operator()(const std::string& name, const _DataBoxMilk& box) {
        (*this)(name + ".infoBoxMilk", box.infoBoxMilk);
    }
};

}  // namespace

// The order of these calls decides which fault is reported when a level has several. The names are
// written by hand and must follow the fields if those are renamed.
std::optional<std::string> WhyOutOfReach(const _DataMap& level) {
    NumberCheck check;
    check("dataSplinesShapeInScene", level.dataSplinesShapeInScene);
    check("infoBoxMap1s", level.infoBoxMap1s);
    check("infowoodMap1s", level.infowoodMap1s);
    check("dataCatOnMap", level.dataCatOnMap);
    check("dataWater", level.dataWater);
    check("infoDuck", level.infoDuck);
    check("dataGround", level.dataGround);
    check("arrPointsArenaDisDrawable", level.arrPointsArenaDisDrawable);
    check("datacolliderArenaCheckDuck", level.datacolliderArenaCheckDuck);
    check("posDonut", level.posDonut);
    check("dataAxises", level.dataAxises);
    check("listPosAxisSingles", level.listPosAxisSingles);
    check("dataBullDogOnMap", level.dataBullDogOnMap);
    check("dataBoxMilk", level.dataBoxMilk);
    check("dataThirstyDogOnMap", level.dataThirstyDogOnMap);
    return check.why;
}

// The lists of `dataListLineHints` are walked before `posLineHint`, so a fault there is the one
// reported when both have one.
std::optional<std::string> WhyOutOfReach(const _DataLineHint& hints) {
    NumberCheck check;
    check("dataListLineHints", hints.dataListLineHints);
    check("posLineHint", hints.posLineHint);
    return check.why;
}

}  // namespace inkpaw
