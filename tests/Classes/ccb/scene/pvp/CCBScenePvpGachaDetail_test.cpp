// The league's reward detail: the summary request, the prize tab with and without its
// banner, the rank-up table cut at the league's highest rank, the attendance icons of ranks
// above the top, and the tabs replacing the panel.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpGachaTest.h"
#include "ccb/scene/pvp/CCBScenePvpGachaDetail.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaDetail.h"
#include "ccb/sceneparts/CCBScenePartsPvpGachaDetailButton.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpGachaDetailTest : public PvpGachaTest {
protected:
    PvpGachaDetailTest()
    {
        writeSceneFile("interface/scene/pvp/CCBScenePvpGachaDetail.ccbi", "CCBScenePvpGachaDetail",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           auto member = [](const char* cls, const char* name) {
                               return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
                           };
                           file.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
                           file.root().add(member("CCBScenePartsCaption", "_ccbCaption"));
                           file.root().add(member("CCBScenePartsCommonListView", "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 300)));
                           file.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
                           file.root().add(member("CCSprite", "_backGround"));
                           SceneNode bar = member("CCBScenePartsPvpGachaDetailButton", "_ccbDetailButton");
                           for (const char* tab : {"RankUpReward", "GachaReward", "AttendReward"}) {
                               bar.add(SceneNode("CCControlButton")
                                           .member(kSceneTargetDocumentRoot, std::string("_ccbButton") + tab)
                                           .set("preferedSize", SceneValue::size(90, 30)));
                               bar.add(SceneNode("CCLabelBMFont")
                                           .member(kSceneTargetDocumentRoot, std::string("_ccbText") + tab));
                           }
                           file.root().add(bar);
                       });
        writeSceneFile(CCBScenePartsPvpGachaDetail::kFile, "CCBScenePartsPvpGachaDetail", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite")
                                .member(kSceneTargetDocumentRoot, "_ccbNodeOutFrame")
                                .set("preferedSize", SceneValue::size(290, 100)));
        });
        writeScene("pvp/CCBScenePvpDailyBattleMenu.ccbi");
        for (int rank = 1; rank <= 8; ++rank) {
            res.write("images/layout/icon_arenarank_0" + std::to_string(rank) + ".png",
                      testing_support::pngBytes(16, 16));
        }
        PvpRankLeagueInfoManager::getInstance()->maxPvpRank = 8;
        gacha()->setPvpNowGachaId(2);
        PvpRewardManager::createInstance();
    }
    CCBScenePvpGachaDetail* openDetail(const std::string& banner)
    {
        http->answer("pvp/load/get_summary_rewards",
                     FakeHttpAnswer::respond(
                         "{\"result_code\": 1, \"gacha_image\": \"" + banner + "\", \"gacha_content\": " +
                         boxContent({{1, 0, 2, 0, "Gold"}, {2, 0, 1, 0, "Friend"}, {3, 3, 1, 0, "Gems"}}) +
                         ", \"reward_content\": {\"attend_reward\": {\"1\": {\"name\": \"A10\", \"rank\": 10},"
                         " \"2\": {\"name\": \"A3\", \"rank\": 3}}, \"rank_up_reward\": {\"1\": {\"name\": \"R9\","
                         " \"rank\": 9}, \"2\": {\"name\": \"R8\", \"rank\": 8}, \"3\": {\"name\": \"R7\", \"rank\": 7}}}}"));
        CCBScenePvpGachaDetail* detail = open<CCBScenePvpGachaDetail>("pvp/CCBScenePvpGachaDetail.ccbi");
        host.advance(0.5f);
        return detail;
    }
    struct Line {
        std::string text;
        float y;
    };
    static std::vector<Line> labels(CCNode* panel)
    {
        std::vector<Line> out;
        for (CCObject* child : *panel->getChildren()) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(child)) {
                out.push_back({label->getString(), label->getPositionY()});
            }
        }
        return out;
    }
    static std::vector<float> separators(CCNode* panel)
    {
        std::vector<float> out;
        for (CCObject* child : *panel->getChildren()) {
            auto* sprite = dynamic_cast<CCSprite*>(child);
            if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().find("images/layout/dialog_line.png") != std::string::npos) {
                out.push_back(sprite->getPositionY());
            }
        }
        return out;
    }
};

TEST_F(PvpGachaDetailTest, ThePrizeTabListsTheBoxUnderItsBanner)
{
    res.write("images/layout/b_box.png", testing_support::pngBytes(280, 120));
    CCBScenePvpGachaDetail* detail = openDetail("b_box");
    ASSERT_NE(detail, nullptr);
    const FakeHttpSent* sent = http->lastSent("pvp/load/get_summary_rewards");
    ASSERT_NE(sent, nullptr);
    picojson::object body = jsonObject(sent->body);
    EXPECT_EQ(body["viewer_id"].to_str(), "10001");
    EXPECT_EQ(body["box_gacha_id"].get<double>(), 2);
    EXPECT_EQ(body["box_no"].get<double>(), 1);
    ASSERT_NE(detail->getPanel(), nullptr);
    ASSERT_NE(detail->getBanner(), nullptr);
    const float frame = detail->getPanel()->getFrameHeight();
    EXPECT_FLOAT_EQ(detail->getListView()->getContentSize().height, frame + 96.f + 210.f);
    const std::vector<Line> lines = labels(detail->getPanel());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Gold");
    EXPECT_EQ(separators(detail->getPanel()).size(), 2u) << "one between each two prizes";
    EXPECT_NE(detail->getPanel()->getChildByTag(100), nullptr);
    EXPECT_NE(detail->getPanel()->getChildByTag(103), nullptr);
}

TEST_F(PvpGachaDetailTest, WithoutABannerPictureTheContentIs210Lower)
{
    CCBScenePvpGachaDetail* detail = openDetail("missing");
    ASSERT_NE(detail->getPanel(), nullptr);
    EXPECT_EQ(detail->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(detail->getListView()->getContentSize().height, detail->getPanel()->getFrameHeight() + 96.f);
}

TEST_F(PvpGachaDetailTest, RankUpRewardsAboveTheLeaguesHighestRankAreLeftOut)
{
    CCBScenePvpGachaDetail* detail = openDetail("missing");
    CCBScenePartsPvpGachaDetail* first = detail->getPanel();
    first->retain();  // kept, so the next panel cannot take its address
    detail->pressedRankUpRewardButton(nullptr, 0);
    CCBScenePartsPvpGachaDetail* panel = detail->getPanel();
    EXPECT_NE(panel, first) << "a tab replaces the panel";
    first->release();
    ASSERT_NE(panel, nullptr);
    std::vector<Line> lines = labels(panel);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "R8");
    EXPECT_EQ(lines[1].text, "R7");
    EXPECT_FLOAT_EQ(lines[0].y, -50.f);
    const std::vector<float> lineYs = separators(panel);
    ASSERT_EQ(lineYs.size(), 2u) << "between 8 and 7, and the closing one";
    EXPECT_LT(lineYs[0], lines[0].y) << "no separator above rank 8";
    EXPECT_NE(panel->getChildByTag(108), nullptr);
    EXPECT_NE(panel->getChildByTag(107), nullptr);
    EXPECT_EQ(panel->getChildByTag(109), nullptr);
}

TEST_F(PvpGachaDetailTest, AnAttendanceRankAboveTheTopUsesTheTopIcon)
{
    CCBScenePvpGachaDetail* detail = openDetail("missing");
    detail->pressedAttendRewardButton(nullptr, 0);
    CCNode* icon = detail->getPanel()->getChildByTag(110);
    auto* sprite = dynamic_cast<CCSprite*>(icon);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->getTexture()->getPath().find("images/layout/icon_arenarank_08.png"), std::string::npos);
}

} // namespace
} // namespace ccb_test
