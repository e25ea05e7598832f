#pragma once
// Writes small zip archives for tests (stored or deflated entries; names ending in "/" are folders).

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// False when the archive cannot be written.
bool writeZip(const std::string& path, const ZipEntries& entries, bool deflate = true);

} // namespace testing_support
