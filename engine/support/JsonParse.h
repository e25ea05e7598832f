#pragma once
// The one JSON reader for text from outside (replies, socket messages, files): nesting of
// objects and arrays together is limited, numbers beyond a double's range are refused and
// nothing is thrown.

#include <picojson.h>

#include <cstddef>
#include <string>

namespace engine {

// Objects and arrays nested deeper than this are refused (the recursive parse stays far
// from the end of any thread's stack).
constexpr size_t kJsonMaxDepth = 100;

// Parses the whole text as one JSON value; white space may surround it. On failure out is
// null and error (when given) says why, without quoting the text.
bool parseJson(const char* begin, const char* end, picojson::value& out, std::string* error = nullptr);
bool parseJson(const std::string& text, picojson::value& out, std::string* error = nullptr);
// The same for a file's text; a plain file is mapped and its pages let go as the reader
// passes them, so the text is never resident whole beside the tree. False also when the
// file cannot be opened or read.
bool parseJsonFile(const std::string& path, picojson::value& out, std::string* error = nullptr);

} // namespace engine
