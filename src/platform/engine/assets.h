// Pictures and sounds by name. The engine's core reads only their sizes and lengths; pixels and samples
// are loaded by the window and the sound device when they first need them.
#pragma once

#include "platform/engine/math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One picture file. It lives as long as the engine.
struct Texture {
    std::string name;
    Vec2 size{0};  // design pixels
    bool opaque = false;
};

/// A texture or a part of one. An empty image draws nothing.
struct Image {
    const Texture* texture = nullptr;
    Rect region{};  // design pixels of the texture
    /// Above 0 it is a nine-patch: this many design pixels along each edge are not stretched.
    float border = 0;

    explicit operator bool() const { return texture != nullptr; }
    Vec2 size() const { return region.size(); }

    /// `area` is in design pixels from this image's top left.
    Image part(Rect area) const;
    /// The equal cells of a sheet, row by row.
    std::vector<Image> cells(int columns, int rows = 1) const;
    Image ninePatch(float edge) const { return {texture, region, edge}; }

    bool operator==(const Image&) const = default;
};

/// One sound file. It lives as long as the engine.
struct SoundClip {
    std::string name;
    std::string file;
    float seconds = 0;
};

/// The folder that the build fills. Asking for something that is not in it is a FatalError.
class Assets {
public:
    /// Checks that all that the build made is there, so that a gap shows now and not in the middle of a bonus.
    explicit Assets(std::string folder);

    /// The folder "assets" beside the running program, whatever the working directory is.
    static std::string besideProgram();

    Image image(std::string_view name);
    const SoundClip* sound(std::string_view name);

    /// `density` is 1 or 2 pixels to the design pixel.
    std::string pictureFile(std::string_view name, int density) const;
    std::string fontFile(std::string_view name) const;

private:
    std::string folder_;
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, SoundClip, std::less<>> sounds_;
};

/// Throws the FatalError for an asset that cannot be read.
[[noreturn]] void missingAsset(std::string_view file);

}  // namespace engine
