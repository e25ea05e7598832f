#pragma once
// Compares the key version stored in "bfo.bin" (writable folder) with the current one, so
// that a new key version forces its update once.

#include <string>

class ForceKeyManager {
public:
    void setVersion(const char* version);  // ignored when null or empty
    std::string getVersion() const;
    // True when the stored version matches (or the version is "0" or "99999999"); otherwise
    // the file is written anew and the result is true only for mode 1. A missing file is
    // written and counts as a match.
    bool checkForceKey(int mode);
    bool createFile();  // the version text and its terminating zero byte
    std::string openFile();

    std::string m_forcekeyVersion = "0";
};
