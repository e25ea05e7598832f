// The gacha menu: which layout records are listed, the rows' layout from their notes down,
// the free-draw badge, the rates button, the period text, and each button's call to the
// scene; the gacha dialog's caption, list and draw button.

#include <gtest/gtest.h>

#include <picojson.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/sceneparts/CCBScenePartsGachaDialog.h"
#include "ccb/sceneparts/CCBScenePartsGachaInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsGachaMenuItem.h"
#include "ccb/sceneparts/CCBScenePartsListGacha.h"
#include "ccb/sceneparts/CCBScenePartsListGachaInfo.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/extensions/CCControlButton.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int64_t kNow = 1700000000;

struct Record {
    explicit Record(std::string i, int t = 1, int64_t from = kNow - 100, int64_t to = kNow + 100)
        : id(std::move(i)), type(t), commence(from), complete(to)
    {
    }
    std::string id;
    int type = 1;
    int64_t commence = kNow - 100;
    int64_t complete = kNow + 100;
    std::string more;  // further config members, each ", \"key\": value"
};

std::string json(const Record& r)
{
    return "{\"config\": {\"gacha_id\": \"" + r.id + "\", \"button_type\": " + std::to_string(r.type) +
           ", \"commence_date\": " + std::to_string(r.commence) + ", \"complete_date\": " +
           std::to_string(r.complete) + ", \"banner_name\": \"b_" + r.id + "\", \"button_name\": \"N" + r.id +
           "\", \"timer_text\": \"null\"" + r.more + "}}";
}

class Calls : public CCBScenePartsListGachaDelegate, public CCBScenePartsGachaDialogDelegate {
public:
    void pressedListBanner(const char* layoutId) override { log.push_back(std::string("banner ") + layoutId); }
    void pressedListGachaButoon(int type, int cost, const std::string& name, const std::string& id,
                                const std::string& next, int left, int remain, double discount, int s1, int s2,
                                int s3, int boxItems, int boxReset, int boxMax) override
    {
        log.push_back("draw " + std::to_string(type) + " " + std::to_string(cost) + " " + name + " " + id + " " +
                      next + " " + std::to_string(left) + " " + std::to_string(remain) + " " +
                      std::to_string(discount) + " " + std::to_string(s1) + "/" + std::to_string(s2) + "/" +
                      std::to_string(s3) + " " + std::to_string(boxItems) + " " + std::to_string(boxReset) + " " +
                      std::to_string(boxMax));
    }
    void pressedListOffer(const std::string& odds, const std::string& id, const std::string& page) override
    {
        log.push_back("offer " + odds + " " + id + " " + page);
    }
    void pressedListDetail(int type, int cost, const std::string& banner, const std::string& description,
                           const std::string& name, const std::string& id, const std::string& remainText,
                           const std::string& next, int left, double, int remain, int s1, int, int, int, int,
                           int) override
    {
        log.push_back("detail " + std::to_string(type) + " " + std::to_string(cost) + " " + banner + " " +
                      description + " " + name + " " + id + " [" + remainText + "] " + next + " " +
                      std::to_string(left) + " " + std::to_string(remain) + " " + std::to_string(s1));
    }
    void pressedGacha(CCBScenePartsGachaDialog* dialog, unsigned int) override
    {
        log.push_back(dialog ? "gacha" : "gacha without dialog");
    }
    std::vector<std::string> log;
};

class GachaMenuTest : public WidgetTest {
protected:
    GachaMenuTest()
    {
        KvCommon::setServerClock(kNow);
        for (const char* cls : {"CCBScenePartsButtonDetail", "CCBScenePartsButtonFukubiki", "CCBScenePartsButtonPercent"}) {
            SceneFileWriter file(cls);
            file.addSequence("SceneIdle", 0.5f);
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(60, 30))
                                .set("title|1", SceneValue::string("b")));
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbButtonText"));
            write(file, std::string("interface/sceneparts/") + cls + ".ccbi");
        }
        writeWidget("CCBObjIconBadge", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbBadgeFrame"));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
        });
        SceneFileWriter frame("DialogFrameObj");
        frame.root().add(SceneNode("CCScale9Sprite").set("insetBottom", SceneValue::floatValue(6)));
        write(frame, "interface/dialog/CCBDialogSharpObj.ccbi");
        res.write("images/layout/banner_rare_01.png", testing_support::pngBytes(280, 100));
        res.write("images/layout/banner_friend_01.png", testing_support::pngBytes(280, 90));
        res.write("images/layout/b_own.png", testing_support::pngBytes(280, 120));
        writeStrings("\"CCBSCENEPARTSGACHAMENUITEM_197_0\" = \"Left \";\n"
                     "\"CCBSCENEPARTSGACHAMENUITEM_199_0\" = \" times\";\n"
                     "\"CCBSCENEPARTSGACHAMENUITEM_236_0\" = \"Free now\";\n"
                     "\"CCBSCENEPARTSGACHAMENUITEM_275_0\" = \"Friend %s\";\n"
                     "\"CCBSCENEPARTSGACHAMENUITEM_277_0\" = \"Gem %s\";\n"
                     "\"CCBSCENEPARTSGACHAMENUITEM_314_0\" = \"Rates\";\n"
                     "\"CCBSCENEPARTSLISTGACHA_224_0\" = \"Note\";\n"
                     "\"CCBSCENEPARTSLISTGACHA_392_0\" = \"Until %s\";\n");
    }
    ~GachaMenuTest() override
    {
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
        for (int kind : {1, 2}) {
            DungeonClearInfo::setIsChangedGacha(kind, false);
        }
    }
    void write(const SceneFileWriter& file, const std::string& name)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(name, std::string(bytes.begin(), bytes.end()));
    }
    // Groups in name order, each a list of records.
    static void setLayout(const std::vector<std::pair<std::string, std::vector<Record>>>& groups)
    {
        std::string text = "{";
        for (size_t g = 0; g < groups.size(); ++g) {
            text += (g ? ", \"" : "\"") + groups[g].first + "\": {";
            for (size_t i = 0; i < groups[g].second.size(); ++i) {
                text += (i ? ", \"" : "\"") + std::to_string(i) + "\": " + json(groups[g].second[i]);
            }
            text += "}";
        }
        picojson::value v;
        picojson::parse(v, text + "}");
        GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(v.get<picojson::object>());
    }
    CCBScenePartsListGacha* makeList()
    {
        auto* list = CCBScenePartsListGacha::create();
        list->setContentSize(CCSize(320, 0));
        list->setDelegate(&calls);
        scene->addChild(list);
        list->reloadContainer();
        return list;
    }
    static std::vector<std::string> ids(CCBScenePartsListGacha* list)
    {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < list->getContentData()->count(); ++i) {
            auto* dict = static_cast<CCDictionary*>(list->getContentData()->objectAtIndex(i));
            EXPECT_EQ(dict->intForKey("index"), static_cast<int>(i));
            out.push_back(dict->stringForKey("gachaid"));
        }
        return out;
    }
    // The one row a list of that record has.
    CCBScenePartsGachaMenuItem* rowOf(const Record& record)
    {
        setLayout({{"a", {record}}});
        CCBScenePartsGachaMenuItem* row = makeList()->getRow(0);
        EXPECT_NE(row, nullptr);
        return row;
    }
    static std::vector<CCLabelBMFont*> labelsOf(CCNode* node)
    {
        std::vector<CCLabelBMFont*> out;
        for (CCObject* child : *node->getChildren()) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(child)) {
                out.push_back(label);
            }
        }
        return out;
    }
    static CCBObjIconBadge* badgeOf(CCNode* button)
    {
        for (CCObject* child : *button->getChildren()) {
            if (auto* badge = dynamic_cast<CCBObjIconBadge*>(child)) {
                return badge;
            }
        }
        return nullptr;
    }

    Calls calls;
};

TEST_F(GachaMenuTest, RecordsAreListedByDateAndOpenDatedOnesOnlyAloneInTheirGroup)
{
    Record openInPair("open1", 1, -1, kNow + 100);
    Record dated("dated");
    Record lone("lone", 1, kNow - 100, -1);
    Record startsNow("startsNow", 1, kNow, kNow + 1);
    Record endsNow("endsNow", 1, kNow - 1, kNow);
    Record ended("ended", 1, kNow - 10, kNow - 1);
    Record early("early", 1, kNow + 1, kNow + 10);
    Record hidden("hidden", 9);
    Record far("far", 1, kNow, 5000000000LL);  // beyond 32 bits
    setLayout({{"a", {openInPair, dated}}, {"b", {lone}}, {"c", {startsNow, endsNow, ended, early, hidden, far}}});
    auto* list = makeList();
    EXPECT_EQ(ids(list), (std::vector<std::string>{"dated", "lone", "startsNow", "endsNow", "far"}));
    EXPECT_FLOAT_EQ(list->getContentSize().height, 5 * 70.f + 150.f);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(list->getRow(i), nullptr) << i;
        EXPECT_TRUE(list->getRow(i)->isVisible());
    }
    EXPECT_GT(list->getRow(0)->getPositionY(), list->getRow(1)->getPositionY()) << "built from the last up";
    EXPECT_FLOAT_EQ(list->getRow(4)->getPositionY(), list->getRow(4)->getContentSize().height / 2 + 100.f);
    ASSERT_NE(list->getNoteLabel(), nullptr);
    EXPECT_STREQ(list->getNoteLabel()->getString(), "Note");
    EXPECT_EQ(list->getNoteLabel()->getPosition(), CCPoint(160, 50));
    EXPECT_EQ(list->getChildByTag(CCBScenePartsListGacha::kNoteTag), list->getNoteLabel());

    list->reloadContainer();
    int rows = 0;
    for (CCObject* child : *list->getChildren()) {
        rows += dynamic_cast<CCBScenePartsGachaMenuItem*>(child) != nullptr;
    }
    EXPECT_EQ(rows, 5) << "a rebuild replaces the rows";

    setLayout({});
    list->reloadContainer();
    EXPECT_FLOAT_EQ(list->getContentSize().height, 150.f);
    EXPECT_FALSE(list->getNoteLabel()->isVisible());
    EXPECT_EQ(list->getRow(0), nullptr);
}

TEST_F(GachaMenuTest, WithoutNotesTheDrawButtonSitsRightUnderTheBannerAndTheFrameFitsTheRow)
{
    CCBScenePartsGachaMenuItem* row = rowOf(Record("plain"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getBannerPath(), "images/layout/b_plain.png");
    ASSERT_NE(row->getDrawButton(), nullptr);
    // The banner falls back to the gem draws' picture, 100 high.
    EXPECT_FLOAT_EQ(row->getDrawButton()->getPositionY(), -100.f - 2.f - 15.f);
    EXPECT_EQ(labelsOf(row->getContentNode()).size(), 0u);
    ASSERT_NE(row->getDetailButton(), nullptr);
    EXPECT_EQ(row->getDetailButton()->getPosition(), CCPoint(145.f - 60.f - 10.f, 10.f - 100.f));
    EXPECT_EQ(row->getRatesButton(), nullptr) << "no odds file";
    const float c = -100.f - 32.f - 6.f;  // below the draw button, less the frame's bottom inset
    EXPECT_EQ(row->getContentSize(), CCSize(291.f, 25.f - c));
    ASSERT_NE(row->getFrameSprite(), nullptr);
    EXPECT_EQ(row->getFrameSprite()->getPreferredSize(), CCSize(280.f, -(c + 100.f - 51.f)));
    EXPECT_FLOAT_EQ(row->getContentNode()->getPositionY(), -c / 2);

    row = rowOf(Record("own", 0));
    EXPECT_FLOAT_EQ(row->getDrawButton()->getPositionY(), -120.f - 17.f) << "the banner path's picture";
    row = rowOf(Record("friend", 0));
    EXPECT_FLOAT_EQ(row->getDrawButton()->getPositionY(), -90.f - 17.f) << "the friend draws' picture";
}

TEST_F(GachaMenuTest, NotesStackUnderTheBannerAndThePeriodTextTakesTheCostForItsIds)
{
    Record noted("GB1");
    noted.more = ", \"remain_count\": 3, \"limit_date_text\": \"May 1\", \"timer_text\": \"%d gems|daily\", "
                 "\"cost\": 300";
    CCBScenePartsGachaMenuItem* row = rowOf(noted);
    ASSERT_NE(row, nullptr);
    std::vector<CCLabelBMFont*> labels = labelsOf(row->getContentNode());
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_STREQ(labels[0]->getString(), "Until May 1");
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), -100.f - 2.f + 18.f - 2.f);
    EXPECT_FLOAT_EQ(labels[0]->getScale(), 0.8f);
    EXPECT_STREQ(labels[1]->getString(), "%d gems\ndaily") << "other ids keep the text";
    EXPECT_EQ(labels[1]->getColor(), (ccColor3B{0, 0, 0}));
    const float h = labels[2]->getContentSize().height;
    EXPECT_FLOAT_EQ(labels[2]->getPositionY(), -104.f - 2.f - h / 2);
    EXPECT_FLOAT_EQ(row->getDrawButton()->getPositionY(), -104.f - 2.f - h - 2.f - 15.f);

    const struct {
        const char* id;
        int cost;
        const char* text;
    } periods[] = {{"GA5x", 0, "Free now"}, {"GA5x", 300, "300 gems"}, {"GA4x", 300, "%d gems"}};
    for (const auto& p : periods) {
        Record r(p.id);
        r.more = ", \"timer_text\": \"%d gems\", \"cost\": " + std::to_string(p.cost);
        labels = labelsOf(rowOf(r)->getContentNode());
        ASSERT_EQ(labels.size(), 2u) << p.id;
        EXPECT_STREQ(labels[1]->getString(), p.text) << p.id << " " << p.cost;
    }
}

TEST_F(GachaMenuTest, TheFreeDrawBadgeAndTheHiddenRatesButton)
{
    const struct {
        int type;
        int leftFree;
        int64_t next;
        const char* badge;
    } cases[] = {{0, 1, kNow - 1, "1"}, {0, 1, kNow, "0"}, {0, 0, kNow - 1, "0"}, {1, 2, kNow - 60, "1"}};
    for (const auto& c : cases) {
        Record r("free", c.type);
        r.more = ", \"left_free_times\": " + std::to_string(c.leftFree) + ", \"next_valid_time\": \"" +
                 std::to_string(c.next) + "\"";
        CCBScenePartsGachaMenuItem* row = rowOf(r);
        CCBObjIconBadge* badge = badgeOf(row->getDrawButton());
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getPosition(), CCPoint(-90, 14));
        EXPECT_EQ(badge->getFrame()->isVisible(), std::string(c.badge) == "1") << c.type << " " << c.next;
    }
    // Changed since the layout was read: the saved free draws count instead of the row's.
    Record stale("stale", 0);
    stale.more = ", \"left_free_times\": 1, \"next_valid_time\": \"1\"";
    DungeonClearInfo::setFreeGachaData(1, std::to_string(kNow - 1), 0);
    setLayout({{"a", {stale}}});
    DungeonClearInfo::setIsChangedGacha(1, true);
    CCBScenePartsGachaMenuItem* row = makeList()->getRow(0);
    EXPECT_FALSE(badgeOf(row->getDrawButton())->getFrame()->isVisible());
    EXPECT_EQ(badgeOf(rowOf(Record("steps", 2))->getDrawButton()), nullptr) << "step-up draws have no badge";

    Record odds("odds");
    odds.more = ", \"odds_file\": \"odds.json\"";
    row = rowOf(odds);
    ASSERT_NE(row->getRatesButton(), nullptr);
    EXPECT_FALSE(row->getRatesButton()->isVisible());
    odds.type = 0;
    EXPECT_EQ(rowOf(odds)->getRatesButton(), nullptr) << "only gem draws";
}

TEST_F(GachaMenuTest, EachButtonReachesTheSceneAsItsOwnCall)
{
    Record r("GS1", 2);
    r.more = ", \"odds_file\": \"o.json\", \"percent_page_text\": \"page\", \"cost\": 50, \"remain_count\": 4, "
             "\"description\": \"desc\", \"next_valid_time\": \"77\", \"left_free_times\": 1, "
             "\"step1_gem\": 5, \"step2_gem\": 10, \"step3_gem\": 20, \"box_gacha_item_cnt\": 7";
    CCBScenePartsGachaMenuItem* row = rowOf(r);
    ASSERT_NE(row, nullptr);
    row->pressedListButton(row->getDrawButton());
    row->pressedListButton(row->getDetailButton());
    EXPECT_EQ(calls.log, (std::vector<std::string>{
                             "draw 2 50 NGS1 GS1 77 1 4 0.000000 5/10/20 7 0 0",
                             "detail 2 50 images/layout/b_GS1.png desc NGS1 GS1 [4] 77 1 4 5"}));

    calls.log.clear();
    auto* list = static_cast<CCBScenePartsListGacha*>(row->getParent());
    CCDictionary* press = CCDictionary::create();
    const struct {
        int tag;
        const char* call;
    } tags[] = {{1000, "banner L1"}, {3000, "offer o.json GS1 page"}, {5000, nullptr}};
    press->setObject(CCString::create("L1"), "layoutId");
    press->setObject(CCString::create("o.json"), "oddsfile");
    press->setObject(CCString::create("GS1"), "gachaid");
    press->setObject(CCString::create("page"), "percent_page_text");
    std::vector<std::string> expected;
    for (const auto& t : tags) {
        press->setObject(CCInteger::create(t.tag), "buttonTag");
        list->pressedListButton(press);
        if (t.call) {
            expected.push_back(t.call);
        }
    }
    EXPECT_EQ(calls.log, expected);
    list->setDelegate(nullptr);
    row->pressedListButton(row->getDrawButton());
    EXPECT_EQ(calls.log, expected) << "nothing without a delegate";
}

TEST_F(GachaMenuTest, TheDialogCaptionsItsButtonBuildsItsListAndReportsTheDraw)
{
    SceneFileWriter file("CCBScenePartsGachaDialog");
    file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbButtonName"));
    SceneNode view("CCScrollView");
    view.member(kSceneTargetDocumentRoot, "m_ccbScrollView").set("contentSize", SceneValue::size(280, 200));
    file.root().add(view);
    file.root().add(SceneNode("CCControlButton")
                        .set("position", SceneValue::position(160, 240))
                        .set("preferedSize", SceneValue::size(60, 30))
                        .set("title|1", SceneValue::string("draw"))
                        .set("ccControl", SceneValue::blockCCControl("pressedGacha:", kSceneTargetDocumentRoot, CCControlEventTouchUpInside)));
    write(file, "interface/sceneparts/CCBScenePartsGachaDialog.ccbi");
    auto* dialog = dynamic_cast<CCBScenePartsGachaDialog*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsGachaDialog.ccbi"));
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    ASSERT_NE(dialog->getScrollView(), nullptr);
    auto* info = CCBScenePartsListGachaInfo::create();
    info->setContentSize(CCSize(280, 600));
    dialog->getScrollView()->setContainer(info);
    dialog->setLayoutData("GA1", "Draw 10");
    EXPECT_STREQ(dialog->m_ccbButtonName->getString(), "Draw 10");
    EXPECT_EQ(info->getGachaId(), "GA1");
    EXPECT_EQ(dialog->getScrollView()->getContentOffset(), dialog->getScrollView()->minContainerOffset());

    CCNode* button = nullptr;
    for (CCObject* child : *dialog->getChildren()) {
        if (dynamic_cast<CCControlButton*>(child)) {
            button = static_cast<CCNode*>(child);
        }
    }
    ASSERT_NE(button, nullptr);
    testing_support::press(button);
    EXPECT_TRUE(calls.log.empty());
    dialog->setDelegate(&calls);
    testing_support::press(button);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"gacha"}));
}

TEST_F(GachaMenuTest, TheInfoPanelBindsItsLabelsAndStars)
{
    SceneFileWriter file("CCBScenePartsGachaInfoPanel");
    for (const char* label : {"m_ccbMaxHp", "m_ccbName", "m_ccbLSkillText"}) {
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
    }
    for (const char* sprite : {"m_ccbStar00", "m_ccbStar06", "m_ccbRegionSprite"}) {
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, sprite));
    }
    write(file, CCBScenePartsGachaInfoPanel::kFile);
    auto* panel = dynamic_cast<CCBScenePartsGachaInfoPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsGachaInfoPanel::kFile));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->m_ccbMaxHp, nullptr);
    EXPECT_NE(panel->m_ccbLSkillText, nullptr);
    EXPECT_NE(panel->m_ccbStar[0], nullptr);
    EXPECT_EQ(panel->m_ccbStar[1], nullptr);
    EXPECT_NE(panel->m_ccbStar[6], nullptr);
    EXPECT_NE(panel->m_ccbRegionSprite, nullptr);
    panel->reflash("a", "b");
}

} // namespace
} // namespace ccb_test
