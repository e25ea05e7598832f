#include "common/KvCSVReader.h"

#include <memory>

#include "engine/platform/CCFileUtils.h"

KvCSVReader::Table KvCSVReader::loadDataFromFile(const char* path)
{
    Table table;
    if (!path) {
        return table;
    }
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(engine::CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &size));
    if (!data || size == 0) {
        return table;
    }
    std::string text(reinterpret_cast<const char*>(data.get()), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::vector<std::string> row;
        size_t from = 0;
        while (from < line.size()) {
            size_t comma = line.find(',', from);
            if (comma == std::string::npos) {
                row.push_back(line.substr(from));
                break;
            }
            row.push_back(line.substr(from, comma - from));
            from = comma + 1;
        }
        table.push_back(std::move(row));
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
    }
    table.pop_back();
    return table;
}

std::string KvCSVReader::getData(unsigned row, unsigned col) const
{
    if (row >= m_table.size() || col >= m_table[row].size()) {
        return std::string();
    }
    return m_table[row][col];
}

int KvCSVReader::split(std::vector<std::string>& out, const std::string& line) const
{
    int count = 0;
    if (line.empty()) {
        return 0;
    }
    size_t i = 0;
    size_t j = 0;
    do {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            j = advquoted(line, field, i + 1);
        } else {
            j = advplain(line, field, i);
        }
        out.push_back(field);
        ++count;
        i = j + 1;
    } while (j < line.size());
    return count;
}

size_t KvCSVReader::advquoted(const std::string& line, std::string& field, size_t i) const
{
    field.clear();
    size_t j = i;
    for (; j < line.size(); ++j) {
        if (line[j] == '"') {
            if (j + 1 < line.size() && line[j + 1] == '"') {
                field += '"';
                ++j;
                continue;
            }
            // Closing quote: the rest up to the next separator belongs to the field.
            size_t k = line.find_first_of(m_fieldsep, j + 1);
            if (m_fieldsep.empty() || k == std::string::npos) {
                k = line.size();
            }
            field.append(line, j + 1, k - (j + 1));
            return k;
        }
        field += line[j];
    }
    return j;
}

size_t KvCSVReader::advplain(const std::string& line, std::string& field, size_t i) const
{
    size_t j = m_fieldsep.empty() ? std::string::npos : line.find_first_of(m_fieldsep, i);
    if (j == std::string::npos) {
        j = line.size();
    }
    field = line.substr(i, j - i);
    return j;
}

void KvCSVReader::StringSplit(const std::string& s, std::vector<std::string>& out, const char* delimiter)
{
    if (!delimiter || !*delimiter) {
        if (!s.empty()) {
            out.push_back(s);
        }
        return;
    }
    char d = delimiter[0];
    size_t start = 0;
    while (start <= s.size()) {
        size_t at = s.find(d, start);
        size_t end = at == std::string::npos ? s.size() : at;
        if (end > start) {
            out.push_back(s.substr(start, end - start));
        }
        if (at == std::string::npos) {
            break;
        }
        start = at + 1;
    }
}
