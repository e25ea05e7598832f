#pragma once
// A fresh, empty master-data manager for one test, with the helpers that build small master
// documents and load the shared master fixture.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/GuerrillaQuestList.h"
#include "data/KvMasterDataManager.h"
#include "support/TestHost.h"
#include "support/TestPaths.h"

namespace testing_support {

// {"category": {"table": rows}} for one table given as JSON text.
inline std::string masterTable(const std::string& category, const std::string& table, const std::string& rows)
{
    return "{\"" + category + "\": {\"" + table + "\": " + rows + "}}";
}

inline std::string masterFixturePath()
{
    return sourceDir() + "/server/fixtures/master.json";
}

inline std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MasterDataTest : public ::testing::Test {
protected:
    MasterDataTest() { discard(); }
    ~MasterDataTest() override { discard(); }

    KvMasterDataManager* master() { return KvMasterDataManager::sharedMasterDataManager(); }
    KvMasterDataManager* load(const std::string& json)
    {
        bool ok = master()->loadMasterData(reinterpret_cast<const unsigned char*>(json.data()), json.size());
        EXPECT_TRUE(ok) << json;
        return master();
    }
    KvMasterDataManager* loadFixture() { return load(readText(masterFixturePath())); }

    // As the language-choice scene does: the instance goes, the next call starts empty.
    static void discard()
    {
        delete KvMasterDataManager::m_SharedMasterDataManager;
        KvMasterDataManager::m_SharedMasterDataManager = nullptr;
        GuerrillaQuestList::clear();
    }

    TestHost host;
};

} // namespace testing_support
