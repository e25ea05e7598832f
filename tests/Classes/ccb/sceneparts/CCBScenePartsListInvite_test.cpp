// The friend invite panel: its items in order, the share buttons only while invites remain,
// the reward thumbnails and their labels, the panel's place and the container's height, the
// moves after opening, and every press passed to the delegate by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/sceneparts/CCBScenePartsListInvite.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/ThumbnailSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

struct Calls : CCBScenePartsListInviteDelegate {
    void pressedLineButton() override { log.push_back("line"); }
    void pressedTwitterButton() override { log.push_back("twitter"); }
    void pressedFacebookButton() override { log.push_back("facebook"); }
    void pressedLumButton() override { log.push_back("lum"); }
    void pressedInviteButton(CCObject* thumbnail) override
    {
        auto* t = dynamic_cast<ThumbnailSprite*>(thumbnail);
        log.push_back("invite " + (t ? t->getInviteName() : std::string("?")));
    }
    void pressedCopyButton(CCString* code) override { log.push_back("copy " + std::string(code ? code->getCString() : "")); }
    std::vector<std::string> log;
};

// An "invite_reward" entry.
std::string rewardJson(const std::string& key, int type, int isGet, const std::string& monsterImage, int num)
{
    return "\"" + key + "\": {\"serial_id\": 100000001, \"monster_image_path\": \"" + monsterImage +
           "\", \"invite_num\": " + std::to_string(num) + ", \"type\": " + std::to_string(type) +
           ", \"is_get\": " + std::to_string(isGet) +
           ", \"get_image_path\": \"images/got.png\", \"image_path\": \"images/gift.png\", \"name\": \"R" + key + "\"}";
}

class InviteListTest : public WidgetTest {
protected:
    InviteListTest()
    {
        for (const char* look : {"CCBDialogBtnFacebookInvite", "CCBDialogBtnLumInvite"}) {
            SceneFileWriter button("CCBDialogBtnObj");
            button.root().set("contentSize", SceneValue::size(80, 30));
            button.root().add(SceneNode("CCControlButton")
                                  .set("position", SceneValue::position(40, 15))
                                  .set("preferedSize", SceneValue::size(80, 30))
                                  .set("title|1", SceneValue::string("button")));
            std::vector<unsigned char> bytes = button.bytes();
            res.write(std::string("interface/dialog/") + look + ".ccbi", std::string(bytes.begin(), bytes.end()));
        }
        res.write("images/got.png", testing_support::pngBytes(50, 50));
        res.write("images/gift.png", testing_support::pngBytes(60, 60));
        res.write("images/banner.png", testing_support::pngBytes(200, 40));
        loadMonsters(testing_support::slimeJson());
        writeStrings("\"CCBSCENEPARTSLISTINVITE_130_0\" = \"No invites left\";\n"
                     "\"CCBSCENEPARTSLISTINVITE_147_0\" = \"Invited %d/%d\";\n"
                     "\"CCBSCENEPARTSLISTINVITE_196_0\" = \"x%d\";\n"
                     "\"CCBSCENEPARTSLISTINVITE_232_0\" = \"How it works\";\n"
                     "\"LANGUAGEFONT_SS\" = \"font/SS.fnt\";\n");
        list = CCBScenePartsListInvite::create();
        list->setContentSize(CCSize(320, 10));
        scene->addChild(list);
    }
    ~InviteListTest() override { DungeonClearInfo::setCurrentLanguage(0); }

    void make(int used, int allowed, const std::string& rewards)
    {
        std::string body = "{\"invite_code\": \"ABC123\", \"invite_code_count\": " + std::to_string(used) +
                           ", \"max_invite_count\": " + std::to_string(allowed) + ", \"invite_reward\": {" + rewards +
                           "}, \"invite_banner\": \"images/banner.png\"}";
        auto* request = new CCHttpRequest();
        CCHttpResponse response(request);
        std::vector<char> bytes(body.begin(), body.end());
        response.setResponseData(&bytes);
        KvHttpResponseData reply(&response);
        list->makeContent(reply);
        request->release();
    }
    DialogObj* panel() const { return list->getPanel(); }
    std::vector<ThumbnailSprite*> thumbnails() const
    {
        std::vector<ThumbnailSprite*> out;
        if (auto* row = dynamic_cast<DialogIconImgGroupObj*>(panel()->getObjFromitemId("thumbnail"))) {
            for (CCNode* node : row->getNodes()) {
                out.push_back(dynamic_cast<ThumbnailSprite*>(node));
            }
        }
        return out;
    }
    // The count labels, in the reward row's space beside its thumbnails.
    std::vector<CCLabelBMFont*> rewardLabels() const
    {
        std::vector<CCLabelBMFont*> out;
        if (CCNode* row = panel()->getObjFromitemId("thumbnail")) {
            for (CCObject* child : *row->getChildren()) {
                if (auto* label = dynamic_cast<CCLabelBMFont*>(child)) {
                    out.push_back(label);
                }
            }
        }
        return out;
    }
    std::vector<std::string> ids() const
    {
        std::vector<std::string> out;
        for (DialogItemBaseObj* item : panel()->getContents()) {
            out.push_back(item->getItemId());
        }
        return out;
    }
    // How far each item stands above where the plain layout puts it.
    std::map<std::string, float> moves()
    {
        std::vector<float> now;
        for (DialogItemBaseObj* item : panel()->getContents()) {
            now.push_back(item->getPositionY());
        }
        panel()->formationUpdate();
        std::map<std::string, float> out;
        const std::vector<DialogItemBaseObj*>& items = panel()->getContents();
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string key = items[i]->getItemId() + (out.count(items[i]->getItemId()) ? "#2" : "");
            out[key] = now[i] - items[i]->getPositionY();
        }
        return out;
    }

    CCBScenePartsListInvite* list = nullptr;
    Calls calls;
};

TEST_F(InviteListTest, ShareButtonsShowOnlyWhileInvitesRemain)
{
    struct Case {
        int used;
        int allowed;
        bool share;
    } cases[] = {{1, 3, true}, {3, 3, false}, {0, 0, false}};
    for (const Case& c : cases) {
        make(c.used, c.allowed, rewardJson("1", 1, 0, "", 1));
        const std::vector<std::string> order = ids();
        const std::vector<std::string> expected = {"info_4", "info_test", "info_2", "edit_box", "copy_button",
                                                   c.share ? "button" : "info_5", "line", "info_1", "thumbnail",
                                                   "line2", "info_3", "info_5", "info_6"};
        EXPECT_EQ(order, expected) << c.used << "/" << c.allowed;
        EXPECT_EQ(panel()->getChildContentsByName("_button_inviteCodeFacebook") != nullptr, c.share);
        EXPECT_EQ(panel()->getChildContentsByName("_button_inviteCodeLum") != nullptr, c.share);
        EXPECT_NE(panel()->getChildContentsByName("copy_button"), nullptr);
        auto* first = dynamic_cast<DialogItemTextObj*>(panel()->getObjFromitemId("info_5"));
        if (!c.share) {
            ASSERT_NE(first, nullptr);
            EXPECT_STREQ(first->getString(), "No invites left");
        }
        EXPECT_EQ(std::string(dynamic_cast<DialogItemTextObj*>(panel()->getObjFromitemId("info_1"))->getString()),
                  "Invited " + std::to_string(c.used) + "/" + std::to_string(c.allowed));

        std::map<std::string, float> moved = moves();
        EXPECT_EQ(moved["line"], 10);
        EXPECT_EQ(moved["info_1"], 20);
        EXPECT_EQ(moved["line2"], 30);
        EXPECT_EQ(moved["info_3"], 40);
        EXPECT_EQ(moved["info_6"], 45);
        if (!c.share) {
            EXPECT_EQ(moved["info_5"], 45) << "the first item of that id takes the move";
            EXPECT_EQ(moved["info_5#2"], 0);
        } else {
            EXPECT_EQ(moved["info_5"], 45);
        }
    }
    EXPECT_EQ(list->getChildrenCount(), 1u) << "each reply replaces the panel";
}

TEST_F(InviteListTest, ThumbnailsShowTheReceivedPictureTheMonsterOrTheGiftWithTheirCounts)
{
    make(0, 5, rewardJson("1", 4, 1, "m.png", 1) + "," + rewardJson("2", 4, 0, "", 2) + "," +
                   rewardJson("3", 2, 0, "m.png", 3) + "," + rewardJson("4", 2, 0, "", 5));
    std::vector<ThumbnailSprite*> shown = thumbnails();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->getContentSize().width, 50) << "received: its get_image_path even for a monster";
    EXPECT_FLOAT_EQ(shown[0]->getScale(), 1.f);
    EXPECT_FLOAT_EQ(shown[1]->getScale(), 0.8f) << "a monster present";
    EXPECT_EQ(shown[1]->getSerialId(), "100000001");
    EXPECT_FLOAT_EQ(shown[2]->getScale(), 0.8f) << "a monster picture named";
    EXPECT_EQ(shown[3]->getContentSize().width, 60);
    EXPECT_TRUE(shown[0]->getIsInviteGet());
    EXPECT_EQ(shown[2]->getInviteNum(), 3);
    EXPECT_EQ(shown[2]->getInviteName(), "R3");
    EXPECT_EQ(shown[2]->getInviteSerialId(), "100000001");
    EXPECT_EQ(shown[2]->getInviteMonsterImagePath(), "m.png");
    EXPECT_EQ(shown[2]->getInviteImagePath(), "images/gift.png");
    EXPECT_EQ(shown[2]->getInvitePresentType(), 2);

    std::vector<CCLabelBMFont*> labels = rewardLabels();
    ASSERT_EQ(labels.size(), 4u);
    const char* counts[] = {"x1", "x2", "x3", "x5"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(labels[i]->getString(), counts[i]);
        EXPECT_STREQ(labels[i]->getFntFile(), "font/SS.fnt");
        EXPECT_EQ(labels[i]->getPositionX(), shown[i]->getPositionX()) << "under the thumbnail moved 4 right";
        EXPECT_EQ(labels[i]->getPositionY(), shown[i]->getPositionY() - 25 - 62) << "before its 25-point lift";
        EXPECT_EQ(labels[i]->getAnchorPoint(), CCPoint(0.5f, 0)) << "a 480-point screen";
    }

    EXPECT_EQ(shown[0]->getDelegate(), list);
    list->thumbnailTapEvent(shown[2], nullptr);
    EXPECT_TRUE(calls.log.empty());
    list->setDelegate(&calls);
    list->thumbnailTapEvent(shown[2], nullptr);
    EXPECT_EQ(calls.log, std::vector<std::string>{"invite R3"});

    DungeonClearInfo::setCurrentLanguage(1);
    make(0, 5, rewardJson("1", 2, 0, "", 1));
    ASSERT_EQ(rewardLabels().size(), 1u);
    EXPECT_EQ(rewardLabels()[0]->getPositionY(), thumbnails()[0]->getPositionY() - 25 - 80) << "Thai";
}

TEST_F(InviteListTest, EveryFiveRewardsLiftThePanelAndGrowTheContainer)
{
    struct Case {
        int rewards;
        int rows;
    } cases[] = {{4, 0}, {7, 1}, {10, 2}};
    for (const Case& c : cases) {
        std::string rewards;
        for (int i = 0; i < c.rewards; ++i) {
            rewards += (i ? "," : "") + rewardJson(std::to_string(10 + i), 2, 0, "", i);
        }
        make(0, 1, rewards);
        EXPECT_EQ(panel()->getPosition(), CCPoint(160, 29 * c.rows + 240)) << c.rewards;
        const float laidOut = panel()->getFrameSize().height + 60;  // before the shrink after opening
        // At least the grown height, and up to the panel's top, which the list's first page shows.
        EXPECT_EQ(list->getContentSize().height, std::max(15 * c.rows + laidOut, 29 * c.rows + 240 + laidOut / 2))
            << c.rewards;
    }
}

TEST_F(InviteListTest, DialogButtonsReachTheDelegateByName)
{
    make(0, 3, rewardJson("1", 2, 0, "", 1));
    const char* names[] = {"_button_inviteCodeLine", "_button_inviteCodeTwitter", "_button_inviteCodeFacebook",
                           "_button_inviteCodeLum", "copy_button", "other"};
    for (const char* name : names) {
        list->pressedDialogButtonName(name);
    }
    EXPECT_TRUE(calls.log.empty()) << "nothing without a delegate";
    list->setDelegate(&calls);
    for (const char* name : names) {
        list->pressedDialogButtonName(name);
    }
    EXPECT_EQ(calls.log, (std::vector<std::string>{"line", "twitter", "facebook", "lum", "copy ABC123"}));

    calls.log.clear();
    settle();
    pressButton(panel(), "copy_button");
    EXPECT_EQ(calls.log, std::vector<std::string>{"copy ABC123"});
}

} // namespace
} // namespace ccb_test
