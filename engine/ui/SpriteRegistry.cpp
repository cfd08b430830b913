/*
 * Holds the table of named UI sprites and builds procedural ones from shapes in unit coordinates.
 * A single Table keeps a live map and a separate map of the built-in sprites; registration changes
 * only the live map, and a reset copies the built-ins back over it. RegisterFolder goes through
 * RegisterFile, which goes through Register, so names are checked in one place. PNG files are
 * tested for extension and existence here, but not opened.
 */
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

using Shape = SpriteShape;

// These helpers fill SpriteShape by position, so they depend on the order of its fields: kind,
// points, radius, thickness, colour.
Shape Poly(std::vector<Vector2> points) { return {Shape::Kind::Polygon, std::move(points)}; }
Shape Stroke(std::vector<Vector2> points, float thickness) {
    return {Shape::Kind::Line, std::move(points), 0, thickness};
}
Shape Box(Vector2 min, Vector2 max) { return {Shape::Kind::Rect, {min, max}}; }
Shape Disc(Vector2 centre, float radius) { return {Shape::Kind::Circle, {centre}, radius}; }
Shape Hoop(Vector2 centre, float radius, float thickness) { return {Shape::Kind::Ring, {centre}, radius, thickness}; }

// Points alternate between the outer and inner radius, counter-clockwise from the top. Five tips
// give ten points 36 degrees apart: the first at 90 degrees on the outer radius, the next at 126
// on the inner.
std::vector<Vector2> StarPoints(int tips, float outer, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / static_cast<float>(tips);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    return pts;
}

Sprite Make(std::string name, std::vector<Shape> shapes, Vector2 size = {128, 128}) {
    Sprite s;
    s.name = std::move(name);
    s.size = size;
    s.shapes = std::move(shapes);
    return s;
}

std::vector<Sprite> Builtins() {
    std::vector<Sprite> all;
    all.push_back(SpriteRegistry::Solid("White"));
    all.push_back(SpriteRegistry::Circle("Circle"));
    all.push_back(SpriteRegistry::Ring("Ring"));
    all.push_back(SpriteRegistry::RoundedRect("RoundedRect"));
    all.push_back(Make("Arrow", {Poly({{0.05f, 0.38f}, {0.55f, 0.38f}, {0.55f, 0.15f}, {0.95f, 0.5f},
                                      {0.55f, 0.85f}, {0.55f, 0.62f}, {0.05f, 0.62f}})}));
    all.push_back(Make("Triangle", {Poly({{0.5f, 0.95f}, {0.05f, 0.05f}, {0.95f, 0.05f}})}));
    all.push_back(Make("Check", {Stroke({{0.15f, 0.5f}, {0.4f, 0.25f}, {0.85f, 0.75f}}, 0.14f)}));
    all.push_back(Make("Cross", {Stroke({{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.14f), Stroke({{0.2f, 0.8f}, {0.8f, 0.2f}}, 0.14f)}));
    all.push_back(Make("Star", {Poly(StarPoints(5, 0.48f, 0.2f))}));
    all.push_back(Make("Lock", {Box({0.2f, 0.08f}, {0.8f, 0.55f}),
                                Stroke({{0.32f, 0.55f}, {0.32f, 0.75f}, {0.5f, 0.9f}, {0.68f, 0.75f}, {0.68f, 0.55f}}, 0.09f)}));
    all.push_back(Make("Play", {Poly({{0.25f, 0.1f}, {0.85f, 0.5f}, {0.25f, 0.9f}})}));
    all.push_back(Make("Pause", {Box({0.22f, 0.12f}, {0.42f, 0.88f}), Box({0.58f, 0.12f}, {0.78f, 0.88f})}));
    all.push_back(Make("Gear", {Poly(StarPoints(8, 0.48f, 0.36f)), Disc({0.5f, 0.5f}, 0.3f),
                                {Shape::Kind::Circle, {{0.5f, 0.5f}}, 0.12f, 0, Color::Clear()}}));
    all.push_back(Make("Home", {Poly({{0.5f, 0.92f}, {0.05f, 0.5f}, {0.95f, 0.5f}}), Box({0.18f, 0.08f}, {0.82f, 0.52f})}));
    all.push_back(Make("Coin", {Disc({0.5f, 0.5f}, 0.48f), Hoop({0.5f, 0.5f}, 0.36f, 0.06f)}));
    // The discs are the lobes and the triangle is the point. Its top edge at 0.58 cuts through
    // both discs, which reach from 0.42 to 0.86, so the parts join without a gap.
    all.push_back(Make("Heart", {Disc({0.3f, 0.64f}, 0.22f), Disc({0.7f, 0.64f}, 0.22f),
                                 Poly({{0.1f, 0.58f}, {0.9f, 0.58f}, {0.5f, 0.08f}})}));
    return all;
}

class Table {
public:
    // Built at the first call, so a registration made during static initialisation elsewhere still
    // finds the table ready.
    static Table& Get() {
        static Table t;
        return t;
    }
    // The transparent comparator lets Find search with a string_view without building a
    // std::string.
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, Sprite, std::less<>> builtins;

private:
    Table() {
        for (auto& s : Builtins()) builtins.emplace(s.name, s);
        sprites = builtins;
    }
};

}  // namespace

bool SpriteRegistry::Register(Sprite sprite) {
    if (sprite.name.empty()) {
        Log::Error("SpriteRegistry: a sprite needs a name");
        return false;
    }
    auto& table = Table::Get().sprites;
    // The name is copied out first, because the sprite that holds it is moved into the map by the
    // same call that needs the key.
    std::string key = sprite.name;
    table.insert_or_assign(std::move(key), std::move(sprite));
    return true;
}

bool SpriteRegistry::RegisterFile(std::string name, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    // The comparison is case-sensitive, so ".PNG" is refused. With ec, a failing file check counts
    // as no file instead of throwing.
    if (p.extension() != ".png" || !fs::is_regular_file(p, ec)) {
        Log::Error("SpriteRegistry: \"", path, "\" is not a PNG file; sprite \"", name, "\" not registered");
        return false;
    }
    // Size stays at the default of 64 by 64 and the shape list stays empty, since nothing is read
    // from the file.
    Sprite s;
    s.name = std::move(name);
    s.path = path;
    return Register(std::move(s));
}

int SpriteRegistry::RegisterFolder(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        Log::Warning("SpriteRegistry: no folder \"", root, "\"");
        return 0;
    }
    int count = 0;
    // The walk reports errors through ec: a folder that cannot be opened gives the end iterator at
    // once, and a failed step ends the loop with the files counted so far.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        fs::path rel = fs::relative(it->path(), root, ec);
        rel.replace_extension();
        // generic_string writes forward slashes on every platform, so a sprite has the same name
        // everywhere. If the relative path could not be found it is empty, and Register refuses
        // it, so it is not counted.
        if (RegisterFile(rel.generic_string(), it->path().string())) ++count;
    }
    return count;
}

// The pointer leads into the map itself. It survives later registrations, and one under the same
// name changes the sprite it points to; ResetToBuiltins replaces the map's contents, so look the
// sprite up again after that.
const Sprite* SpriteRegistry::Find(std::string_view name) {
    auto& table = Table::Get().sprites;
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, s] : Table::Get().sprites) out.push_back(name);
    return out;
}

// Copies the built-ins, so they remain for the next reset. This also restores a built-in sprite
// that a game replaced under its own name.
void SpriteRegistry::ResetToBuiltins() { Table::Get().sprites = Table::Get().builtins; }

Sprite SpriteRegistry::Solid(std::string name, Vector2 size) { return Make(std::move(name), {Box({0, 0}, {1, 1})}, size); }

Sprite SpriteRegistry::Circle(std::string name, float diameter) {
    return Make(std::move(name), {Disc({0.5f, 0.5f}, 0.5f)}, {diameter, diameter});
}

Sprite SpriteRegistry::Ring(std::string name, float diameter, float thickness) {
    // Half the thickness comes off the radius, so a band centred on it ends at the sprite's edge:
    // 0.12 gives radius 0.44, and 0.44 + 0.06 = 0.5.
    return Make(std::move(name), {Hoop({0.5f, 0.5f}, 0.5f - thickness / 2, thickness)}, {diameter, diameter});
}

Sprite SpriteRegistry::RoundedRect(std::string name, Vector2 size, float cornerPixels) {
    // The shape takes its radius as a fraction of the shorter side: 24 pixels of 128 is 0.1875.
    // The floor of 1 avoids dividing by zero for an empty size.
    const float shorter = std::max(1.f, std::min(size.x, size.y));
    Sprite s = Make(std::move(name), {{Shape::Kind::RoundedRect, {{0, 0}, {1, 1}}, cornerPixels / shorter}}, size);
    s.border = {cornerPixels, cornerPixels, cornerPixels, cornerPixels};
    return s;
}

Sprite SpriteRegistry::Polygon(std::string name, std::vector<Vector2> points, Vector2 size) {
    return Make(std::move(name), {Poly(std::move(points))}, size);
}

}  // namespace engine
