// Fuzz target for word tables: the first byte picks a string table (looked up through
// CCLocalizedString) or a CSV file (read whole, then split with quoted fields).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/CCLocalizedString.h"
#include "common/KvCSVReader.h"
#include "engine/platform/CCFileUtils.h"

namespace {

class CommaSplitter : public KvCSVReader {
public:
    CommaSplitter() { m_fieldsep = ","; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    if (size < 1) {
        return 0;
    }
    const std::string& scratch = fuzz::scratchFolder();
    engine::CCFileUtils::sharedFileUtils()->setResourceRoot(scratch);
    std::string content = fuzz::text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        fuzz::writeFile(scratch + "builtin/data-en/Localized_en", content);
        setClearFlag(true);
        fuzz::check(CCLocalizedString("KEY", nullptr) != nullptr);
        fuzz::check(std::string(CCLocalizedString("", nullptr)).size() <= content.size());
        return 0;
    }
    fuzz::writeFile(scratch + "table.csv", content);
    KvCSVReader::Table table = KvCSVReader::loadDataFromFile((scratch + "table.csv").c_str());
    size_t total = 0;
    for (const auto& row : table) {
        for (const std::string& field : row) {
            total += field.size();
        }
    }
    fuzz::check(total <= content.size());
    CommaSplitter splitter;
    std::vector<std::string> fields;
    int count = splitter.split(fields, content);
    fuzz::check(count >= 0 && static_cast<size_t>(count) == fields.size());
    KvCSVReader::StringSplit(content, fields, ",");
    return 0;
}
