#pragma once
// Formats texts that come from data (string tables, master data, replies) and are used as
// printf formats. Conversions take the arguments in order; a conversion whose argument has
// another type, or that has no argument left, and "%n" are copied as they stand; "%%" is "%".
// For well-formed texts the result equals printf's.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class DataTextFormat {
public:
    using Arg = std::variant<int64_t, double, std::string>;

    static std::string format(const std::string& text, const std::vector<Arg>& args);
};
