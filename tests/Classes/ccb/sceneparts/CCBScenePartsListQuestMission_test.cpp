// The quest mission list, the area enemy list and the small quest parts (caption, friend-list
// placeholder row).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBQuestMissionObj.h"
#include "ccb/scene/CCBSceneViewAreaEnemy.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListViewAreaEnemy.h"
#include "ccb/sceneparts/CCBScenePartsQuestCaption.h"
#include "ccb/sceneparts/CCBScenePartsQuestFriendList.h"
#include "data/MissionManager.h"
#include "data/MissionParam.h"
#include "data/SaveQuestData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kQuest = 10101;

class QuestMissionListTest : public WidgetTest {
protected:
    QuestMissionListTest()
    {
        writeWidget("CCBQuestMissionObj", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 40));
            for (const char* name : {"_ccbMissionName", "_ccbMissionState", "_ccbMissionReward"}) {
                file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, name));
            }
            for (const char* name : {"_ccbClear", "_ccbBaseNonComplete", "_ccbBaseComplete"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
        });
        MissionParam param;
        param.firstQuestId = kQuest;
        MissionManager::sharedMissionManager()->setParam(param);
    }
    CCBScenePartsListQuestMission* readList(const std::string& missionsJson)
    {
        loadMaster("{\"scenario\": {\"mission_group_data\": {" + missionsJson + "}}}");
        return readWidget<CCBScenePartsListQuestMission>("CCBScenePartsListQuestMission", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbContent"));
        });
    }
    void setState(const std::string& state)
    {
        SaveQuestData quest;
        quest.state = 2;
        quest.missionState = state;
        save()->setQuestData(kQuest, &quest);
    }
    static CCBQuestMissionObj* rowOf(CCBScenePartsListQuestMission* list, int id)
    {
        return dynamic_cast<CCBQuestMissionObj*>(list->m_ccbContent->getChildByTag(id));
    }
};

TEST_F(QuestMissionListTest, AQuestWithoutMissionsHasNoRowsAndNoHeight)
{
    CCBScenePartsListQuestMission* list = readList("");
    ASSERT_NE(list, nullptr);
    list->reloadContainer();
    EXPECT_EQ(list->m_ccbContent->getChildrenCount(), 0u);
    EXPECT_EQ(list->getContentSize().height, 0.f);
}

TEST_F(QuestMissionListTest, TheStateTextCompletesExactlyTheListedIdsAndRowsRunDownward)
{
    CCBScenePartsListQuestMission* list = readList(
        R"("3": {"id": 3, "quest_id": 10101, "sort_no": 1, "mission_type": 1},
           "13": {"id": 13, "quest_id": 10101, "sort_no": 2, "mission_type": 1},
           "30": {"id": 30, "quest_id": 10101, "sort_no": 3, "mission_type": 1})");
    ASSERT_NE(list, nullptr);
    const struct {
        const char* state;
        std::vector<int> done;
    } cases[] = {{"", {}}, {"3", {3}}, {"13,30", {13, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        setState(c.state);
        list->reloadContainer();
        ASSERT_EQ(list->m_ccbContent->getChildrenCount(), 3u);
        for (int id : {3, 13, 30}) {
            const bool done = std::find(c.done.begin(), c.done.end(), id) != c.done.end();
            CCBQuestMissionObj* row = rowOf(list, id);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->getClear()->isVisible(), done) << id;
            EXPECT_EQ(row->getBaseComplete()->isVisible(), done) << id;
            EXPECT_EQ(row->getBaseNonComplete()->isVisible(), !done) << id;
            EXPECT_EQ(row->getMissionName()->getColor() == CCBQuestMissionObj::kGrey, done) << id;
        }
    }
    EXPECT_EQ(list->getContentSize().height, 120.f);
    EXPECT_EQ(list->m_ccbContent->getPosition(), CCPoint(160, 120));
    EXPECT_EQ(rowOf(list, 3)->getPosition(), CCPoint(-30, -20));
    EXPECT_EQ(rowOf(list, 30)->getPosition(), CCPoint(-30, -100));

    list->setMissionStateString(13, "1 / 2");
    EXPECT_STREQ(rowOf(list, 13)->getMissionState()->getString(), "1 / 2");
    list->setMissionStateString(99, "no row");
}

TEST(QuestMissionSplit, PartsBetweenSeparatorsAndAlwaysTheLastOne)
{
    const struct {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {{"", {""}}, {"12,15", {"12", "15"}}, {"3,", {"3", ""}}, {"7", {"7"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCBScenePartsListQuestMission::split(c.text, ","), c.parts) << c.text;
    }
}

class Presses : public CCBScenePartsListViewAreaEnemyDelegate {
public:
    void pressedListButton(CCBScenePartsListButton* row) override { pressed.push_back(row); }
    std::vector<CCBScenePartsListButton*> pressed;
};

class AreaEnemyListTest : public WidgetTest {
protected:
    AreaEnemyListTest()
    {
        SceneFileWriter file("CCBScenePartsButtonEtc");
        file.addSequence("SceneIn", 0.1f);
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbNameNode"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(CCBScenePartsListViewAreaEnemy::kRowFile, std::string(bytes.begin(), bytes.end()));
        view = CCScrollView::create(CCSize(640, 400));
        list = CCBScenePartsListViewAreaEnemy::create();
        view->setContainer(list);
        scene->addChild(view);
    }
    ~AreaEnemyListTest() override { CCBSceneViewAreaEnemy::m_viewAreaEnemy.clear(); }
    void setEntries(const char* json)
    {
        picojson::value value;
        picojson::parse(value, json);
        CCBSceneViewAreaEnemy::m_viewAreaEnemy = value.get<picojson::object>();
        list->reloadContainer();
    }
    CCBScenePartsButtonEtc* row(int i) { return dynamic_cast<CCBScenePartsButtonEtc*>(list->getChildByTag(i)); }
    static std::string field(CCBScenePartsListButton* row, const char* key)
    {
        CCObject* value = row->getUserInfo()->objectForKey(key);
        if (auto* text = dynamic_cast<CCString*>(value)) {
            return text->getCString();
        }
        return std::to_string(dynamic_cast<CCInteger*>(value)->getValue());
    }

    CCScrollView* view = nullptr;
    CCBScenePartsListViewAreaEnemy* list = nullptr;
};

TEST_F(AreaEnemyListTest, EntriesBecomeRowsInKeyOrderAndEntriesWithoutTextTakeNoRow)
{
    setEntries(R"({"a": {"subtitle": "Forest"}, "b": {"title": "Slime"}, "c": {"note": "none"},
                   "d": {"title": "Bat", "subtitle": "ignored"}})");
    ASSERT_EQ(list->getChildrenCount(), 3u);
    EXPECT_EQ(list->getContentSize().height, 60.f * 3 + 60);
    const struct {
        const char *id, *title, *islist;
    } rows[] = {{"a", "Forest", "0"}, {"b", "Slime", "1"}, {"d", "Bat", "1"}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(row(i), nullptr) << i;
        EXPECT_EQ(field(row(i), "id"), rows[i].id);
        EXPECT_EQ(field(row(i), "islist"), rows[i].islist);
        EXPECT_EQ(field(row(i), "index"), std::to_string(i));
        EXPECT_STREQ(row(i)->getNameLabel()->getString(), rows[i].title);
        EXPECT_EQ(row(i)->getPosition(), CCPoint(320, (3 - i) * 60 - 25));
    }

    CCBScenePartsButtonEtc* kept = row(0);
    setEntries(R"({"x": {"title": "Golem"}})");
    EXPECT_EQ(list->getChildrenCount(), 1u) << "surplus rows go";
    EXPECT_EQ(row(0), kept) << "reused";
    EXPECT_STREQ(row(0)->getNameLabel()->getString(), "Golem");
    setEntries(R"({"x": {"title": "Golem"}, "y": {"title": "Imp"}})");
    EXPECT_EQ(list->getChildrenCount(), 2u);

    row(1)->pressedButton(nullptr, 0);  // no delegate: nothing
    Presses presses;
    list->setDelegate(&presses);
    row(1)->pressedButton(nullptr, 0);
    EXPECT_EQ(presses.pressed, std::vector<CCBScenePartsListButton*>({row(1)}));
}

class Modes : public CCBScenePartsQuestCaptionDelegate {
public:
    void pressedQuestCaptionMode(CCBScenePartsQuestCaption*, unsigned int) override { ++mode; }
    void pressedQuestCaptionStory(CCBScenePartsQuestCaption*, unsigned int) override { ++story; }
    int mode = 0, story = 0;
};

TEST_F(WidgetTest, QuestCaptionShowsOneModeMarkAndItsButtonsNeedADelegate)
{
    auto* caption = readWidget<CCBScenePartsQuestCaption>("CCBScenePartsQuestCaption", [](SceneFileWriter& file) {
        for (const char* name : {"m_ccbStoryTitle", "m_ccbNormalMode", "m_ccbAnotherMode", "m_ccbAreaMode"}) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbQuestName"));
    });
    ASSERT_NE(caption, nullptr);
    const struct {
        int mode;
        bool normal, another, area;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {3, false, false, false}};
    for (const auto& c : cases) {
        caption->setMode(c.mode);
        EXPECT_EQ(caption->m_ccbNormalMode->isVisible(), c.normal) << c.mode;
        EXPECT_EQ(caption->m_ccbAnotherMode->isVisible(), c.another) << c.mode;
        EXPECT_EQ(caption->m_ccbAreaMode->isVisible(), c.area) << c.mode;
    }
    caption->pressedMode(nullptr, 0);
    caption->pressedStory(nullptr, 0);
    Modes modes;
    caption->setDelegate(&modes);
    caption->pressedMode(nullptr, 0);
    caption->pressedStory(nullptr, 0);
    caption->pressedStory(nullptr, 0);
    EXPECT_EQ(modes.mode, 1);
    EXPECT_EQ(modes.story, 2);
}

TEST_F(WidgetTest, HelperPlaceholderRowsShowTheLevelCaptionWhenRead)
{
    res.write("data-en/MessageLabel.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>MESSAGE_LEVEL_COLON</key><string>Lv:</string></dict></plist>)");
    for (int i = 0; i < 5; ++i) {
        auto* row = readWidget<CCBScenePartsQuestFriendList>("CCBScenePartsQuestFriendList", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_text_Lv").set("tag", SceneValue::integer(7)));
        });
        ASSERT_NE(row, nullptr);
        auto* label = dynamic_cast<CCLabelProtocol*>(row->getChildByTag(7));
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->getString(), "Lv:") << i;
    }
}

} // namespace
} // namespace ccb_test
