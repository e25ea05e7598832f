// The dialog's player bars: the friend row read from its file with the leader's thumbnail,
// the player's fields in each form, and the PvP card from a record or from its fields.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvpbattledata.h"
#include "ccb/dialog/DialogItemUserInfoBarObj.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "data/MonsterParameter.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/ThumbnailSprite.h"
#include "support/TestLog.h"

namespace ccb_test {
namespace {

using namespace engine;

class Taps : public ThumbnailSpriteDelegate {
public:
    void thumbnailTapEvent(ThumbnailSprite*, CCTouch*) override {}
    void thumbnailLongTapEvent(ThumbnailSprite*, CCTouch*) override {}
};

class UserInfoBarTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeScene("CCBSceneFriendsMailbox.ccbi");
        scene = runScene("CCBSceneFriendsMailbox.ccbi");
        dialog = DialogObj::dialogWithFrameNode(scene, 1);
        dialog->setPosition(CCPoint(160, 240));
        scene->addChild(dialog);
        leader = new MonsterParameter();
        leader->setLevel(30);
        leader->setSerialID(100000001);
    }
    void TearDown() override { leader->release(); }
    void writeRow(bool labels = false)
    {
        SceneFileWriter row("CCBScenePartsButtonFriend");
        row.root().set("contentSize", SceneValue::size(290, 64));
        if (labels) {
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbUserRank"));
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbUserName"));
            row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbMessage"));
        }
        std::vector<unsigned char> bytes = row.bytes();
        res.write(DIALOG_USER_INFO_BAR_FILE, std::string(bytes.begin(), bytes.end()));
    }

    TestScene* scene = nullptr;
    DialogObj* dialog = nullptr;
    MonsterParameter* leader = nullptr;
    Taps taps;
};

TEST_F(UserInfoBarTest, TheBarHoldsItsRowWithTheThumbnailAndLaysOutAtTheRowsSize)
{
    writeRow();
    unsigned before = leader->retainCount();
    DialogItemUserInfoBarObj* bar = dialog->addItemUserInfoBar(45, 1, 1700000000LL, "Rin", leader, &taps, "info_1");
    dialog->addItemString("below", "info_2");

    EXPECT_EQ(dialog->getObjFromitemId("info_1"), bar);
    EXPECT_EQ(dialog->getContents().front(), bar);
    CCBScenePartsButtonFriend* row = bar->getFriendRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), bar);
    EXPECT_EQ(bar->getItemContentSize(), CCSize(290, 64));
    ASSERT_NE(bar->getThumbnail(), nullptr);
    EXPECT_EQ(row->getChildByTag(DialogItemUserInfoBarObj::kThumbnailTag), bar->getThumbnail());
    EXPECT_EQ(bar->getThumbnail()->getSerialId(), "100000001") << "the leader's thumbnail";
    EXPECT_EQ(bar->getThumbnail()->getLv(), 30);
    EXPECT_EQ(bar->getThumbnail()->getDelegate(), &taps);
    EXPECT_EQ(bar->getLeaderParameter(), leader);
    EXPECT_EQ(leader->retainCount(), before + 1);
    EXPECT_EQ(bar->getRankText(), "Lv:45");
    EXPECT_EQ(bar->getName(), "Rin");
    EXPECT_EQ(bar->getFriendType(), 1);
    EXPECT_EQ(bar->getFriendActive(), 1700000000LL);
    EXPECT_FALSE(bar->hasFriendCount());
    EXPECT_TRUE(row->isAlternating());

    dialog->formationUpdate();
    EXPECT_GE(dialog->getFrameSize().width, 290.f);
    EXPECT_GT(bar->getPositionY(), dialog->getObjFromitemId("info_2")->getPositionY());

    dialog->removeFromParent();
    dialog = nullptr;
    host.advance(0.1f);
    EXPECT_EQ(leader->retainCount(), before);
}

// A row as the pack lays it out, its root with no size and its parts round the origin, takes its
// button's height in the dialog: the title above and the line below stay clear of it.
TEST_F(UserInfoBarTest, ABarOfASizelessRowTakesItsButtonsPlaceBetweenTheLines)
{
    SceneFileWriter row("CCBScenePartsButtonFriend");
    row.root().add(SceneNode("CCControlButton")
                       .member(kSceneTargetDocumentRoot, "m_ccbButton")
                       .set("preferedSize", SceneValue::size(300, 58)));
    std::vector<unsigned char> bytes = row.bytes();
    res.write(DIALOG_USER_INFO_BAR_FILE, std::string(bytes.begin(), bytes.end()));
    dialog->addItemTitleString("Accept Request", "title");
    DialogItemUserInfoBarObj* bar = dialog->addItemUserInfoBar(45, 1, 1700000000LL, "Rin", leader, &taps, "info_1");
    dialog->addItemString("Accept this request?", "info_2");
    dialog->formationUpdate();

    EXPECT_EQ(bar->getItemContentSize(), CCSize(300, 58));
    const CCRect title = dialog->getObjFromitemId("title")->getItemContentRect();
    const CCRect drawn = bar->getItemContentRect();
    const CCRect line = dialog->getObjFromitemId("info_2")->getItemContentRect();
    EXPECT_LE(drawn.getMaxY(), title.getMinY() + 0.5f) << "the bar reaches into the title";
    EXPECT_GE(drawn.getMinY(), line.getMaxY() - 0.5f) << "the bar reaches into the line below";
    EXPECT_GE(dialog->getContentSize().height, title.size.height + 58 + line.size.height);
}

TEST_F(UserInfoBarTest, TheFriendCountBarKeepsItsCountAndMessage)
{
    writeRow();
    DialogItemUserInfoBarObj* bar = dialog->addItemUserInfoBarWithFriendCount(12, 0, 5, "Kai", "hello", leader,
                                                                              &taps, "info_2", 18, 50);
    EXPECT_EQ(bar->getRankText(), "Lv:12");
    EXPECT_EQ(bar->getName(), "Kai");
    EXPECT_EQ(bar->getMessage(), "hello");
    EXPECT_EQ(bar->getPoint(), 5);
    EXPECT_TRUE(bar->hasFriendCount());
    EXPECT_EQ(bar->getFriendCount(), 18);
    EXPECT_EQ(bar->getFriendMax(), 50);
    EXPECT_TRUE(bar->getFriendRow()->isAlternating());
}

TEST_F(UserInfoBarTest, BothPvpFormsGiveTheSameCard)
{
    writeRow();
    pvpbattledata::pvpbattleuserinfo user;
    user.name = "Mio";
    user.rank = 80;
    user.leaderLevel = 3;  // the leader level argument wins
    user.leaderStep = 2;
    user.comment = "gg";
    user.pvpRank = 4;
    user.averageMonsterLevel = 61;
    DialogItemUserInfoBarObj* fromRecord =
        dialog->addItemPVPUserInfoBar(user, 70, 1, 0, leader, nullptr, "info_1", true, false);
    DialogItemUserInfoBarObj* fromFields =
        dialog->addItemPVPUserInfoBar("Mio", 80, 70, 2, 1, 0, leader, nullptr, "info_3", "gg", 4, 61, true, false);

    for (DialogItemUserInfoBarObj* bar : {fromRecord, fromFields}) {
        const pvpbattledata::pvpbattleuserinfo& shown = bar->getUserInfo();
        EXPECT_EQ(shown.name, "Mio");
        EXPECT_EQ(shown.rank, 80);
        EXPECT_EQ(shown.leaderLevel, 70);
        EXPECT_EQ(shown.leaderStep, 2);
        EXPECT_EQ(shown.comment, "gg");
        EXPECT_EQ(shown.pvpRank, 4);
        EXPECT_EQ(shown.averageMonsterLevel, 61);
        EXPECT_EQ(bar->getValue1(), 1);
        EXPECT_EQ(bar->getValue2(), 0);
        EXPECT_TRUE(bar->isLevelSync());
        EXPECT_FALSE(bar->isFirstMatch());
        EXPECT_EQ(bar->getThumbnail()->getDelegate(), nullptr);
    }
    EXPECT_EQ(dialog->getObjFromitemId("info_3"), fromFields);
}

TEST_F(UserInfoBarTest, TheRowsLabelsShowThePlayerAndItsHolderTakesTheThumbnail)
{
    writeRow(true);
    DialogItemUserInfoBarObj* bar = dialog->addItemUserInfoBarWithFriendCount(12, 1, 5, "Kai", "hello", leader, &taps,
                                                                              "info_1", 18, 50);
    CCBScenePartsButtonFriend* row = bar->getFriendRow();
    ASSERT_NE(row->m_ccbThumbnail, nullptr);
    EXPECT_EQ(row->m_ccbThumbnail->getChildByTag(DialogItemUserInfoBarObj::kThumbnailTag), bar->getThumbnail());
    EXPECT_EQ(std::string(row->m_ccbUserRank->getString()), "Lv:12");
    EXPECT_EQ(std::string(row->m_ccbUserName->getString()), "Kai");
    EXPECT_EQ(std::string(row->_ccbMessage->getString()), "hello");
}

TEST_F(UserInfoBarTest, AMissingRowFileLeavesABareRowWithTheThumbnail)
{
    testing_support::ScopedLogCapture log;
    DialogItemUserInfoBarObj* bar = dialog->addItemUserInfoBar(1, 0, 0, "Rin", nullptr, &taps, "info_1");
    EXPECT_TRUE(log.contains("no friend row in", LogLevel::Error));
    ASSERT_NE(bar->getFriendRow(), nullptr);
    EXPECT_EQ(bar->getFriendRow()->getChildByTag(DialogItemUserInfoBarObj::kThumbnailTag), bar->getThumbnail());
    EXPECT_EQ(bar->getLeaderParameter(), nullptr);
}

} // namespace
} // namespace ccb_test
