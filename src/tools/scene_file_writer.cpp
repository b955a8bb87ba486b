/*
 * Turns a `SceneDescription` into JSON text for `ParseScene` to read back. The `Format` functions
 * make the text of a value, `Members` joins such texts into an object, and `Rows` and
 * `FlowingList` lay out lists. Members keep the order in which they are added and floats are
 * rounded first, so equal scenes give equal text. `WriteSceneFile` reads the text back before it
 * touches the file.
 */
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/files.hpp"
#include "tools/choices.hpp"
#include "tools/scene_file.hpp"

namespace inkpaw {
namespace {

using Texts = std::vector<std::string>;

constexpr std::size_t kLineWidth = 120;
constexpr std::string_view kPointIndent = "      ";

std::string Format(float value) {
    return fmt::format("{}", Rounded(value));
}

std::string Format(Vector2 value) {
    return fmt::format("[{}, {}]", Format(value.x), Format(value.y));
}

// Escapes the text for JSON and keeps characters beyond ASCII as they are. The `replace` handler
// puts a substitute for broken UTF-8, on which `dump` would otherwise throw.
std::string Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The members of one JSON object, in the order in which they are added.
class Members {
public:
    // The value goes in unescaped, so it has to be JSON text already, such as `Format` or `Quoted`
    // gives.
    void Add(std::string_view key, const std::string& value) {
        _texts.push_back(fmt::format("\"{}\": {}", key, value));
    }

    // Compares the rounded value, which is what the file would hold: 1.0004 counts as a standard 1
    // and is left out.
    template <class T>
    void AddUnless(std::string_view key, T value, T standard) {
        if (Rounded(value) != standard) Add(key, Format(value));
    }

    template <class T, std::size_t Count>
    void AddChoice(std::string_view key, const choices::Table<T, Count>& table, T value) {
        Add(key, Quoted(choices::NameIn(table, value)));
    }

    std::size_t count() const { return _texts.size(); }
    std::string OnOneLine() const { return fmt::format("{{{}}}", fmt::join(_texts, ", ")); }
    std::string OnePerLine() const { return fmt::format("{{\n  {}\n}}\n", fmt::join(_texts, ",\n  ")); }

private:
    Texts _texts;
};

/// As many points to a line as fit.
std::string FlowingList(const Texts& points) {
    std::string text = "[";
    // A line that counts as full makes the first point start a new one. Later, an item of 20
    // characters still fits at column 99, as 99 + 1 + 20 is 120.
    std::size_t column = kLineWidth;
    for (const std::string& point : points) {
        // Compares addresses, not texts, since an earlier point may read the same as the last and
        // still needs its comma.
        const std::string item = &point == &points.back() ? point : point + ",";
        if (column + 1 + item.size() > kLineWidth) {
            text += fmt::format("\n{}{}", kPointIndent, item);
            column = kPointIndent.size() + item.size();
        } else {
            text += " " + item;
            column += 1 + item.size();
        }
    }
    return text + "]";
}

template <class Item, class FormatItem>
std::string Rows(const std::vector<Item>& items, FormatItem format) {
    if (items.empty()) return "[]";
    Texts rows;
    for (const Item& item : items) rows.push_back(format(item));
    return fmt::format("[\n    {}\n  ]", fmt::join(rows, ",\n    "));
}

std::string FormatVectors(const std::vector<Vector2>& vectors) {
    Texts texts;
    for (const Vector2 vector : vectors) texts.push_back(Format(vector));
    return FlowingList(texts);
}

void AddTangents(const SplinePoint& point, Members& members) {
    if (point.tangentMode == ShapeTangentMode::Linear) return;
    const Vector2 left = Rounded(Vector2{point.leftTangent});
    const Vector2 right = Rounded(Vector2{point.rightTangent});
    const bool isContinuous = point.tangentMode == ShapeTangentMode::Continuous;
    // Compared after rounding: a left of (-1.0002, 0) and a right of (1.0004, 0) become one
    // "tangent" of [1, 0], which the reader mirrors for the left side.
    if (isContinuous && left == -right) return members.Add("tangent", Format(right));
    members.Add("left", Format(left));
    members.Add("right", Format(right));
    // The reader takes "left" and "right" for a broken point unless a mode says otherwise.
    if (isContinuous) members.AddChoice("mode", choices::kTangentModes<ShapeTangentMode>, point.tangentMode);
}

std::string FormatSpline(const Spline& spline) {
    // Repeats what the reader will do, `PickBorders` on rounded positions, so that "border" is
    // written only where that pick differs from the point's own.
    Spline picked = spline;
    for (SplinePoint& point : picked) point.position = Rounded(point.position);
    PickBorders(picked);

    Texts texts;
    for (std::size_t i = 0; i < spline.size(); ++i) {
        const SplinePoint& point = spline[i];
        const int border = point.spriteIndex == kBorderUp ? kBorderUp : kBorderDown;
        Members members;
        members.Add("at", Format(point.position));
        AddTangents(point, members);
        members.AddUnless("height", point.height, 1.0f);
        if (border != picked[i].spriteIndex) members.AddChoice("border", choices::kBorders, border);
        // A lone "at" is shortened to the bare [x, y] that `ReadSpline` also takes.
        texts.push_back(members.count() == 1 ? Format(point.position) : members.OnOneLine());
    }
    return FlowingList(texts);
}

std::string FormatObject(const SceneObject& object) {
    // The tag has to be one that has a kind, as `FindKind` gives null for others.
    const ObjectKind& kind = *FindKind(object.tag);
    Members members;
    members.Add("tag", Quoted(NameOf(object.tag)));
    members.AddUnless("position", object.position, Vector2{});
    members.AddUnless("rotation", object.rotation, 0.0f);
    members.AddUnless("scale", object.scale, Vector2{1.0f});
    if (object.facesLeft) members.AddChoice("facing", choices::kFacings, true);
    if (!object.isActive) members.Add("active", "false");
    if (kind.Has(ObjectKind::kSize)) members.Add("size", Format(object.size));
    if (kind.Has(ObjectKind::kPoints)) {
        const bool hasCurves = kind.Has(ObjectKind::kCurves);
        members.Add("points", hasCurves ? FormatSpline(object.points) : FormatVectors(PositionsOf(object.points)));
    }
    return members.OnOneLine();
}

std::string FormatHint(const _SaveLineHint::DataPosLineHint& row) {
    const bool isBall = row.typeLineHint == _TypeLineHint::Circle;
    Members members;
    if (isBall) {
        members.AddChoice("type", choices::kHints, row.typeLineHint);
        members.Add("spot", Format(row.posHint));
    }
    // The reader puts the same outline back when a ball has no "points".
    if (!isBall || row.posLintHint != _SaveLineHint::BallOutline())
        members.Add("points", FormatVectors(row.posLintHint));
    return members.OnOneLine();
}

}  // namespace

std::string FormatScene(const SceneDescription& scene) {
    // Collected first, so that "water" is left out when both of its settings have their defaults.
    Members water;
    if (scene.isScaleWater) water.Add("keepWidth", "true");
    water.AddUnless("rise", scene.distanceWaterFinish, 0.0f);

    Members members;
    members.Add("idea", Quoted(scene.idea));
    members.Add("number", std::to_string(scene.number));
    members.AddChoice("mainCharacter", choices::kMainCharacters, scene.mainCharacter);
    members.AddChoice("cat", choices::kCats, scene.cat);
    members.AddChoice("theme", choices::kThemes, scene.theme);
    if (water.count() > 0) members.Add("water", water.OnOneLine());
    if (scene.finish) members.Add("finish", Format(*scene.finish));
    members.Add("objects", Rows(scene.objects, FormatObject));
    if (!scene.hints.empty()) members.Add("hints", Rows(scene.hints, FormatHint));
    return members.OnePerLine();
}

void WriteSceneFile(const std::filesystem::path& file, const SceneDescription& scene) {
    const std::string text = FormatScene(scene);
    try {
        // A trial whose result is dropped: it throws for what could not be opened again, such as a
        // negative number or a shape with two points, before the file is written.
        ParseScene(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + " is not saved: " + error.what());
    }
    WriteFileAtomically(file, Bytes{text.begin(), text.end()});
}

}  // namespace inkpaw
