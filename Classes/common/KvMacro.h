#pragma once
// English message building: articles ("a", "an", "the", "some"), singular and plural names
// for a count, capitals and placeholder replacement, over the monster and item word tables.
// The article and plural rules matter only for English texts.

#include <string>
#include <vector>

#include "common/DataTextFormat.h"
#include "common/KvCSVReader.h"

class KvMacro {
public:
    using Table = KvCSVReader::Table;

    static KvMacro* sharedInstance();

    // Replace the monster (table 0) or item (table 1) word table from a file.
    static void loadMonsterData(const char* path);
    static void loadItemData(const char* path);

    // First byte upper-cased when it is an ASCII lower-case letter.
    static std::string capitalizeStr(const char* text);
    // Kinds 0 and 2 "the ", 1 "a " or "an " (before a, e, i, o, u), 3 "some ", others "".
    static std::string getArticleStr(const char* word, int kind);
    // The table's article for a known word, else the default above.
    static std::string getArticleStr(const char* word, int kind, int table);
    // The name for a count: the singular or plural column of the word's row, capitalised; the
    // name itself when keep is set or nothing is found.
    static std::string getSPStr(const char* name, int count, int table, bool keep);
    static std::string getSPStr(int);
    // In English, each counted word of the text, written "word(s)" or "word(es)", reads singular
    // for a count of exactly one and plural for any other; other languages keep the text.
    static std::string countedStr(const std::string& text, long long count);
    // The text formatted with the arguments, each counted word agreeing with the number of the
    // last conversion before it (the first number for words before any conversion).
    static std::string formatCounted(const std::string& text, const std::vector<DataTextFormat::Arg>& args);
    // The key's text formatted with the count, its counted words agreeing with it.
    static std::string countStr(const char* key, long long count);
    // The text with the first placeholder replaced by the value; "" when there is none.
    static std::string replaceStr(const char* text, const char* placeholder, const char* value);
    static int getRowIndex(int column, const char* text, const Table& table);  // -1 when none
    static std::string getCellValueFromData(unsigned row, unsigned column, const Table& table);

    static Table monsterData;
    static Table itemData;

private:
    KvMacro() = default;
};
