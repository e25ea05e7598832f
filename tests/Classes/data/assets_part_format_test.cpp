// The asset list's part-name format: a width no part name can hold is refused before any
// name is formatted (found by the layout-list fuzz target: "%777777710u" formatted a
// 777 MB name before the length check threw it away).

#include <gtest/gtest.h>

#include "data/JsonUtil.h"
#include "data/KvAssetsManager.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

namespace {

TEST(AssetsPartFormat, AWidthNoPartNameCanHoldIsRefusedUnformatted)
{
    testing_support::TestHost host;
    const struct {
        const char* file;
        bool kept;
        const char* why;
    } cases[] = {
        {"pack_%03d.zip", true, ""},
        {"pack_%-8u.zip", true, ""},
        {"p_%777777710u.zip", false, "file is not a part-number format"},
        {"p_%64d.zip", false, "file is not a part-number format"},
        {"p_%60d.zip", false, "part name too long"},
    };
    for (const auto& c : cases) {
        picojson::value list;
        ASSERT_TRUE(JsonUtil::parse(std::string("{\"files\": [{\"tag\": \"pack\", \"version\": 1, \"file\": \"") + c.file +
                                        "\", \"size\": 10, \"outpath\": \"pack\", \"pack\": 0}]}",
                                    list));
        testing_support::ScopedLogCapture log;
        auto* manager = new KvAssetsManager();
        manager->loadAssetsList(list.get<picojson::object>());
        EXPECT_EQ(manager->getList().size(), c.kept ? 1u : 0u) << c.file;
        if (!c.kept) {
            EXPECT_TRUE(log.contains(std::string("asset list element dropped: ") + c.why)) << c.file;
        }
        manager->release();
    }
}

} // namespace
