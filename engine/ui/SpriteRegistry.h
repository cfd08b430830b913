#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

// The sprites that builders name. Built in, always present:
//   "White" (solid square), "Circle", "Ring", "RoundedRect" (nine-sliced), "Arrow" (pointing right),
//   "Triangle", "Check", "Cross", "Star", "Lock", "Play", "Pause", "Gear", "Home", "Coin", "Heart".
// Games add their own procedural sprites with Register, and PNG files by name.
class SpriteRegistry {
public:
    // Adds or replaces a sprite under its name; an empty name is refused and logged.
    static bool Register(Sprite sprite);
    // Registers a PNG by name; false, logged, when the file does not exist or is not a .png.
    static bool RegisterFile(std::string name, const std::string& path);
    // Registers every .png under root by its path relative to root without the extension
    // ("ui/coin.png" is "ui/coin"). Returns how many were registered.
    static int RegisterFolder(const std::string& root);

    // Null when no sprite has that name.
    static const Sprite* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();

    // Procedural sprites for builders.
    static Sprite Solid(std::string name, Vector2 size = {4, 4});
    static Sprite Circle(std::string name, float diameter = 128);
    static Sprite Ring(std::string name, float diameter = 128, float thickness = 0.12f);
    static Sprite RoundedRect(std::string name, Vector2 size = {128, 128}, float cornerPixels = 24);
    static Sprite Polygon(std::string name, std::vector<Vector2> points, Vector2 size = {128, 128});

    // Drops the games' sprites; the built-in ones stay.
    static void ResetToBuiltins();
};

}  // namespace engine
