// The loading scene's master download ("master.bin": header result code, length-prefixed
// zlib) and the "load" body with its local mail counts.

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <fstream>

#include "Classes/ccb/LoadingSceneFiles.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"

namespace ccb_test {
namespace {

using namespace engine;

class LoadingTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeLoadingScene(res);
        http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    CCBSceneLoading* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneLoading.ccbi"), nullptr, nullptr));
        CCScene* scene = host.director()->getRunningScene();
        return scene ? dynamic_cast<CCBSceneLoading*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    void run()
    {
        for (int i = 0; i < 90; ++i) {
            http.deliver();
            host.tick();
        }
        settle();
    }
    size_t sentTo(const std::string& path) const
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : const_cast<LoadingTest*>(this)->http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path);
        }
        return n;
    }
    // The error line of the connection-error dialog, or "" when none is open.
    std::string errorLine(CCBSceneLoading* scene) const
    {
        std::vector<DialogObj*> dialogs = openDialogs(scene);
        return dialogs.empty() ? "" : itemText(dialogs.back(), "info_2");
    }
};

TEST_F(LoadingTest, OneMasterRequestOnceTheConnectionDialogShowsThenLoad)
{
    http->answer("tool/resource",
                 FakeHttpAnswer::respond(masterBody(R"({"monster": {}})")).header("result_code: 1"));
    CCBSceneLoading* scene = open();
    ASSERT_NE(scene, nullptr);
    host.advance(0.35f);
    EXPECT_EQ(sentTo("tool/resource"), 0u) << "not before \"SceneIdle\" ended";
    run();
    EXPECT_EQ(sentTo("tool/resource"), 1u);
    EXPECT_TRUE(scene->isMasterDataLoaded());
    ASSERT_EQ(sentTo("load"), 1u);
    const std::string body = http->lastSent("load")->body;
    EXPECT_EQ(body.find("masterdata"), std::string::npos) << body;
    EXPECT_NE(body.find("\"client_type\":2"), std::string::npos) << body;
}

TEST_F(LoadingTest, MasterBodiesThatAreRefusedOrPassed)
{
    const std::string good = masterBody(R"({"monster": {}})");
    const struct {
        const char* what;
        std::string body;
        const char* header;
        int place;  // 0: accepted
    } cases[] = {
        {"header code 1", good, "result_code: 1", 0},
        {"no header code", good, "", 0},
        {"a longer length than inflates", masterBody("{}", 3), "result_code: 1", CCBSceneLoading::kPlaceSize},
        {"a length beyond the limit", masterBody("{}", 0xFFFFFFF0u), "", CCBSceneLoading::kPlaceSize},
        {"two bytes", std::string("\x01\x02", 2), "", CCBSceneLoading::kPlaceSize},
        {"an empty body", "", "", CCBSceneLoading::kPlaceEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHttpAnswer answer = FakeHttpAnswer::respond(c.body);
        if (c.header[0]) {
            answer.header(c.header);
        }
        http->answer("tool/resource", answer);
        http->clearSent();
        host.director()->end();
        host.tick();
        CCBSceneLoading* scene = open();
        run();
        EXPECT_EQ(scene->isMasterDataLoaded(), c.place == 0);
        EXPECT_EQ(sentTo("load"), c.place == 0 ? 1u : 0u);
        if (c.place != 0) {
            EXPECT_EQ(errorLine(scene), scene->createErrorDialogCode(-1, c.place));
        }
    }
}

TEST_F(LoadingTest, HeaderCodeTwoGoesToTheBase)
{
    http->answer("tool/resource", FakeHttpAnswer::respond(R"({"result_code": 2})").header("result_code: 2"));
    CCBSceneLoading* scene = open();
    run();
    EXPECT_FALSE(scene->isMasterDataLoaded());
    EXPECT_EQ(sentTo("load"), 0u);
    EXPECT_NE(errorLine(scene), scene->createErrorDialogCode(-1, CCBSceneLoading::kPlaceSize));
}

TEST_F(LoadingTest, OkAfterAFailedLoadSendsLoadAgainWithoutMasterData)
{
    http->answer("tool/resource", FakeHttpAnswer::respond(masterBody("{}")).header("result_code: 1"));
    http->answerOnce("load", FakeHttpAnswer::failure());
    CCBSceneLoading* scene = open();
    run();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    pressButton(dialogs.back(), "http_errdig_ok");
    run();
    EXPECT_EQ(sentTo("tool/resource"), 1u);
    ASSERT_EQ(sentTo("load"), 2u);
    EXPECT_EQ(http->lastSent("load")->body.find("masterdata"), std::string::npos);
}

// "002.bin" as the mailbox keeps it: every byte complemented.
void writeMailFile(const testing_support::TestHost& host, const std::string& json)
{
    std::string bytes = json;
    for (char& c : bytes) {
        c = static_cast<char>(~c);
    }
    std::ofstream(host.writable().file("002.bin"), std::ios::binary) << bytes;
}

std::string mails(int n, int64_t time, int type = 1)
{
    std::string list;
    for (int i = 0; i < n; ++i) {
        list += std::string(i ? "," : "") + "{\"newmail\": " + std::to_string(i % 2) +
                ", \"time\": " + std::to_string(time) + ", \"type\": " + std::to_string(type) + "}";
    }
    return "{\"mail_id\": \"m9\", \"receive_time\": 77, \"maillist\": [" + list + "]}";
}

TEST_F(LoadingTest, TheLoadBodyCountsTheKeptLocalMails)
{
    const int64_t now = 2000000000;
    KvCommon::setServerClock(now);
    const struct {
        const char* what;
        std::string file;
        int count;  // 0: no "count"
    } cases[] = {
        {"no file", "", 0},
        {"200 kept", mails(200, now - 10), -1},
        {"199 kept", mails(199, now - 10), 1},
        {"1,209,599 s old: kept", mails(1, now - 1209599), 199},
        {"1,209,600 s old: dropped", mails(1, now - 1209600), 200},
        {"in the future: dropped", mails(1, now + 1), 200},
        {"type 2 never expires", mails(1, 0, 2), 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(host.writable().file("002.bin").c_str());
        if (!c.file.empty()) {
            writeMailFile(host, c.file);
        }
        auto* scene = CCBSceneLoading::create();
        picojson::object body;
        scene->createLoadPostData(body);
        EXPECT_EQ(body.count("count"), c.count ? 1u : 0u);
        if (c.count) {
            EXPECT_EQ(body["count"].get<double>(), c.count);
            EXPECT_EQ(body["mail_id"].get<std::string>(), "m9");
        }
        EXPECT_EQ(body["shortage_file"].get<std::string>(), "");
    }
    EXPECT_TRUE(CCBSceneLoading::checkExpiration(int64_t{1} << 40, (int64_t{1} << 40) - 5, 10)) << "64-bit seconds";
}

} // namespace
} // namespace ccb_test
