// floor-pack DESCRIPTIONS OUTPUT: writes the sample resource pack's floor files. Each JSON
// floor below DESCRIPTIONS becomes the floor file of the same relative path below OUTPUT
// ("local/X/dungeon/area_5/7.json" -> "local/X/dungeon/area_5/7.bin"): a 4-byte prefix, then
// the zlib stream of the JSON text. A floor that is not a JSON object stops the build with a
// one-line error.
//
// The sample pack's dungeon: `resources/floors/**.json` (one floor each, at the path its floor file
// takes below the pack, e.g. `local/Published-iOS-EN/dungeon/area_5/7.json`), built by `floor-pack`
// into `.bin` floor files, and `resources/images/**` (room pictures, tile sheets, box pictures)
// copied as they are. They are the floors the local server's `dungeon` fixture hands out, and (area
// 999) the two tutorial quests' floors of its `tutorial_first` and `tutorial_second` fixtures,
// which the tutorial map tests walk; `tests/Classes/map/sample_pack_test.cpp` checks that each
// loads and finds every picture it names. Tests write their own floors with
// `tests/support/TestFloorFile.h`.

#include <zlib.h>

#include <picojson.h>

#include "../PackTree.h"

namespace {

const char kPrefix[] = "FLR1";

std::string writeFloor(const std::string& text, const std::filesystem::path& source,
                       const std::filesystem::path& target)
{
    picojson::value floor;
    std::string error = picojson::parse(floor, text);
    if (error.empty() && !floor.is<picojson::object>()) {
        error = "not a JSON object";
    }
    if (!error.empty()) {
        return source.string() + ": " + error;
    }
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    bool ok = compress2(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
                        text.size(), Z_BEST_COMPRESSION) == Z_OK;
    packed.resize(size);
    packed.insert(0, kPrefix, 4);
    return ok && out.write(packed.data(), static_cast<std::streamsize>(packed.size())) ? std::string()
                                                                                      : "cannot write " + target.string();
}

} // namespace

int main(int argc, char** argv) { return pack_tree::run("floor-pack", argc, argv, ".bin", "floor files", writeFloor); }
