#pragma once
// The prize box's test world: the row buttons, badge and frame, the contents panel, the four
// box scenes' files with the members and timelines they bind, a league state, and builders
// for the box contents, its layout and the draw results as the server sends them.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "common/ButtonControler.h"
#include "common/KvCommon.h"
#include "data/GachaResultDispInfo.h"
#include "data/ItemListDataList.h"
#include "engine/core/CCScene.h"
#include "support/TestImages.h"

namespace ccb_test {

constexpr int64_t kGachaNow = 1700000000;

// One prize kind of the box: reward type, prize order, maximum and drawn count.
struct BoxPrize {
    int type;
    int order;
    int max;
    int drawn;
    std::string name = "Prize";
    int rewardId = 0;
};

// One drawn prize.
struct DrawnPrize {
    int type;
    int order;
    int id = 0;
    int num = 100;
    int letter = 0;
};

inline std::string boxContent(const std::vector<BoxPrize>& prizes)
{
    std::string rewards;
    std::string drawn;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const BoxPrize& p = prizes[i];
        const std::string key = std::to_string(i + 1);
        rewards += (i ? ", \"" : "\"") + key + "\": {\"name\": \"" + p.name + "\", \"reward_type\": " +
                   std::to_string(p.type) + ", \"reward_id\": " + std::to_string(p.rewardId) +
                   ", \"number\": 100, \"max_num\": " + std::to_string(p.max) +
                   ", \"allow_reset\": 1, \"prize_order\": " + std::to_string(p.order) + "}";
        drawn += (i ? ", \"" : "\"") + key + "\": " + std::to_string(p.drawn);
    }
    return "{\"rewards\": {" + rewards + "}, \"rewards_drawn_status\": {" + drawn + "}}";
}

inline std::string drawResult(const std::vector<DrawnPrize>& prizes, const std::string& maps = "[]")
{
    std::string rewards;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const DrawnPrize& p = prizes[i];
        const std::string key = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        rewards += std::string(i ? ", \"" : "\"") + key + "\": {\"name\": \"Won" + std::to_string(i) +
                   "\", \"type\": " + std::to_string(p.type) + ", \"id\": " + std::to_string(p.id) +
                   ", \"num\": " + std::to_string(p.num) + ", \"count\": 1, \"prize_order\": " +
                   std::to_string(p.order) + ", \"is_letter\": " + std::to_string(p.letter) + "}";
    }
    return "{\"rewards\": {" + rewards + "}, \"magic_map\": " + maps + "}";
}

inline picojson::object jsonObject(const std::string& text)
{
    picojson::value v;
    const std::string error = picojson::parse(v, text);
    EXPECT_TRUE(error.empty()) << error << " in " << text;
    return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
}

class PvpGachaTest : public SceneTest {
protected:
    PvpGachaTest()
    {
        using namespace engine;
        KvCommon::setServerClock(kGachaNow);
        KvCommon::setUserId("10001");
        for (const char* part : {"CCBScenePartsButtonDetail", "CCBScenePartsButtonFukubiki"}) {
            writeButton(std::string("interface/sceneparts/") + part + ".ccbi", part);
        }
        writeButton("interface/sceneparts/pvp/CCBScenePartsButtonPvpFukubikiReset.ccbi",
                    "CCBScenePartsButtonPvpFukubikiReset");
        writeSceneFile(CCBObjIconBadge::kFile, "CCBObjIconBadge", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbBadgeFrame"));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
        });
        writeSceneFile("interface/dialog/CCBDialogSharpObj.ccbi", "DialogFrameObj", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").set("insetBottom", SceneValue::floatValue(6)));
        });
        writeSceneFile("interface/sceneparts/pvp/CCBScenePartsPvpGachaPrize.ccbi", "CCBScenePartsPvpGachaPrize",
                       [](SceneFileWriter& file) {
                           file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbTitleText"));
                           file.root().add(SceneNode("CCScale9Sprite")
                                               .member(kSceneTargetDocumentRoot, "_ccbNodeOutFrame")
                                               .set("preferedSize", SceneValue::size(290, 100)));
                       });
        res.write("images/layout/banner_friend_01.png", testing_support::pngBytes(280, 90));
        res.write("images/layout/b_box.png", testing_support::pngBytes(280, 120));
        res.write("images/layout/dialog_line.png", testing_support::pngBytes(2, 1));
        res.write("images/layout/icon_login_stamp_s.png", testing_support::pngBytes(14, 14));
        for (int order = 0; order <= 6; ++order) {
            res.write("images/layout/arena_class_0" + std::to_string(order) + ".png", testing_support::pngBytes(20, 12));
        }
        PvpGachaManager::createInstance();
        PvpRankLeagueInfoManager::createInstance()->setFirstUpdate(true);
        GachaResultDispInfo::setShowed(false);
        ItemListDataList::clear();
        ButtonControler::release("");
    }
    ~PvpGachaTest() override
    {
        PvpGachaManager* gacha = PvpGachaManager::createInstance();
        gacha->setResultReardDataList(picojson::object());
        gacha->initReardDataList();
        PvpGachaManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        ItemListDataList::clear();
        ButtonControler::release("");
    }
    void writeButton(const std::string& path, const char* cls)
    {
        using namespace engine;
        writeSceneFile(path, cls, [](SceneFileWriter& file) {
            file.addSequence("SceneIdle", 0.5f);
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(60, 30))
                                .set("title|1", SceneValue::string("b")));
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbButtonText"));
        });
    }
    // The box menu's scene file with its list container.
    void writeMenuFiles()
    {
        using namespace engine;
        writeSceneFile("interface/scene/pvp/CCBScenePvpGachaMenu.ccbi", "CCBScenePvpGachaMenu", [](SceneFileWriter& file) {
            for (const char* name :
                 {"SceneIn", "SceneOut", "SceneOutQuest", "SceneOutMenu", "SceneOutDialog", "SceneInMenu"}) {
                file.addSequence(name, 0.2f);
            }
            file.addSequence("SceneIdle", 1.f);
            file.chain("SceneIn", "SceneIdle");
            auto member = [](const char* cls, const char* name) {
                return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
            };
            file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
            file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
            file.root().add(member("CCBScenePartsListScrollView", "_ccbScrollView")
                                .set("container", SceneValue::ccbFile("interface/sceneparts/pvp/TestPvpGachaList.ccbi"))
                                .set("contentSize", SceneValue::size(320, 300)));
            file.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
        });
        writeSceneFile("interface/sceneparts/pvp/TestPvpGachaList.ccbi", "CCBScenePartsListPvpGacha", nullptr);
    }
    static PvpGachaManager* gacha() { return PvpGachaManager::getInstance(); }
    // Points, the cost of one draw and the box contents, with one layout of the box.
    static void setBox(int points, int cost, const std::vector<BoxPrize>& prizes, bool canReset = true,
                       const std::string& layoutMore = "")
    {
        gacha()->setPvpGachaPoint(points);
        gacha()->setPvpOneGachaUsePoint(cost);
        gacha()->setPvpNowGachaId(2);
        gacha()->setCanResetBox(canReset ? 1 : 0);
        gacha()->parseGachaRewardData(jsonObject(boxContent(prizes)));
        gacha()->parsePvpGachaLayoutData(jsonObject(layout(layoutMore)));
    }
    // A box layout open now, with further config members (", \"key\": value").
    static std::string layout(const std::string& more = "")
    {
        return "{\"config\": {\"gacha_id\": \"2\", \"button_type\": 1, \"commence_date\": " +
               std::to_string(kGachaNow - 100) + ", \"complete_date\": " + std::to_string(kGachaNow + 100) +
               ", \"banner_name\": \"b_box\", \"button_name\": \"Box\", \"timer_text\": \"A|B\", \"cost\": 10,"
               " \"remain_count\": 5, \"limit_date_text\": \"soon\", \"now_box_start_date\": \"2024-01-02 03:04\","
               " \"now_box_end_date\": \"2024-02-03 04:05\"" +
               more + "}}";
    }
    // The summary reply of a box, as the box requests answer it.
    static std::string summary(int points, const std::vector<BoxPrize>& prizes, int canReset = 1)
    {
        return "{\"total_point\": " + std::to_string(points) + ", \"can_reset\": " + std::to_string(canReset) +
               ", \"gacha_content\": " + boxContent(prizes) + "}";
    }
    static void setDrawn(const std::vector<DrawnPrize>& prizes, const std::string& maps = "[]")
    {
        gacha()->setResultReardDataList(jsonObject(drawResult(prizes, maps)));
    }
    template <class T>
    T* runningAs()
    {
        engine::CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    template <class T>
    T* open(const char* file, engine::CCObject* parameter = nullptr)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, parameter);
        host.tick();
        return runningAs<T>();
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    size_t sentCount(const std::string& path)
    {
        size_t n = 0;
        for (const auto& sent : http.fake().sent()) {
            n += engine::FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return n;
    }
    int count(const char* sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
};

} // namespace ccb_test

