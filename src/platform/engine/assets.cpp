/*
 * Finds the pictures, sounds and fonts of one folder and reports their sizes and lengths without
 * decoding them. The constructor checks every manifest entry for existence, and the first request
 * for a picture or sound then reads its measurements and caches them by name. Callers receive
 * pointers into the two maps, whose entries keep their addresses as others are added. A missing or
 * unreadable picture or sound ends in missingAsset(), which throws, so the lookups never return
 * null.
 */
#include "platform/engine/assets.h"

#include "platform/engine/log.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

namespace engine {

Image Image::part(Rect area) const
{
    // The corner is added because `area` is relative to this image: (10, 5) within a cell that
    // starts at (64, 0) becomes (74, 5) in the texture.
    return {texture, area.moved(region.corner()), border};
}

std::vector<Image> Image::cells(int columns, int rows) const
{
    // A sheet of 256 by 128 in 4 columns and 2 rows gives cells of 64 by 64, and the cell at row
    // 1, column 2 has index 1 * 4 + 2 = 6.
    const Vec2 cell = size() / Vec2{columns, rows};
    std::vector<Image> all;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            all.push_back(part(Rect::at(cell * Vec2{column, row}, cell)));
        }
    }
    return all;
}

Assets::Assets(std::string folder) : folder_(std::move(folder))
{
    const std::string manifestFile = folder_ + "/manifest.txt";
    std::ifstream manifest{manifestFile};
    if (!manifest) {
        missingAsset(manifestFile);
    }
    for (std::string file; std::getline(manifest, file);) {
        // With an error code, exists() returns false instead of throwing, so a path that cannot be
        // examined is reported as missing too.
        if (std::error_code failure; !std::filesystem::exists(folder_ + "/" + file, failure)) {
            missingAsset(folder_ + "/" + file);
        }
    }
}

std::string Assets::besideProgram()
{
    // The link names the running executable on Linux, so the working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Image Assets::image(std::string_view name)
{
    auto known = textures_.find(name);
    if (known == textures_.end()) {
        // Density 1 has one pixel to the design pixel, so the file's size can serve directly as
        // the design size.
        const std::string file = pictureFile(name, 1);
        int width = 0;
        int height = 0;
        int channels = 0;
        if (stbi_info(file.c_str(), &width, &height, &channels) == 0) {
            missingAsset(file);
        }
        // The rasteriser leaves out the alpha channel of a picture that has no transparent pixel.
        known = textures_.emplace(name, Texture{std::string{name}, {width, height}, channels == 3}).first;
    }
    return {.texture = &known->second, .region = Rect::at({0, 0}, known->second.size)};
}

const SoundClip* Assets::sound(std::string_view name)
{
    // Every sound is built in one format, so its length follows from its size.
    constexpr std::uintmax_t kHeaderBytes = 44;
    constexpr float kBytesPerSecond = 44100 * 2;

    auto known = sounds_.find(name);
    if (known == sounds_.end()) {
        const std::string file = fmt::format("{}/sound/{}.wav", folder_, name);
        std::error_code failure;
        const std::uintmax_t bytes = std::filesystem::file_size(file, failure);
        // The size means nothing after a failure, and a file no longer than the header would make
        // the unsigned subtraction below wrap or leave no samples.
        if (failure || bytes <= kHeaderBytes) {
            missingAsset(file);
        }
        // A file of 88244 bytes lasts (88244 - 44) / 88200 = 1 second.
        const float seconds = static_cast<float>(bytes - kHeaderBytes) / kBytesPerSecond;
        known = sounds_.emplace(name, SoundClip{std::string{name}, file, seconds}).first;
    }
    return &known->second;
}

std::string Assets::pictureFile(std::string_view name, int density) const
{
    return fmt::format("{}/art/{}x/{}.png", folder_, density, name);
}

std::string Assets::fontFile(std::string_view name) const
{
    return fmt::format("{}/fonts/{}", folder_, name);
}

void missingAsset(std::string_view file)
{
    throw FatalError(fmt::format("The asset {} is missing or damaged. Building the game again restores it.", file));
}

}  // namespace engine
