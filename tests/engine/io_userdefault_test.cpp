#include <gtest/gtest.h>

#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "support/TestLog.h"
#include "support/TestPaths.h"

using namespace engine;
using testing_support::TempDir;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
        CCFileUtils::sharedFileUtils()->setWritablePath(dir.path());
    }
    void TearDown() override
    {
        CCUserDefault::purgeSharedUserDefault();
        CCUserDefault::setFilePersistence(true);
        CCUserDefault::clearMemoryStore();
        CCFileUtils::purgeFileUtils();
    }
    static CCUserDefault* restart()
    {
        CCUserDefault::purgeSharedUserDefault();
        return CCUserDefault::sharedUserDefault();
    }
    TempDir dir;
};

void storeSample(CCUserDefault* u)
{
    u->setStringForKey("aToken", "tok <&> \"q\"\nline \xE3\x81\x82");
    u->setIntegerForKey("aPlatformENum", -7);
    u->setBoolForKey("obb_uncompress_success", true);
    u->setStringForKey("iToken", "");
}

void expectSample(CCUserDefault* u)
{
    EXPECT_EQ(u->getStringForKey("aToken"), "tok <&> \"q\"\nline \xE3\x81\x82");
    EXPECT_EQ(u->getIntegerForKey("aPlatformENum"), -7);
    EXPECT_TRUE(u->getBoolForKey("obb_uncompress_success"));
    EXPECT_EQ(u->getStringForKey("iToken", "default"), "");
    EXPECT_EQ(u->getStringForKey("SHORTAGE_FILE"), "");
    EXPECT_EQ(u->getIntegerForKey("HANDLERS", 3), 3);
    EXPECT_TRUE(u->getBoolForKey("absent", true));
}

} // namespace

TEST_F(UserDefaultTest, ValuesSurviveARestartThroughTheWritableFolder)
{
    EXPECT_FALSE(CCUserDefault::isXMLFileExist());
    storeSample(CCUserDefault::sharedUserDefault());
    EXPECT_EQ(CCUserDefault::getXMLFilePath(), dir.path() + "UserDefault.xml");
    EXPECT_TRUE(CCUserDefault::isXMLFileExist());
    expectSample(restart());
}

TEST_F(UserDefaultTest, WithoutFilesValuesStayForTheProcess)
{
    CCUserDefault::setFilePersistence(false);
    storeSample(CCUserDefault::sharedUserDefault());
    EXPECT_FALSE(CCUserDefault::isXMLFileExist());
    expectSample(restart());
    CCUserDefault::clearMemoryStore();
    EXPECT_EQ(restart()->getIntegerForKey("aPlatformENum"), 0);
}

TEST_F(UserDefaultTest, EachFlushIsRecordedWithTheValuesItSaw)
{
    CCUserDefault* u = CCUserDefault::sharedUserDefault();
    u->setStringForKey("SHORTAGE_FILE", "/cache/Published-iOS-EN/dungeon/area_3/1.bin");
    u->flush();
    u->setStringForKey("SHORTAGE_FILE", "");
    u->setIntegerForKey("HANDLERS", 0);
    ASSERT_EQ(u->flushes().size(), 1u);
    u->flush();
    ASSERT_EQ(u->flushes().size(), 2u);
    EXPECT_EQ(u->flushes()[0].at("SHORTAGE_FILE"), "/cache/Published-iOS-EN/dungeon/area_3/1.bin");
    EXPECT_EQ(u->flushes()[0].count("HANDLERS"), 0u);
    EXPECT_EQ(u->flushes()[1].at("SHORTAGE_FILE"), "");
    EXPECT_EQ(u->flushes()[1].at("HANDLERS"), "0");
}

TEST_F(UserDefaultTest, UnreadableFileStartsEmptyAndIsReplaced)
{
    testing_support::ScopedLogCapture log;
    dir.write("UserDefault.xml", "<plist><dict><key>a</key>");
    CCUserDefault* u = restart();
    EXPECT_EQ(u->getStringForKey("a", "none"), "none");
    EXPECT_TRUE(log.contains("settings file"));
    u->setIntegerForKey("a", 5);
    EXPECT_EQ(restart()->getIntegerForKey("a"), 5);
}
