// scene-file-dump FILE: prints the summary of one scene file as JSON on one line (timelines with
// their callbacks, the autoplay timeline, the class and member tree as the file records it).
// A file that cannot be read (a folder among them) prints a one-line error on stderr and exits
// with status 1.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ccb/SceneFile.h"
#include "engine/ccb/SceneFileJson.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: scene-file-dump FILE.ccbi\n";
        return 2;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(argv[1], ec)) {
        std::cerr << "scene-file-dump: " << argv[1] << ": a folder, not a scene file\n";
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "scene-file-dump: " << argv[1] << ": cannot open the file\n";
        return 1;
    }
    std::vector<unsigned char> bytes;
    bool readError = false;
    try {  // the stream buffer throws on a read error
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        readError = true;
    }
    if (readError || in.bad()) {
        std::cerr << "scene-file-dump: " << argv[1] << ": cannot read the file\n";
        return 1;
    }
    engine::SceneDocument doc;
    std::string error;
    if (!engine::decodeSceneFile(bytes.data(), bytes.size(), doc, error)) {
        std::cerr << "scene-file-dump: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    std::cout << engine::sceneFileSummaryJson(doc) << "\n";
    return std::cout.good() ? 0 : 1;
}
