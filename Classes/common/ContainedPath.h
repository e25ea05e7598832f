#pragma once
// The one check for outside names (zip entries, asset tags and file names, downloaded
// package names) that the client writes, creates, renames or deletes below a folder.

#include <string>

class ContainedPath {
public:
    // True for a relative name that stays inside whatever folder it is joined to: not
    // empty, not absolute, no backslash, NUL or drive prefix ("C:"), no ".." component.
    static bool isContained(const std::string& name);
    // base + name (a "/" put between them when base lacks one) when the name is contained.
    static bool join(const std::string& base, const std::string& name, std::string& out);
};
