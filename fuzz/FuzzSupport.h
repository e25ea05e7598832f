#pragma once
// Shared by the fuzz targets: a failed check aborts (libFuzzer and the replay report it), a
// quiet log, one scratch folder per process for the readers that take their input from a
// file, and a succeeded HTTP response carrying the input.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"

namespace fuzz {

inline void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Refused inputs log errors by the million: nothing is echoed or kept. Called per input.
inline void quietLog()
{
    engine::Log::setEchoLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    engine::Log::setCapture(false);
    engine::clearRecordedMessageBoxes();
}

// A fresh folder made at the first call and removed at exit; ends in "/". Kept for the whole
// process (the exit handler still needs it).
inline const std::string& scratchFolder()
{
    static const std::string* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
        check(mkdtemp(&pattern[0]) != nullptr);
        auto* path = new std::string(pattern + "/");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

// Empties the scratch folder (each input starts from nothing).
inline void clearScratch()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    check(f != nullptr);
    check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    check(std::fclose(f) == 0);
}

// A succeeded response whose body is the input; the caller releases it.
inline engine::CCHttpResponse* succeededResponse(const uint8_t* data, size_t size)
{
    auto* request = new engine::CCHttpRequest();
    auto* response = new engine::CCHttpResponse(request);
    request->release();
    std::vector<char> body(data, data + size);
    response->setResponseData(&body);
    response->setSucceed(true);
    return response;
}

} // namespace fuzz
