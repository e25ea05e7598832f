#include "support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testing_support {

std::string sourceDir() { return GAME_SOURCE_DIR; }
std::string fixturesDir() { return GAME_FIXTURES_DIR; }
std::string packDir() { return GAME_PACK_DIR; }

TempDir::TempDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
    if (!mkdtemp(&tmpl[0])) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = tmpl + "/";
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::filesystem::path p = std::filesystem::path(m_path) / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

} // namespace testing_support
