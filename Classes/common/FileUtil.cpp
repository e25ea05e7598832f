#include "common/FileUtil.h"

#include <cstdio>
#include <string>

#include "engine/platform/CCFileUtils.h"

namespace {

std::string writablePath(const char* name)
{
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + (name ? name : "");
}

} // namespace

bool FileUtil::writeFile(const char* name, const unsigned char* data, unsigned long len)
{
    if (!name || (!data && len > 0)) {
        return false;
    }
    std::string path = writablePath(name);
    std::string tmp = path + ".tmp";
    std::FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool written = len == 0 || std::fwrite(data, 1, len, file) == len;
    bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<unsigned char[]> FileUtil::openFile(const char* name, unsigned long* size)
{
    if (!name) {
        return nullptr;
    }
    unsigned long n = 0;
    std::unique_ptr<unsigned char[]> data(
        engine::CCFileUtils::sharedFileUtils()->getFileData(writablePath(name).c_str(), "rb", &n));
    if (data && size) {
        *size = n;
    }
    return data;
}

void FileUtil::deleteFile(const char* name)
{
    if (name) {
        std::remove(writablePath(name).c_str());
    }
}

bool FileUtil::isFileExist(const char* name)
{
    return name && isFileExistByFullPath(writablePath(name).c_str());
}

bool FileUtil::isFileExistByFullPath(const char* path)
{
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        return false;
    }
    std::fclose(file);
    return true;
}
