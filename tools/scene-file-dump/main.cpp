// scene-file-dump [--layout] FILE: prints the summary of one scene file as JSON on one line
// (timelines with their callbacks, the autoplay timeline, the class and member tree as the file
// records it), or with --layout one line a node: class, member, position, size, title and
// selector, indented by depth. A file that cannot be read (a folder among them) prints a
// one-line error on stderr and exits with status 1.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ccb/SceneFile.h"
#include "engine/ccb/SceneFileJson.h"

namespace {

const char* const kUsage =
    "Usage: scene-file-dump [--layout] FILE.ccbi\n"
    "Prints a scene file's summary as JSON on one line: its timelines with their callbacks, the\n"
    "autoplay timeline and the tree of classes and members.\n"
    "  --layout   one line a node instead, indented by depth: class, member name, position and\n"
    "             size as the file gives them (relative to the parent, with their kind), title\n"
    "             and selector; a script places a tap from them\n"
    "  --help     this text\n";

std::string number(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

void layout(const engine::SceneNode& node, int depth, std::ostream& out)
{
    static const char* const kPositionKinds[] = {"", " from top left", " from top right", " from bottom right",
                                                 " percent", " scaled"};
    static const char* const kSizeKinds[] = {"", " percent", " relative", " width percent", " height percent",
                                             " scaled"};
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += node.className;
    line += node.memberName.empty() ? "" : " " + node.memberName;
    std::string title;
    std::string selector;
    for (const engine::SceneProperty& p : node.properties) {
        const engine::SceneValue& v = p.value;
        const std::string& name = p.name.str();
        if (v.type == engine::kScenePosition && name == "position") {
            line += " at " + number(v.f[0]) + "," + number(v.f[1]) + kPositionKinds[v.i[0] % 6];
        } else if (v.type == engine::kSceneSize && name == "contentSize") {
            line += " size " + number(v.f[0]) + "x" + number(v.f[1]) + kSizeKinds[v.i[0] % 6];
        } else if ((v.type == engine::kSceneString || v.type == engine::kSceneText) && title.empty() &&
                   (name.rfind("title", 0) == 0 || name == "string")) {
            title = v.s[0].str();
        } else if (v.type == engine::kSceneBlock || v.type == engine::kSceneBlockCCControl) {
            selector = v.s[0].str();
        }
    }
    line += title.empty() ? "" : " title \"" + title + "\"";
    line += selector.empty() ? "" : " selector " + selector;
    out << line << "\n";
    for (const engine::SceneNode& child : node.children) {
        layout(child, depth + 1, out);
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool layoutOnly = false;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--layout") {
            layoutOnly = true;
        } else if (arg.rfind("-", 0) == 0 || file) {
            std::cerr << kUsage;
            return 2;
        } else {
            file = argv[i];
        }
    }
    if (!file) {
        std::cerr << kUsage;
        return 2;
    }
    argv[1] = const_cast<char*>(file);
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
    if (layoutOnly) {
        layout(doc.root, 0, std::cout);
    } else {
        std::cout << engine::sceneFileSummaryJson(doc) << "\n";
    }
    return std::cout.good() ? 0 : 1;
}
