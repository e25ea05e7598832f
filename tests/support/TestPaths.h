#pragma once
// Paths of the source tree and shared fixtures, and a temporary folder per test.

#include <string>

namespace testing_support {

std::string sourceDir();
std::string fixturesDir();  // the shared, read-only fixtures
std::string packDir();      // the sample resource pack the build writes

// A fresh folder, removed with the object. path() ends in "/".
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }
    // Writes a file below the folder, creating its parent folders.
    void write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

} // namespace testing_support
