#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

// Reads a PNG file into an RGBA texture (any bit depth or colour type). Null, with the reason
// logged, when the file is missing or not a readable PNG.
std::shared_ptr<Texture> ReadPng(const std::string& path);

}  // namespace engine
