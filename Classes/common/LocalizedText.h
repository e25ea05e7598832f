#pragma once
// A string-table text by its key, with no comment: how most sources read their texts.

#include <string>

#include "common/CCLocalizedString.h"

inline std::string text(const char* key) { return CCLocalizedString(key, ""); }
