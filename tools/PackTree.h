#pragma once
// The walk both pack tools share: every ".json" file below the descriptions folder becomes a
// file of the same relative path below the output folder, with the output extension. The
// writer answers an error line, empty on success; the first error stops the walk.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>

namespace pack_tree {

using Writer = std::function<std::string(const std::string& text, const std::filesystem::path& source,
                                         const std::filesystem::path& target)>;

inline int run(const char* tool, int argc, char** argv, const char* extension, const char* what, const Writer& write)
{
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::cerr << "usage: " << tool << " DESCRIPTIONS OUTPUT\n";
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
        std::ifstream in(it->path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::path target = to / fs::relative(it->path(), from, ec);
        target.replace_extension(extension);
        fs::create_directories(target.parent_path(), ec);
        std::string error = !in ? it->path().string() + ": cannot read"
                            : ec ? "cannot write " + target.string()
                                 : write(text, it->path(), target);
        if (!error.empty()) {
            std::cerr << tool << ": " << error << "\n";
            return 1;
        }
        ++written;
    }
    if (ec) {
        std::cerr << tool << ": cannot list " << from.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::cout << tool << ": " << written << " " << what << " in " << to.string() << "\n";
    return 0;
}

} // namespace pack_tree
