// A scene's request to the local game server, which checks every signature: the common
// reply fields reach the save data and the header, and a maintenance answer opens the base's
// maintenance dialog.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/BannerManager.h"
#include "data/CampaignDataList.h"
#include "data/KvHttpClient.h"
#include "data/KvSaveDataManager.h"
#include "engine/network/CCHttpClient.h"

namespace ccb_test {
namespace {

using namespace engine;


class SceneEndToEndTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        loadSave(R"({"player": {"usrId": 10001, "stamina": 3, "staminaMax": 30}})");
        writeScene("CCBSceneMyPage.ccbi");
        writeScene("CCBSceneTop.ccbi");
        scene = runScene("CCBSceneMyPage.ccbi");
        ASSERT_NE(scene, nullptr);
    }
    // Ticks (the director hands the answers over) until the scene has n replies.
    bool waitForReplies(size_t n)
    {
        return waitFor([&] { return scene->replyCodes.size() >= n; });
    }

    void write(const SceneFileWriter& file, const std::string& name)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(name, std::string(bytes.begin(), bytes.end()));
    }

    // The answer to a "load" naming those sections.
    void reply(picojson::object& body, std::initializer_list<const char*> sections)
    {
        picojson::array cmd;
        for (const char* section : sections) {
            cmd.push_back(picojson::value(section));
        }
        picojson::object load{{"cmd", picojson::value(cmd)}};
        scene->onAnswer = [&](const KvHttpResponseData& answer) {
            if (answer.getRoot().is<picojson::object>()) {
                body = answer.getRoot().get<picojson::object>();
            }
        };
        ASSERT_EQ(scene->httpRequest("load", &load, scene, callfuncND_selector(TestScene::onReply)), 1);
        ASSERT_TRUE(waitForReplies(scene->replyCodes.size() + 1));
        scene->onAnswer = nullptr;
    }

    TestScene* scene = nullptr;
};

TEST_F(SceneEndToEndTest, TheRepliesCommonFieldsReachTheSaveDataAndTheHeader)
{
    KvCommon::setServerClock(1000);
    ASSERT_EQ(scene->httpRequest("load/topmessage", nullptr, scene, callfuncND_selector(TestScene::onReply)), 1);
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{1}));
    EXPECT_EQ(scene->checkResults, (std::vector<bool>{false}));
    SavePlayerData player;
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.stamina, 18);
    EXPECT_EQ(scene->header()->getShownPlayerData().stamina, 18);
    EXPECT_GT(KvCommon::getServerClock(), 1700000000) << "the server's clock";
    EXPECT_EQ(KvCommon::getTopMessageFutureDevelopment(), "New quests soon");
    EXPECT_EQ(KvCommon::getTopMessageFromSupport(), "Maintenance finished");
    EXPECT_TRUE(openDialogs(scene).empty());
}

TEST_F(SceneEndToEndTest, TheNewsRequestIsAnsweredWithTheNewsPageText)
{
    std::string text;
    scene->onAnswer = [&](const KvHttpResponseData& reply) {
        picojson::object information;
        reply.getObject(information, "information");
        text = information.count("text") && information["text"].is<std::string>() ? information["text"].get<std::string>() : "";
    };
    scene->httpRequest("load/information", nullptr, scene, callfuncND_selector(TestScene::onReply));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{1}));
    EXPECT_EQ(text, "<p>Welcome to the news page.</p>");
}

TEST_F(SceneEndToEndTest, AMaintenanceAnswerOpensTheMaintenanceDialog)
{
    EXPECT_EQ(server.command(R"({"cmd":"result","path":"load/topmessage","code":40,)"
                             R"("fields":{"maintenance_end_time":"2026/01/02 15:00",)"
                             R"("maintenance_announce_link":"http://news.example.com/1"}})"),
              "ok result");
    scene->httpRequest("load/topmessage", nullptr, scene, callfuncND_selector(TestScene::onReply));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{40}));
    EXPECT_EQ(scene->checkResults, (std::vector<bool>{true}));
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(buttonNames(dialogs[0]),
              (std::vector<std::string>{"http_maintenance_dialog_ok", "http_maintenance_dialog_announce"}));
    EXPECT_EQ(itemText(dialogs[0], "info_1"), "2026/01/02 15:00");
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00013"}));
    pressButton(dialogs[0], "http_maintenance_dialog_ok");
    host.tick();
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneTop.ccbi");
}

TEST_F(SceneEndToEndTest, AnAnswerThatRaisesGoldAndStaminaCountsTheHeaderUp)
{
    // A screen whose header shows gold and stamina; the scene keeps the answer's gold.
    SceneFileWriter headerFile("CCBScenePartsHeader");
    headerFile.root().add(SceneNode("CCBCountNumObj").member(kSceneTargetDocumentRoot, "_ccbLabelGold"));
    headerFile.root().add(SceneNode("CCBCountNumObj").member(kSceneTargetDocumentRoot, "_ccbLabelStaminaCrt"));
    write(headerFile, "interface/obj/TestHeaderWithCounters.ccbi");
    SceneFileWriter screen("TestScene");
    screen.addSequence("SceneIn", 0.5f);
    screen.root().add(SceneNode("CCBFile")
                          .member(kSceneTargetDocumentRoot, "_ccbHeader")
                          .set("ccbFile", SceneValue::ccbFile("interface/obj/TestHeaderWithCounters.ccb")));
    write(screen, "interface/scene/CCBSceneHeaderCount.ccbi");
    KvCommon::setServerClock(1000);
    loadSave(R"({"player": {"usrId": 10001, "stamina": 3, "staminaMax": 30, "coin": 100}})");
    save()->setStamina(3);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneHeaderCount.ccbi", nullptr, nullptr);
    host.tick();
    scene = runningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->header(), nullptr);
    auto* gold = dynamic_cast<CCBCountNumObj*>(scene->header()->getChildren()->objectAtIndex(0));
    auto* stamina = dynamic_cast<CCBCountNumObj*>(scene->header()->getChildren()->objectAtIndex(1));
    ASSERT_TRUE(gold && stamina);
    EXPECT_EQ(gold->getNumber(), 100);
    EXPECT_EQ(stamina->getNumber(), 3);

    scene->onAnswer = [this](const KvHttpResponseData& reply) {
        SavePlayerData player;
        ASSERT_TRUE(save()->getPlayerData(&player));
        player.coin = reply.getIntegerObject("coin");
        save()->setPlayerData(&player);
    };
    EXPECT_EQ(server.command(R"({"cmd":"result","path":"load/topmessage","code":1,)"
                             R"("fields":{"coin":2500,"apiexecutedstamina":25}})"),
              "ok result");
    scene->httpRequest("load/topmessage", nullptr, scene, callfuncND_selector(TestScene::onReply));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{1}));
    host.tick();
    EXPECT_TRUE(gold->isCounting() && stamina->isCounting()) << "counting up";
    host.advance(0.2f);
    EXPECT_GT(gold->getNumber(), 100);
    EXPECT_LT(gold->getNumber(), 2500);
    host.advance(0.2f);
    EXPECT_EQ(gold->getNumber(), 2500);
    EXPECT_EQ(stamina->getNumber(), 25);
}

TEST_F(SceneEndToEndTest, ANewGameDayCarriesTheLoginBonusOnceAndTheGuideFlagIsKept)
{
    struct Seen {
        bool rush = false;
        bool counters = false;
        int mapKeyFlag = -1;
    };
    std::vector<Seen> seen;
    scene->onAnswer = [&](const KvHttpResponseData& reply) {
        picojson::object bonus;
        picojson::object save;
        reply.getObject(bonus, "loginbonus");
        reply.getObject(save, "savedata");
        Seen s;
        s.rush = bonus.count("rush") > 0;
        s.counters = bonus.count("rush_count") > 0 && bonus.count("total_count") > 0;
        if (save.count("player") && save["player"].is<picojson::object>()) {
            const picojson::object& player = save["player"].get<picojson::object>();
            auto flag = player.find("first_get_map_key");
            s.mapKeyFlag = flag != player.end() && flag->second.is<double>() ? static_cast<int>(flag->second.get<double>()) : 0;
        }
        seen.push_back(s);
    };
    picojson::array cmd{picojson::value("loginbonus"), picojson::value("savedata")};
    picojson::object load{{"cmd", picojson::value(cmd)}};
    auto send = [&](const char* path, const picojson::object* body) {
        ASSERT_EQ(scene->httpRequest(path, body, scene, callfuncND_selector(TestScene::onReply)), 1);
        ASSERT_TRUE(waitForReplies(scene->replyCodes.size() + 1));
    };
    send("load", &load);
    ASSERT_EQ(server.command(R"({"cmd":"newday"})"), "ok newday");
    send("load", &load);
    send("load", &load);
    const picojson::object empty;
    send("firsttutorial/update_first_get_map_key_flg", &empty);
    send("load", &load);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{1, 1, 1, 1, 1}));
    const bool rush[] = {false, true, false, false, false};
    for (size_t i : {0u, 1u, 2u, 4u}) {
        EXPECT_EQ(seen[i].rush, rush[i]) << "load " << i;
        EXPECT_TRUE(seen[i].counters) << "load " << i;
    }
    EXPECT_EQ(seen[2].mapKeyFlag, 0);
    EXPECT_EQ(seen[4].mapKeyFlag, 1) << "the stored guide flag";
}

// What the home page reads of "load": a team of five owned monsters, the quest that opens the
// banners cleared, the running campaigns two weeks from their end, two banners (one opening the
// stamp card) and the three friends the save counts, each seen hours before.
TEST_F(SceneEndToEndTest, TheLoadAnswerCarriesWhatTheHomePageShows)
{
    picojson::object body;
    reply(body, {"savedata", "campaigndata", "bannerdata", "friendlist"});
    ASSERT_TRUE(body["savedata"].is<picojson::object>());
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->loadSaveDataFromJsonString(picojson::value(body["savedata"]).serialize().c_str());
    SavePartyData party;
    ASSERT_TRUE(save->getPartyDataFromSlotId(0, &party));
    for (int member : {party.leader, party.member1, party.member2, party.member3, party.member4}) {
        savemonsterdata owned;
        EXPECT_TRUE(save->getMonsterDataFromInventoryId(member, &owned, false)) << member;
    }
    SaveQuestData quest;
    ASSERT_TRUE(save->getQuestData(10010301, &quest));
    EXPECT_EQ(quest.state, 2);

    ASSERT_TRUE(body["campaigndata"].is<picojson::array>());
    ASSERT_TRUE(body["servertime"].is<double>());
    const int64_t servertime = static_cast<int64_t>(body["servertime"].get<double>());
    CampaignDataList::parseCampaignData(body["campaigndata"].get<picojson::array>());
    std::vector<std::string> popups;
    for (const CampaignData& c : CampaignDataList::getCampaignDataListForMypage()) {
        popups.push_back(c.popupFile);
        // Two weeks left on whatever day the server answers, as a running campaign reads.
        EXPECT_EQ(c.complete_date - servertime, 14 * 86400) << c.popupFile;
    }
    CampaignDataList::clear();
    EXPECT_EQ(popups, (std::vector<std::string>{"interface/sceneparts/CCBScenePartsCpPopUp09.ccbi",
                                                "interface/sceneparts/CCBScenePartsCpPopUp07.ccbi",
                                                "interface/sceneparts/CCBScenePartsCpPopUp08.ccbi"}));

    ASSERT_TRUE(body["bannerdata"].is<picojson::array>());
    BannerManager::sharedBannerManager()->init(body["bannerdata"].get<picojson::array>());
    std::vector<BannerData> banners;
    BannerManager::sharedBannerManager()->get(KvCommon::getUnixTime(), banners);
    BannerManager::m_banners.clear();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].destination, "openStampOverview");
    EXPECT_NE(banners[1].destination, "openStampOverview");

    ASSERT_TRUE(body["friendlist"].is<picojson::object>());
    std::vector<GuestUserData> friends;
    KvCommon::parseGuestUserData(friends, body["friendlist"].get<picojson::object>());
    EXPECT_EQ(friends.size(), 3u);
    for (const GuestUserData& g : friends) {
        // Seen within the day before the answer, whatever day the server answers on.
        EXPECT_GE(g.friend_active, servertime - 86400) << g.name;
        EXPECT_LE(g.friend_active, servertime) << g.name;
    }
    SavePlayerData player;
    save->getPlayerData(&player);
    EXPECT_EQ(player.friend_count, 3);
}

} // namespace
} // namespace ccb_test
