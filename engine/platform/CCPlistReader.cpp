#include "engine/platform/CCPlistReader.h"

#include <vector>

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCSAXParser.h"

namespace engine {

namespace {

bool isScalarTag(const std::string& name)
{
    return name == "string" || name == "integer" || name == "real" || name == "date" || name == "data";
}

class PlistBuilder : public CCSAXDelegator {
public:
    ~PlistBuilder() override { CC_SAFE_RELEASE(m_root); }

    CCObject* takeRoot()
    {
        CCObject* root = m_root;
        m_root = nullptr;
        return root;
    }

    bool startElement(const std::string& name, const CCSAXAttributes&) override
    {
        if (m_capturing) {
            return false;  // no element may nest inside a key or a scalar
        }
        if (name == "plist") {
            return m_stack.empty() && !m_root;
        }
        if (name == "dict" || name == "array") {
            CCObject* container = name == "dict" ? static_cast<CCObject*>(new CCDictionary())
                                                 : static_cast<CCObject*>(new CCArray());
            if (!attach(container)) {
                return false;
            }
            m_stack.push_back(container);
            return true;
        }
        if (name == "key") {
            if (m_stack.empty() || !dynamic_cast<CCDictionary*>(m_stack.back())) {
                return false;
            }
        } else if (name == "true" || name == "false") {
            return attach(new CCString(name == "true" ? "1" : "0"));
        } else if (!isScalarTag(name)) {
            return false;
        }
        m_capturing = true;
        m_text.clear();
        return true;
    }

    bool endElement(const std::string& name) override
    {
        if (name == "dict" || name == "array") {
            m_stack.pop_back();
            m_hasKey = false;
            return true;
        }
        if (name == "key") {
            m_capturing = false;
            m_key = m_text;
            m_hasKey = true;
            return true;
        }
        if (isScalarTag(name)) {
            m_capturing = false;
            return attach(new CCString(m_text));
        }
        return true;  // plist, true, false
    }

    bool textHandler(const std::string& text) override
    {
        if (m_capturing) {
            m_text += text;
        }
        return true;
    }

private:
    // Takes over the one reference of a new object: the root keeps it, a child is handed to
    // its container. A value in a dict needs a key before it.
    bool attach(CCObject* object)
    {
        if (m_stack.empty()) {
            if (m_root) {
                object->release();
                return false;
            }
            m_root = object;
            return true;
        }
        bool ok = true;
        if (auto* dict = dynamic_cast<CCDictionary*>(m_stack.back())) {
            ok = m_hasKey;
            if (ok) {
                dict->setObject(object, m_key);
                m_hasKey = false;
            }
        } else {
            static_cast<CCArray*>(m_stack.back())->addObject(object);
        }
        object->release();
        return ok;
    }

    CCObject* m_root = nullptr;
    std::vector<CCObject*> m_stack;  // open containers, owned by their parents or the root
    std::string m_key;
    bool m_hasKey = false;
    std::string m_text;
    bool m_capturing = false;
};

} // namespace

CCObject* CCPlistReader::readData(const char* xml, size_t length)
{
    PlistBuilder builder;
    CCSAXParser parser;
    parser.setDelegator(&builder);
    if (!parser.parse(xml, length)) {
        return nullptr;
    }
    CCObject* root = builder.takeRoot();
    return root ? root->autorelease() : nullptr;
}

CCObject* CCPlistReader::readFile(const std::string& fileName)
{
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(fileName.c_str(), "rb", &size);
    if (!data) {
        return nullptr;
    }
    CCObject* root = readData(reinterpret_cast<const char*>(data), size);
    delete[] data;
    if (!root) {
        Log::writef(LogLevel::Warn, "engine", "not a property list: %s", fileName.c_str());
    }
    return root;
}

// The engine's dictionary and array file readers: a missing or unreadable file gives an
// empty container, so a lookup in it finds nothing instead of crashing.
CCDictionary* CCDictionary::createWithContentsOfFile(const char* fileName)
{
    if (auto* dict = dynamic_cast<CCDictionary*>(CCPlistReader::readFile(fileName ? fileName : ""))) {
        return dict;
    }
    return CCDictionary::create();
}

CCArray* CCArray::createWithContentsOfFile(const char* fileName)
{
    if (auto* array = dynamic_cast<CCArray*>(CCPlistReader::readFile(fileName ? fileName : ""))) {
        return array;
    }
    return CCArray::create();
}

} // namespace engine
