#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class Texture;
struct Sprite;

// Textures for UI sprites and images: procedural sprites painted at a resolution that suits the size
// they are drawn at (in steps of two), PNG files read once. A sprite registered again under the same
// name is painted again.
class SpriteTextures {
public:
    // Null when the sprite is a file that cannot be read.
    std::shared_ptr<Texture> Get(const Sprite& sprite, float drawnPixels);
    // An image file, as given or under assets/; null (logged once) when it cannot be read.
    std::shared_ptr<Texture> File(const std::string& path);
    void Clear() {
        painted_.clear();
        files_.clear();
    }

private:
    using Key = std::tuple<std::string, int, std::uint64_t>;
    std::map<Key, std::shared_ptr<Texture>> painted_;
    std::map<std::string, std::shared_ptr<Texture>> files_;
};

}  // namespace engine
