// Fuzz target for property lists and the XML reader under them: the first byte picks the
// bare reader (with a delegate that checks elements balance), the plist reader, or the
// stored user settings read back from their file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCPlistReader.h"
#include "engine/platform/CCSAXParser.h"
#include "engine/platform/CCUserDefault.h"

namespace {

// Every end matches the innermost open element.
class BalanceCheck : public engine::CCSAXDelegator {
public:
    bool startElement(const std::string& name, const engine::CCSAXAttributes&) override
    {
        m_open.push_back(name);
        return true;
    }
    bool endElement(const std::string& name) override
    {
        fuzz::check(!m_open.empty() && m_open.back() == name);
        m_open.pop_back();
        return true;
    }
    bool textHandler(const std::string&) override { return true; }

private:
    std::vector<std::string> m_open;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    if (size < 1) {
        return 0;
    }
    const char* xml = reinterpret_cast<const char*>(data + 1);
    size_t length = size - 1;
    switch (data[0] % 3) {
    case 0: {
        BalanceCheck balance;
        engine::CCSAXParser parser;
        parser.setDelegator(&balance);
        parser.parse(xml, length);
        break;
    }
    case 1: engine::CCPlistReader::readData(xml, length); break;
    default: {
        engine::CCFileUtils::sharedFileUtils()->setWritablePath(fuzz::scratchFolder());
        engine::CCUserDefault::setFilePersistence(true);
        fuzz::writeFile(engine::CCUserDefault::getXMLFilePath(), std::string(xml, length));
        engine::CCUserDefault::purgeSharedUserDefault();
        engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
        settings->getStringForKey("key");
        settings->getIntegerForKey("key");
        settings->getBoolForKey("key");
        break;
    }
    }
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
