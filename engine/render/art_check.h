#pragma once
// Content checks of the art that drawables and images name.

#include <filesystem>
#include <string>

#include "engine/render/art_library.h"
#include "platform/engine/reflection.h"

namespace rc {

/// What is wrong with `field`'s art (empty when unset or usable).
inline std::string unusableArt(const AssetRef& art, const char* field,
                               const std::filesystem::path& root) {
    if (art.empty() || ArtLibrary::of(root).art(art.path)) return {};
    return std::string(field) + " \"" + art.path + "\" is no usable art";
}

/// What is wrong with a material (empty when unset or usable).
inline std::string unusableMaterial(const AssetRef& material, const std::filesystem::path& root) {
    if (material.empty() || ArtLibrary::of(root).material(material.path)) return {};
    return "material \"" + material.path + "\" is no usable material";
}

}  // namespace rc
