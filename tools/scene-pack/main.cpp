// scene-pack DESCRIPTIONS OUTPUT: writes the sample resource pack's scene files. Each JSON
// description below DESCRIPTIONS becomes the .ccbi file of the same relative path below
// OUTPUT ("interface/scene/X.json" -> "interface/scene/X.ccbi"). Any bad description stops
// the build with a one-line error.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/ccb/SceneFileJson.h"
#include "engine/ccb/SceneFileWriter.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: scene-pack DESCRIPTIONS OUTPUT\n";
        return 2;
    }
    const fs::path from(argv[1]);
    const fs::path to(argv[2]);
    std::error_code ec;
    int written = 0;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") {
            continue;
        }
        std::ifstream in(it->path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::SceneFileWriter writer;
        std::string error;
        if (!in || !engine::sceneDocumentFromJson(text, writer.document(), error)) {
            std::cerr << "scene-pack: " << it->path().string() << ": " << (in ? error : "cannot read") << "\n";
            return 1;
        }
        fs::path target = to / fs::relative(it->path(), from, ec);
        target.replace_extension(".ccbi");
        fs::create_directories(target.parent_path(), ec);
        if (ec || !writer.writeTo(target.string())) {
            std::cerr << "scene-pack: cannot write " << target.string() << "\n";
            return 1;
        }
        ++written;
    }
    if (ec) {
        std::cerr << "scene-pack: cannot list " << from.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::cout << "scene-pack: " << written << " scene files in " << to.string() << "\n";
    return 0;
}
