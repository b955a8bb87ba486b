/*
 * Draws controls for the stored records by overloading. ShowFields passes the members of a record
 * to ShowField one by one, and the member's type picks the control. Types without an overload here
 * fall to the templates in the header, which fold out and call ShowFields again, so nested records
 * need no code of their own. Edits land directly in the caller's record.
 */
#include "tools/window/record_fields.hpp"

namespace inkpaw {

void ShowField(const char* label, bool& value) {
    ImGui::Checkbox(label, &value);
}

void ShowField(const char* label, std::uint8_t& value) {
    // The data type constant has to match the pointer: ImGui writes through it as one unsigned
    // byte.
    ImGui::InputScalar(label, ImGuiDataType_U8, &value);
}

void ShowField(const char* label, float& value) {
    controls::Number(label, value);
}

void ShowField(const char* label, Vector2& value) {
    controls::Pair(label, value);
}

void ShowField(const char* label, Vector3& value) {
    // Offers only x and y and puts the old z back: {1, 2, 5} with x edited to 3 becomes {3, 2, 5}.
    Vector2 flat{value};
    if (controls::Pair(label, flat)) value = {flat, value.z};
}

void ShowField(const char* label, Quaternion& value) {
    const float before = AngleZ(value);
    float degrees = before;
    // Multiplies by the difference instead of rebuilding the rotation from the shown angle.
    // Editing 30 to 45 applies RotationZ(15), and an untouched control leaves the quaternion
    // exactly as it was.
    if (controls::Number(label, degrees, 1.0f)) value *= RotationZ(degrees - before);
}

void ShowField(const char* label, _EnumShapeTangentMode& value) {
    // The table is a template over the enum, so it serves this stored enum as well as the
    // ShapeTangentMode of the object panel.
    controls::Choice(label, choices::kTangentModes<_EnumShapeTangentMode>, value);
}

void ShowField(const char* label, _TypeLineHint& value) {
    controls::Choice(label, choices::kHints, value);
}

void ShowFields(_InfoAGameobjectOnMap& record) {
    ShowField("pos", record.pos);
    ShowField("rotation", record.rotation);
    ShowField("scale", record.scale);
}

void ShowFields(_DataSpline& record) {
    ShowField("posShapeInScene", record.posShapeInScene);
    ShowField("posDotSpline", record.posDotSpline);
    ShowField("leftTangentDotSpline", record.leftTangentDotSpline);
    ShowField("rightTangentDotSpline", record.rightTangentDotSpline);
    ShowField("heightDotSpline", record.heightDotSpline);
    ShowField("typeShapeTangentMode", record.typeShapeTangentMode);
    ShowField("listSpriteDots", record.listSpriteDots);
}

void ShowFields(_DataCatOnMap& record) {
    ShowField("infoCat", record.infoCat);
    // Calls Choice directly, so that the value is picked from kCats instead of getting the control
    // for its type.
    controls::Choice("typeCat", choices::kCats, record.typeCat);
    ShowField("posFinishCat", record.posFinishCat);
}

void ShowFields(_DataWater& record) {
    ShowField("infoWater", record.infoWater);
    ShowField("posPointLevelFinish", record.posPointLevelFinish);
    ShowField("isScale", record.isScale);
}

void ShowFields(_DataGround& record) {
    ShowField("infoGround", record.infoGround);
    ShowField("sizeBoxCollider", record.sizeBoxCollider);
}

void ShowFields(_DatacolliderArenaCheckDuck& record) {
    ShowField("pos", record.pos);
    ShowField("size", record.size);
}

void ShowFields(_DataAxis& record) {
    ShowField("posAxis", record.posAxis);
    ShowField("dataSpline", record.dataSpline);
}

void ShowFields(_DataBullDogOnMap& record) {
    ShowField("infoBullDog", record.infoBullDog);
}

void ShowFields(_DataThirstyDogOnMap& record) {
    ShowField("infoThirstyDog", record.infoThirstyDog);
}

void ShowFields(_DataBoxMilk& record) {
    ShowField("isRight", record.isRight);
    ShowField("infoBoxMilk", record.infoBoxMilk);
}

void ShowFields(_DataLineHint& record) {
    ShowField("dataListLineHints", record.dataListLineHints);
    ShowField("posLineHint", record.posLineHint);
    ShowField("typeLineHint", record.typeLineHint);
}

}  // namespace inkpaw
