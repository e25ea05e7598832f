#pragma once
// A floor file as the game ships it: a 4-byte prefix, then the zlib stream of the JSON text.

#include <zlib.h>

#include <string>

namespace testing_support {

inline std::string floorFile(const std::string& json)
{
    uLongf size = compressBound(json.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(json.data()), json.size());
    packed.resize(size);
    return "HEAD" + packed;
}

// The floor file's name below a base folder, in English.
inline std::string floorFileName(int area, int variation)
{
    return "Published-iOS-EN/dungeon/area_" + std::to_string(area) + "/" + std::to_string(variation) + ".bin";
}

} // namespace testing_support
