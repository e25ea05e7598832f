#include "common/KvMacro.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"

KvMacro::Table KvMacro::monsterData;
KvMacro::Table KvMacro::itemData;

namespace {

// Table 0 monsters, 1 items; null for any other.
const KvMacro::Table* tableOf(int table)
{
    if (table == 0) {
        return &KvMacro::monsterData;
    }
    return table == 1 ? &KvMacro::itemData : nullptr;
}

// The column of the word's first row (matched in matchColumn), "" when none.
std::string lookup(const KvMacro::Table& table, unsigned matchColumn, const char* word, unsigned column)
{
    int row = KvMacro::getRowIndex(static_cast<int>(matchColumn), word, table);
    return row < 0 ? std::string() : KvMacro::getCellValueFromData(static_cast<unsigned>(row), column, table);
}

} // namespace

KvMacro* KvMacro::sharedInstance()
{
    static KvMacro instance;
    return &instance;
}

void KvMacro::loadMonsterData(const char* path)
{
    monsterData = KvCSVReader::loadDataFromFile(path);
}

void KvMacro::loadItemData(const char* path)
{
    itemData = KvCSVReader::loadDataFromFile(path);
}

std::string KvMacro::capitalizeStr(const char* text)
{
    std::string s = text ? text : "";
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    }
    return s;
}

std::string KvMacro::getArticleStr(const char* word, int kind)
{
    switch (kind) {
    case 0:
    case 2:
        return "the ";
    case 1:
        return word && word[0] != '\0' && std::strchr("aeiou", word[0]) ? "an " : "a ";
    case 3:
        return "some ";
    default:
        return "";
    }
}

std::string KvMacro::getArticleStr(const char* word, int kind, int table)
{
    static const unsigned kColumns[4] = {3, 4, 6, 7};
    const Table* t = tableOf(table);
    std::string article;
    if (t && kind >= 0 && kind < 4) {
        article = lookup(*t, 1, word, kColumns[kind]);
    }
    return article.empty() ? getArticleStr(word, kind) : article;
}

std::string KvMacro::getSPStr(const char* name, int count, int table, bool keep)
{
    std::string given = name ? name : "";
    if (keep) {
        return given;
    }
    unsigned column = count <= 1 ? 5 : 8;
    std::string result;
    if (table == 0) {
        result = capitalizeStr(count <= 1 ? given.c_str() : lookup(monsterData, 2, name, column).c_str());
    } else if (table == 1) {
        result = capitalizeStr(lookup(itemData, 2, name, column).c_str());
    }
    return result.empty() ? given : result;
}

std::string KvMacro::getSPStr(int)
{
    return std::string();
}

std::string KvMacro::countedStr(const std::string& text, long long count)
{
    if (DungeonClearInfo::getCurrentLanguage() != 0) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool afterLetter = i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]));
        const size_t suffix = text.compare(i, 3, "(s)") == 0 ? 1 : text.compare(i, 4, "(es)") == 0 ? 2 : 0;
        if (text[i] != '(' || !afterLetter || suffix == 0) {
            out += text[i];
            continue;
        }
        if (count != 1) {
            out.append(text, i + 1, suffix);
        }
        i += suffix + 1;
    }
    return out;
}

std::string KvMacro::formatCounted(const std::string& text, const std::vector<DataTextFormat::Arg>& args)
{
    // The text cut at each conversion; each piece counts by the number its conversion takes.
    std::vector<std::pair<size_t, long long>> pieces{{0, 0}};
    bool counted = false;
    size_t arg = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && std::strchr("-+ #0123456789.hlLqjzt", text[end])) {
            ++end;
        }
        if (end >= text.size() || text[end] == '%') {
            i = end;
            continue;
        }
        long long count = pieces.back().second;
        if (arg < args.size()) {
            if (const auto* n = std::get_if<int64_t>(&args[arg])) {
                count = *n;
            } else if (const auto* d = std::get_if<double>(&args[arg])) {
                count = std::llround(*d);
            }
            if (!counted && !std::holds_alternative<std::string>(args[arg])) {
                pieces.front().second = count;
                counted = true;
            }
            ++arg;
        }
        pieces.emplace_back(i, count);
        i = end;
    }
    std::string out;
    for (size_t p = 0; p < pieces.size(); ++p) {
        const size_t from = pieces[p].first;
        const size_t to = p + 1 < pieces.size() ? pieces[p + 1].first : text.size();
        out += countedStr(text.substr(from, to - from), pieces[p].second);
    }
    return DataTextFormat::format(out, args);
}

std::string KvMacro::countStr(const char* key, long long count)
{
    return formatCounted(CCLocalizedString(key, ""), {int64_t{count}});
}

std::string KvMacro::replaceStr(const char* text, const char* placeholder, const char* value)
{
    std::string s = text ? text : "";
    std::string p = placeholder ? placeholder : "";
    size_t at = s.find(p);
    if (at == std::string::npos) {
        return std::string();
    }
    return s.replace(at, p.size(), value ? value : "");
}

int KvMacro::getRowIndex(int column, const char* text, const Table& table)
{
    if (column < 0 || !text) {
        return -1;
    }
    for (size_t row = 0; row < table.size(); ++row) {
        const auto& fields = table[row];
        if (static_cast<size_t>(column) < fields.size() && fields[static_cast<size_t>(column)] == text) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

std::string KvMacro::getCellValueFromData(unsigned row, unsigned column, const Table& table)
{
    if (row >= table.size() || column >= table[row].size()) {
        return std::string();
    }
    return table[row][column];
}
