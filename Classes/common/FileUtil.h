#pragma once
// Whole-file reads and writes in the app's writable folder (the force-key file and others).

#include <memory>

class FileUtil {
public:
    // Writes len bytes to name + ".tmp" and renames it over the file: true only when every byte
    // was written and the file closed; on false the old file is left as it was.
    static bool writeFile(const char* name, const unsigned char* data, unsigned long len);
    // The file's bytes followed by a NUL (callers read them as text); null when it cannot
    // be read. *size, when given, receives the byte count without the NUL.
    static std::unique_ptr<unsigned char[]> openFile(const char* name, unsigned long* size = nullptr);
    static void deleteFile(const char* name);
    // True when the file opens for reading.
    static bool isFileExist(const char* name);
    static bool isFileExistByFullPath(const char* path);
};
