#pragma once
// Reads comma-separated word tables (the English monster names and the like) into rows of
// text fields. No quoting: every comma separates, fields keep their spaces and "\r".

#include <string>
#include <vector>

class KvCSVReader {
public:
    using Table = std::vector<std::vector<std::string>>;

    KvCSVReader() = default;
    virtual ~KvCSVReader() = default;

    // The file (through the search paths): one row per "\n"-ended line, an empty line an
    // empty row, no empty field after a trailing comma. The last row is dropped: the files
    // end with one terminating line. Unreadable: an empty table.
    static Table loadDataFromFile(const char* path);

    // Field of the reader's own table; "" out of range.
    std::string getData(unsigned row, unsigned col) const;

    // Quoted-field splitter over the reader's separator characters: a field that starts with
    // '"' runs to its closing quote ("" stands for one quote), others to the next separator.
    // Appends every field of the line to out; returns the number appended.
    int split(std::vector<std::string>& out, const std::string& line) const;
    // Splits s at the first character of delimiter into its non-empty pieces (appended).
    static void StringSplit(const std::string& s, std::vector<std::string>& out, const char* delimiter);

protected:
    size_t advquoted(const std::string& line, std::string& field, size_t i) const;
    size_t advplain(const std::string& line, std::string& field, size_t i) const;

    Table m_table;
    std::string m_fieldsep;
};
