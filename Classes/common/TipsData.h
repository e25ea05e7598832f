#pragma once
// The loading tips and advice: titles, each with entries of a subtitle and a description,
// from the language's "tips_data.plist". The file is JSON scrambled by XOR with one key byte
// that depends on the file length:
//   {"tips": {"0000": {"title": ..., "subitem": {"0000": {"subtitle": ..., "description": ...}}}}}
// Titles and entries are numbered "%04d" from "0000" up to the first missing one.

#include <picojson.h>

#include <memory>
#include <string>

class TipsData {
public:
    virtual ~TipsData() = default;

    static TipsData* createTipsData();  // made and loaded on the first call
    static TipsData* getInstance();     // null before createTipsData
    static void releaseTipsData();

    // A missing file leaves an empty document (no titles).
    bool loadTipsDataFromFile();
    // Parses the JSON text; on a parse error false, the document and title count unchanged.
    bool loadTipsData(unsigned char* bytes, unsigned long len);

    picojson::value getDataValue() const { return m_data; }
    bool getTitle(int i, std::string& title);
    int getTitleMax();
    int getTitleMax() const { return m_titleMax; }  // the count stored at load
    void setTitleMax(int max) { m_titleMax = max; }
    bool getSubTitle(int i, int j, std::string& subtitle, std::string& description);
    int getSubTitleMax(int i);
    // A random entry of a random title; false, both texts unchanged and no further draw when
    // there is no title or the drawn title has no entry.
    bool getRandSelectSubTitle(std::string& subtitle, std::string& description);

    static std::unique_ptr<TipsData> m_SharedTipsData;

private:
    const picojson::object* title(int i) const;
    const picojson::object* entry(int i, int j) const;

    picojson::value m_data;
    int m_titleMax = 0;
};
