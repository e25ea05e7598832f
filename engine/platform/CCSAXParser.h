#pragma once
// A small, non-validating XML reader that reports elements and text to a delegate, enough
// for property lists: prolog, comments, DOCTYPE, CDATA, attributes, the five named entities
// and numeric character references. Malformed input stops the parse with false.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using CCSAXAttributes = std::vector<std::pair<std::string, std::string>>;

class CCSAXDelegator {
public:
    virtual ~CCSAXDelegator() = default;
    // A false result stops the parse, which then fails.
    virtual bool startElement(const std::string& name, const CCSAXAttributes& attributes) = 0;
    virtual bool endElement(const std::string& name) = 0;
    // Text between tags with entities decoded; may come in several pieces.
    virtual bool textHandler(const std::string& text) = 0;
};

class CCSAXParser {
public:
    void setDelegator(CCSAXDelegator* delegator) { m_pDelegator = delegator; }
    bool parse(const char* xml, size_t length);

private:
    CCSAXDelegator* m_pDelegator = nullptr;
};

} // namespace engine
