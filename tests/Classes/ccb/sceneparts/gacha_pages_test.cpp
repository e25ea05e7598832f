// The gacha's text pages: the information page (banner, period only with both times, texts,
// stacked from the top), the odds page (totals per rarity, the "GA5" text block, the name
// groups) and the detail page's two builders.

#include <gtest/gtest.h>

#include <picojson.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBGachaDetailObj.h"
#include "ccb/obj/GachaRowObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/sceneparts/CCBScenePartsListGachaDetail.h"
#include "ccb/sceneparts/CCBScenePartsListGachaInfo.h"
#include "ccb/sceneparts/CCBScenePartsListGachaPercent.h"
#include "data/GachaLayoutDataManager.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

// Seconds of a local time in the test's zone.
int64_t localSeconds(int month, int day, int hour, int minute)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return Clock::makeTime(t);
}

class GachaPagesTest : public WidgetTest {
protected:
    GachaPagesTest()
    {
        // A draw road run before may leave its gacha selected.
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
        for (const char* cls : {"CCBScenePartsListGachaInfo", "CCBScenePartsListGachaPercent",
                                "CCBScenePartsListGachaDetail"}) {
            SceneFileWriter file(cls);
            file.root().set("contentSize", SceneValue::size(280, 10));
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbContent"));
            write(file, std::string("interface/sceneparts/") + cls + ".ccbi");
        }
        writeRow("CCBGachaPercentCaptionObj", 30, false);
        writeRow("CCBGachaRarityPercentObj", 20, true);
        writeRow("CCBGachaWarriorListObj", 16, false);
        writeRow("CCBGachaWarriorListTitleObj", 24, false);
        res.write("images/layout/line_rank_ss.png", testing_support::pngBytes(200, 2));
        res.write("images/layout/line_rank_d.png", testing_support::pngBytes(200, 2));
        res.write("images/layout/banner_plain.png", testing_support::pngBytes(280, 100));
        writeStrings("\"CCBSCENEPARTSLISTGACHAINFO_132_0\" = \"%d/%d %d:%02d - %d/%d %d:%02d\";\n"
                     "\"CCBSCENEPARTSLISTGACHAPERCENT_103_0\" = \"Rates\";\n"
                     "\"CCBSCENEPARTSLISTGACHAPERCENT_202_0\" = \"Monsters\";\n"
                     "\"CCBSCENEPARTSLISTGACHAPERCENT_235_0\" = \"- %s\";\n"
                     "\"CCBSCENEPARTSLISTGACHADETAIL_88_0\" = \"Skill\";\n"
                     "\"LANGUAGEFONT_M\" = \"font/M.fnt\";\n");
    }
    ~GachaPagesTest() override
    {
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
    }
    void write(const SceneFileWriter& file, const std::string& name)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(name, std::string(bytes.begin(), bytes.end()));
    }
    void writeRow(const char* cls, float height, bool withPer)
    {
        SceneFileWriter file(cls);
        file.root().set("contentSize", SceneValue::size(280, height));
        file.root().set("position", SceneValue::position(12, 0));
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbName"));
        if (withPer) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbPer"));
        }
        write(file, std::string("interface/obj/") + cls + ".ccbi");
    }
    template <class T>
    T* page(const char* cls)
    {
        auto* node = dynamic_cast<T*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            (std::string("interface/sceneparts/") + cls + ".ccbi").c_str()));
        EXPECT_NE(node, nullptr);
        EXPECT_NE(node ? node->getContent() : nullptr, nullptr);
        return node;
    }
    // One layout group of gachas given as config members.
    static void setLayout(const std::vector<std::string>& configs)
    {
        std::string text = "{\"a\": {";
        for (size_t i = 0; i < configs.size(); ++i) {
            text += (i ? ", \"" : "\"") + std::to_string(i) + "\": {\"config\": {" + configs[i] + "}}";
        }
        picojson::value v;
        picojson::parse(v, text + "}}");
        GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(v.get<picojson::object>());
    }
    static std::vector<CCNode*> items(GachaTextPage* page)
    {
        std::vector<CCNode*> out;
        if (!page->getContent()->getChildren()) {
            return out;
        }
        for (CCObject* child : *page->getContent()->getChildren()) {
            out.push_back(static_cast<CCNode*>(child));
        }
        return out;
    }
    static std::string nameOf(CCNode* item)
    {
        auto* row = dynamic_cast<GachaRowObj*>(item);
        return row && row->m_ccbName ? row->m_ccbName->getString() : "";
    }
    static std::string perOf(CCNode* item)
    {
        auto* row = dynamic_cast<GachaRowObj*>(item);
        return row && row->m_ccbPer ? row->m_ccbPer->getString() : "";
    }
    // Each item centred half its height below the one above it (plus the gap); the page is
    // as tall as the stack and the content sits at its top.
    static void expectStacked(GachaTextPage* page, float gap)
    {
        float y = 0.f;
        for (CCNode* item : items(page)) {
            const float h = item->getContentSize().height;
            EXPECT_FLOAT_EQ(item->getPositionY(), y - h / 2);
            y -= h + gap;
        }
        EXPECT_FLOAT_EQ(page->getContentSize().height, -y);
        EXPECT_FLOAT_EQ(page->getContent()->getPositionY(), -y);
        EXPECT_EQ(page->getContentSize().width, 280);
    }
    // Selects the gacha whose odds the page shows.
    static void select(const std::string& odds, const std::string& id, const std::string& text)
    {
        CC_SAFE_RELEASE_NULL(CCBSceneGacha::selectedGachaLayout);
        CCDictionary* layout = CCDictionary::create();
        layout->setObject(CCString::create(odds), "oddsfile");
        layout->setObject(CCString::create(id), "gachaid");
        layout->setObject(CCString::create(text), "percent_page_text");
        layout->retain();
        CCBSceneGacha::selectedGachaLayout = layout;
    }
    // Odds come as texts in the master data.
    void loadOdds()
    {
        loadMaster("{\"gacha\": {\"odds_a\": {"
                   "\"3\": {\"id\": 3, \"card_name\": \"Imp\", \"absolute_odds\": \"60.0\", \"rarity\": 3},"
                   "\"1\": {\"id\": 1, \"card_name\": \"Wyrm\", \"absolute_odds\": \"0.2\", \"rarity\": 8},"
                   "\"2\": {\"id\": 2, \"card_name\": \"Drake\", \"absolute_odds\": \"0.3\", \"rarity\": 8},"
                   "\"4\": {\"id\": 4, \"card_name\": \"Bat\", \"absolute_odds\": \"39.5\", \"rarity\": 3},"
                   "\"5\": {\"id\": 5, \"card_name\": \"Ghost\", \"absolute_odds\": \"5.0\", \"rarity\": 9}}}}");
    }
};

TEST_F(GachaPagesTest, ThePeriodLineNeedsBothTimesAndShowsTheirLocalMonthDayHourMinute)
{
    const int64_t from = localSeconds(3, 1, 10, 0);
    const int64_t to = localSeconds(3, 15, 23, 59);
    EXPECT_EQ(CCBScenePartsListGachaInfo::periodText(from, to), "3/1 10:00 - 3/15 23:59");

    struct Case {
        int64_t commence;
        int64_t complete;
        bool period;
    } cases[] = {{from, to, true}, {-1, -1, false}, {from, -1, false}, {-1, to, false}};
    for (const Case& c : cases) {
        setLayout({"\"gacha_id\": \"GA1\", \"button_type\": 9, \"banner_name\": \"banner_plain\", \"commence_date\": " +
                   std::to_string(c.commence) + ", \"complete_date\": " + std::to_string(c.complete) +
                   ", \"header\": \"Head\", \"footer\": \"Foot\""});
        auto* info = page<CCBScenePartsListGachaInfo>("CCBScenePartsListGachaInfo");
        info->createList("GA1");
        std::vector<CCNode*> shown = items(info);
        ASSERT_EQ(shown.size(), c.period ? 4u : 3u) << c.commence << " " << c.complete;
        EXPECT_EQ(shown[0]->getContentSize().height, 100) << "the banner of type 9 comes from the layout folder";
        auto* period = dynamic_cast<CCLabelBMFont*>(shown[1]);
        EXPECT_EQ(period != nullptr, c.period);
        if (period) {
            EXPECT_STREQ(period->getString(), "3/1 10:00 - 3/15 23:59");
            EXPECT_STREQ(period->getFntFile(), "font/BF_UIMenu_S.fnt");
        }
        auto* header = dynamic_cast<CCLabelTTF*>(shown[c.period ? 2 : 1]);
        auto* footer = dynamic_cast<CCLabelTTF*>(shown.back());
        ASSERT_NE(header, nullptr);
        ASSERT_NE(footer, nullptr);
        EXPECT_STREQ(header->getString(), "Head");
        EXPECT_EQ(header->getFontSize(), 16);
        EXPECT_STREQ(footer->getString(), "Foot");
        EXPECT_EQ(footer->getFontSize(), 12);
        expectStacked(info, 3.f);
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
    }
}

TEST_F(GachaPagesTest, AnUnknownGachaLeavesThePageEmptyAndEmptyTextsAddNothing)
{
    setLayout({"\"gacha_id\": \"GA1\", \"button_type\": 9, \"banner_name\": \"missing\", \"commence_date\": -1,"
               " \"complete_date\": -1, \"header\": \"\", \"footer\": \"\""});
    auto* info = page<CCBScenePartsListGachaInfo>("CCBScenePartsListGachaInfo");
    info->createList("GA1");
    EXPECT_TRUE(items(info).empty());
    EXPECT_EQ(info->getContentSize().height, 0);

    setLayout({"\"gacha_id\": \"GA2\", \"button_type\": 9, \"banner_name\": \"banner_plain\", \"commence_date\": -1,"
               " \"complete_date\": -1, \"header\": \"H\""});
    info->createList("GA2");
    EXPECT_EQ(items(info).size(), 2u);
    info->createList("GA9");
    EXPECT_TRUE(items(info).empty()) << "a new list replaces the old items";
    EXPECT_EQ(info->getContentSize().height, 0);
}

TEST_F(GachaPagesTest, TheOddsPageTotalsEachRarityAndGroupsTheNamesUnderTheirLine)
{
    loadOdds();
    select("odds_a", "GA1", "not shown");
    auto* odds = page<CCBScenePartsListGachaPercent>("CCBScenePartsListGachaPercent");
    scene->addChild(odds);  // builds on entering

    std::vector<std::string> names;
    std::vector<std::string> pers;
    for (CCNode* item : items(odds)) {
        names.push_back(nameOf(item));
        pers.push_back(perOf(item));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Rates", "SS", "D", "Monsters", "", "- Wyrm", "- Drake", "", "- Imp",
                                               "- Bat"}));
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(pers[1], "0.5");
    EXPECT_EQ(pers[2], "99.5");
    std::vector<CCNode*> shown = items(odds);
    for (int title : {4, 7}) {
        ASSERT_EQ(shown[title]->getChildrenCount(), 2u) << "the label and the line image";
        auto* line = dynamic_cast<CCSprite*>(shown[title]->getChildren()->objectAtIndex(1));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getPosition(), CCPoint(0, 11));
        EXPECT_EQ(line->getAnchorPoint(), CCPoint(0, 0.5f));
    }
    expectStacked(odds, 0.f);
    EXPECT_EQ(shown[1]->getPositionX(), 12) << "items keep their own x";
}

TEST_F(GachaPagesTest, OnlyAGa5GachaWithPageTextShowsTheTextBlock)
{
    loadOdds();
    struct Case {
        const char* id;
        const char* text;
        bool block;
    } cases[] = {{"GA5001", "first|second", true}, {"GA4001", "first|second", false}, {"GA5001", "", false},
                 {"XGA5", "first|second", false}};
    for (const Case& c : cases) {
        select("odds_a", c.id, c.text);
        auto* odds = page<CCBScenePartsListGachaPercent>("CCBScenePartsListGachaPercent");
        scene->addChild(odds);
        std::vector<CCNode*> shown = items(odds);
        ASSERT_EQ(shown.size(), c.block ? 11u : 10u) << c.id << " " << c.text;
        if (!c.block) {
            continue;
        }
        auto* block = dynamic_cast<GachaRowObj*>(shown[3]);
        ASSERT_NE(block, nullptr);
        EXPECT_STREQ(block->m_ccbName->getString(), "first\nsecond");
        EXPECT_EQ(block->m_ccbName->getColor(), ccc3(255, 255, 0));
        EXPECT_FLOAT_EQ(block->m_ccbName->getScale(), 0.9f);
        // Rows above: caption 30, two rarity rows of 20; the block goes half a row and 10 below.
        EXPECT_EQ(block->getPosition(), CCPoint(12, -70 - 20));
        EXPECT_FLOAT_EQ(shown[4]->getPositionY(), -70 - 32 - 15) << "the block takes twice its height";
        EXPECT_FLOAT_EQ(odds->getContentSize().height, 30 + 40 + 32 + 30 + 2 * 24 + 4 * 16);
        odds->removeFromParent();
    }
}

TEST_F(GachaPagesTest, WithoutASelectedGachaTheOddsPageStaysEmpty)
{
    auto* odds = page<CCBScenePartsListGachaPercent>("CCBScenePartsListGachaPercent");
    scene->addChild(odds);
    EXPECT_TRUE(items(odds).empty());
    EXPECT_EQ(odds->getContentSize().height, 0);
}

TEST_F(GachaPagesTest, TheDetailPageBuildsTwoSampleRowsOrTheBoxText)
{
    SceneFileWriter row("CCBGachaDetailObj");
    row.root().set("contentSize", SceneValue::size(280, 60));
    row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbMonsterIcon"));
    row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbRankIcon"));
    row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbName"));
    row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbSkill"));
    write(row, "interface/obj/CCBGachaDetailObj.ccbi");
    loadMonsters(testing_support::slimeJson(110000001, "Sample"));
    res.write("images/icon/status/rank_S.png", testing_support::pngBytes(20, 20));

    auto* detail = page<CCBScenePartsListGachaDetail>("CCBScenePartsListGachaDetail");
    detail->createList();
    std::vector<CCNode*> rows = items(detail);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getPositionY(), 0);
    EXPECT_EQ(rows[1]->getPositionY(), -60);
    for (CCNode* node : rows) {
        auto* r = dynamic_cast<CCBGachaDetailObj*>(node);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->getName()->getString(), "Sample");
        EXPECT_STREQ(r->getSkill()->getString(), "Skill");
        EXPECT_EQ(r->getMonsterIcon()->getChildrenCount(), 1u);
        EXPECT_EQ(r->getRankIcon()->getChildrenCount(), 1u);
    }

    auto* box = page<CCBScenePartsListGachaDetail>("CCBScenePartsListGachaDetail");
    box->createBoxGachaContent("Box items");
    ASSERT_EQ(items(box).size(), 1u);
    auto* label = dynamic_cast<CCLabelBMFont*>(items(box)[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "Box items");
    EXPECT_STREQ(label->getFntFile(), "font/M.fnt");
    EXPECT_EQ(label->getPosition(), CCPoint(-5, -10));
    EXPECT_EQ(label->getAnchorPoint(), CCPoint(0, 0.5f));
}

} // namespace
} // namespace ccb_test
