// Fuzz target for zip archives: the whole archive through the unpacker into a folder, and
// one entry through the engine's zip reader. Nothing may appear outside the folder. Unpacked
// into the writable folder itself, no archive may touch the player's files there.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "FuzzSupport.h"
#include "common/KvCommon.h"
#include "engine/platform/CCFileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    fuzz::clearScratch();
    const std::string& scratch = fuzz::scratchFolder();
    const std::string archive = scratch + "in.zip";
    const std::string folder = scratch + "out/";
    fuzz::writeFile(archive, fuzz::text(data, size));
    std::filesystem::create_directories(folder);

    KvCommon::uncompress(folder.c_str(), archive.c_str());
    unsigned long length = 0;
    std::unique_ptr<unsigned char[]> entry(
        engine::CCFileUtils::sharedFileUtils()->getFileDataFromZip(archive.c_str(), "a.txt", &length));
    fuzz::check(entry != nullptr || length == 0);

    const std::string root = scratch + "root/";
    const std::string key = root + "001.bin";
    fuzz::writeFile(key, "player");
    engine::CCFileUtils::sharedFileUtils()->setWritablePath(root);
    KvCommon::uncompress(root.c_str(), archive.c_str());
    fuzz::check(std::filesystem::is_regular_file(key) && std::filesystem::file_size(key) == 6);

    // Only the archive and the folders are in the scratch folder.
    for (const auto& item : std::filesystem::directory_iterator(scratch)) {
        std::string name = item.path().filename().string();
        fuzz::check(name == "in.zip" || name == "out" || name == "root");
    }
    return 0;
}
