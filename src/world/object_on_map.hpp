#pragma once

#include "platform/scene/game_object.hpp"

namespace inkpaw {

struct SplineProfile;

/// The template of every kind of level object.
struct _ObjectOnMap {
    Template shape;
    Template boxMap1;
    Template woodMap1;
    Template water;
    Template duck;
    Template ground;
    Template arenaDisDrawable;
    Template arenaCheckDuck;
    Template Donut;
    Template axis;
    Template axisSingle;
    Template catScare;
    /// The game makes its milk box through `_FacadeBoxMilk::Factory` instead.
    Template boxMilk;
    Template bathMark;

    /// The game's templates. `profile` must outlive the objects made from them.
    static _ObjectOnMap With(const SplineProfile& profile);
};

/// A read-only view of the templates.
class _DataObjectOnMap {
public:
    explicit _DataObjectOnMap(const _ObjectOnMap& objectOnMap) : _objectOnMap(objectOnMap) {}

    const Template& shape() const { return _objectOnMap.shape; }
    const Template& boxMap1() const { return _objectOnMap.boxMap1; }
    const Template& woodMap1() const { return _objectOnMap.woodMap1; }
    const Template& water() const { return _objectOnMap.water; }
    const Template& duck() const { return _objectOnMap.duck; }
    const Template& ground() const { return _objectOnMap.ground; }
    const Template& arenaDisDrawable() const { return _objectOnMap.arenaDisDrawable; }
    const Template& arenaCheckDuck() const { return _objectOnMap.arenaCheckDuck; }
    const Template& donut() const { return _objectOnMap.Donut; }
    const Template& axis() const { return _objectOnMap.axis; }
    const Template& axisSingle() const { return _objectOnMap.axisSingle; }
    const Template& catScare() const { return _objectOnMap.catScare; }
    const Template& boxMilk() const { return _objectOnMap.boxMilk; }
    const Template& bathMark() const { return _objectOnMap.bathMark; }

private:
    const _ObjectOnMap& _objectOnMap;
};

}  // namespace inkpaw
