#pragma once
// Writes small zip archives for tests (stored or deflated entries; names ending in "/" are folders).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// False when the archive cannot be written.
bool writeZip(const std::string& path, const ZipEntries& entries, bool deflate = true);

// Rewrites the uncompressed size that every entry's headers declare (the data stays as it is).
bool declareEntrySizes(const std::string& path, uint32_t size);
// Flips one byte of the first place where the bytes occur in the file (a stored entry's data).
bool flipByteOf(const std::string& path, const std::string& bytes);

} // namespace testing_support
