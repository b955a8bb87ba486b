/*
 * Turns the JSON text of a scene into a `SceneDescription`, or throws one line about the mistake
 * in it. `ReadSceneFile` loads the bytes and `ParseScene` parses them into a tree, over which the
 * Read functions walk with `Node`, a view of one value and its path. Looking a key up also records
 * it as known, so `RejectOtherKeys` has to come after the last lookup on the same node.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/record_numbers.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/json_text.hpp"
#include "tools/choices.hpp"
#include "tools/scene_file.hpp"

namespace inkpaw {
namespace {

using nlohmann::json;

constexpr std::size_t kFewestCorners = 3;

/// A value of the file that knows its own place in it, for the errors.
class Node {
public:
    // Holds a reference, so the JSON tree has to outlive its nodes; `ParseScene` keeps the root in
    // a local for that. A copy has its own set of known keys.
    Node(const json& value, std::string path) : _value(value), _path(std::move(path)) {}

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{} {}", _path.empty() ? "the scene" : _path, problem));
    }

    bool isList() const { return _value.is_array(); }

    // Records the key before looking for it, so an absent optional key still counts as known and
    // shows up in the list of `RejectOtherKeys`. The path grows with each step: "rise" below
    // "water" becomes "water.rise".
    std::optional<Node> Find(const std::string& key) {
        if (!_value.is_object()) Fail("must be an object in braces");
        _knownKeys.insert(key);
        if (!_value.contains(key)) return std::nullopt;
        return Node{_value[key], _path.empty() ? key : _path + "." + key};
    }

    Node Require(const std::string& key) {
        const std::optional<Node> found = Find(key);
        if (!found) Fail(fmt::format("lacks \"{}\"", key));
        return *found;
    }

    /// A misspelt key would otherwise pass for a default.
    void RejectOtherKeys() const {
        for (const auto& item : _value.items()) {
            if (_knownKeys.contains(item.key())) continue;
            Fail(fmt::format("cannot have \"{}\"; it takes {}", item.key(), fmt::join(_knownKeys, ", ")));
        }
    }

    std::vector<Node> Elements() const {
        if (!isList()) Fail("must be a list");
        std::vector<Node> elements;
        for (const json& element : _value)
            elements.emplace_back(element, fmt::format("{}[{}]", _path, elements.size()));
        return elements;
    }

    bool AsBool() const {
        if (!_value.is_boolean()) Fail("must be true or false");
        return _value.get<bool>();
    }

    std::string AsText() const {
        if (!_value.is_string()) Fail("must be a text");
        return _value.get<std::string>();
    }

    int AsIndex() const {
        // The parser stores a whole number without a minus sign as unsigned, so -1 and 3.0 both
        // fail here. The range is tested in 64 bits before the narrowing: 2147483647 passes and
        // 2147483648 does not.
        if (!_value.is_number_unsigned() || _value.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
            Fail("must be a whole number, 0 or more");
        }
        return _value.get<int>();
    }

    float AsFloat() const {
        if (!_value.is_number()) Fail("must be a number");
        // Tested as a double, before the narrowing to float; the limit itself is still allowed.
        if (std::abs(_value.get<double>()) > kLargestLevelNumber) Fail("is too large");
        return Rounded(_value.get<float>());
    }

    Vector2 AsVector() const {
        // The size is tested before the parts are indexed. `Elements` gives each part its own
        // path, so a bad y is reported at a place that ends in [1].
        if (!isList() || _value.size() != 2) Fail("must be [x, y]");
        const std::vector<Node> parts = Elements();
        return {parts[0].AsFloat(), parts[1].AsFloat()};
    }

    template <class T, std::size_t Count>
    T AsOneOf(const choices::Table<T, Count>& table) const {
        const std::string name = AsText();
        std::vector<std::string_view> names;
        for (const auto& choice : table) {
            if (choice.name == name) return choice.value;
            names.push_back(choice.name);
        }
        Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    }

private:
    const json& _value;
    std::string _path;
    std::set<std::string> _knownKeys;
};

std::vector<Vector2> ReadVectors(const Node& list) {
    std::vector<Vector2> vectors;
    for (const Node& element : list.Elements()) vectors.push_back(element.AsVector());
    return vectors;
}

// Leaves "border" and the check for unknown keys to `ReadSpline`, which has to see all points
// first. A "tangent" of [1, 0] gives a right tangent of (1, 0), a left one of (-1, 0) and the
// continuous mode; "left" or "right" alone sets that side and makes the point broken.
SplinePoint ReadCurvePoint(Node& node) {
    SplinePoint point{.position = node.Require("at").AsVector()};
    const auto left = node.Find("left");
    const auto right = node.Find("right");
    if (left) point.leftTangent = {left->AsVector(), 0.0f};
    if (right) point.rightTangent = {right->AsVector(), 0.0f};
    if (left || right) point.tangentMode = ShapeTangentMode::Broken;
    if (const auto tangent = node.Find("tangent")) {
        if (left || right) node.Fail(R"(takes either "tangent", or "left" and "right")");
        point.rightTangent = {tangent->AsVector(), 0.0f};
        point.leftTangent = {Vector2{} - tangent->AsVector(), 0.0f};
        point.tangentMode = ShapeTangentMode::Continuous;
    }
    // Read last, so that it overrides the mode that the tangents imply. The writer needs this for
    // a continuous point whose two sides are not exact opposites.
    if (const auto mode = node.Find("mode"))
        point.tangentMode = mode->AsOneOf(choices::kTangentModes<ShapeTangentMode>);
    if (const auto height = node.Find("height")) point.height = height->AsFloat();
    return point;
}

// Goes over the points twice, because `PickBorders` works on the whole spline and a "border" in
// the file has to win over its pick. The nodes stay in one list and are taken by reference, since
// the second pass relies on the keys that the first one recorded.
Spline ReadSpline(const Node& list) {
    std::vector<Node> nodes = list.Elements();
    Spline spline;
    for (Node& node : nodes) spline.push_back(node.isList() ? SplinePoint{node.AsVector()} : ReadCurvePoint(node));
    PickBorders(spline);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].isList()) continue;
        if (const auto border = nodes[i].Find("border")) spline[i].spriteIndex = border->AsOneOf(choices::kBorders);
        nodes[i].RejectOtherKeys();
    }
    return spline;
}

void ReadPose(Node& node, SceneObject& object) {
    if (const auto rotation = node.Find("rotation")) object.rotation = RoundedAngle(rotation->AsFloat());
    if (const auto scale = node.Find("scale")) object.scale = scale->AsVector();
    if (const auto facing = node.Find("facing")) object.facesLeft = facing->AsOneOf(choices::kFacings);
}

// The traits of the kind decide which keys are looked up, so a key that means nothing for it, such
// as "size" on a kind without `kSize`, ends as an unknown one in `RejectOtherKeys`.
SceneObject ReadObject(Node node) {
    const Node tag = node.Require("tag");
    SceneObject object{.tag = tag.AsOneOf(MainTagGameObject::mainTag)};
    const ObjectKind* kind = FindKind(object.tag);
    if (!kind) tag.Fail("names something that a level cannot hold");

    if (const auto active = node.Find("active")) object.isActive = active->AsBool();
    if (kind->Has(ObjectKind::kPosition)) {
        if (const auto position = node.Find("position")) object.position = position->AsVector();
    }
    if (kind->Has(ObjectKind::kPose)) ReadPose(node, object);
    if (kind->Has(ObjectKind::kSize)) object.size = node.Require("size").AsVector();
    if (kind->Has(ObjectKind::kPoints)) {
        const Node points = node.Require("points");
        object.points = kind->Has(ObjectKind::kCurves) ? ReadSpline(points) : PolygonSpline(ReadVectors(points));
        if (object.points.size() < kFewestCorners) points.Fail("must hold at least three points");
    }
    node.RejectOtherKeys();
    return object;
}

std::vector<SceneObject> ReadObjects(const Node& list) {
    std::vector<SceneObject> objects;
    for (const Node& node : list.Elements()) {
        SceneObject object = ReadObject(node);
        // Only the objects before this one are searched, so the error lands on the second of a
        // pair. `ReadObject` has already refused a tag without a kind, so the result of `FindKind`
        // can be used at once.
        const bool isRepeat = std::ranges::find(objects, object.tag, &SceneObject::tag) != objects.end();
        if (isRepeat && !FindKind(object.tag)->Has(ObjectKind::kMany)) {
            node.Fail(fmt::format("is a second {}; a level holds only one", NameOf(object.tag)));
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

// Without "type" the row keeps its default type. A circle needs a "spot" and falls back on the
// ball's outline for its points; any other type needs "points", and a "spot" is then an unknown
// key.
_SaveLineHint::DataPosLineHint ReadHint(Node node, std::size_t index) {
    _SaveLineHint::DataPosLineHint row{.indexList = static_cast<std::uint8_t>(index)};
    if (const auto type = node.Find("type")) row.typeLineHint = type->AsOneOf(choices::kHints);
    if (row.typeLineHint == _TypeLineHint::Circle) {
        row.posHint = node.Require("spot").AsVector();
        const auto points = node.Find("points");
        row.posLintHint = points ? ReadVectors(*points) : _SaveLineHint::BallOutline();
    } else {
        row.posLintHint = ReadVectors(node.Require("points"));
    }
    node.RejectOtherKeys();
    return row;
}

void ReadWater(Node node, SceneDescription& scene) {
    if (const auto keepWidth = node.Find("keepWidth")) scene.isScaleWater = keepWidth->AsBool();
    if (const auto rise = node.Find("rise")) scene.distanceWaterFinish = rise->AsFloat();
    node.RejectOtherKeys();
}

SceneDescription ReadScene(Node node) {
    SceneDescription scene{.number = node.Require("number").AsIndex()};
    if (const auto idea = node.Find("idea")) scene.idea = idea->AsText();
    if (const auto main = node.Find("mainCharacter")) scene.mainCharacter = main->AsOneOf(choices::kMainCharacters);
    if (const auto cat = node.Find("cat")) scene.cat = cat->AsOneOf(choices::kCats);
    if (const auto theme = node.Find("theme")) scene.theme = theme->AsOneOf(choices::kThemes);
    if (const auto water = node.Find("water")) ReadWater(*water, scene);
    if (const auto finish = node.Find("finish")) scene.finish = finish->AsVector();
    scene.objects = ReadObjects(node.Require("objects"));
    if (const auto hints = node.Find("hints")) {
        // The size before the insertion numbers the hints 0, 1, 2 in file order.
        for (const Node& hint : hints->Elements()) scene.hints.push_back(ReadHint(hint, scene.hints.size()));
    }
    node.RejectOtherKeys();
    return scene;
}

}  // namespace

// The reader's own errors pass through as they are; the library's are turned into
// `std::runtime_error`, the type that `ReadSceneFile` and `WriteSceneFile` catch to add the file's
// name.
SceneDescription ParseScene(std::string_view text) {
    try {
        const json root = ParseJson(text);
        return ReadScene({root, ""});
    } catch (const json::exception& error) {
        // The library's text starts with its own error number, in brackets.
        const std::string what = error.what();
        throw std::runtime_error(what.substr(what.find("] ") + 2));
    }
}

SceneDescription ReadSceneFile(const std::filesystem::path& file) {
    // Outside the `try`, so an error of `ReadFile` is passed on unchanged and the path is put only
    // before an error of `ParseScene`.
    const Bytes bytes = ReadFile(file, kMaxSceneFileBytes);
    try {
        return ParseScene(std::string{bytes.begin(), bytes.end()});
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace inkpaw
