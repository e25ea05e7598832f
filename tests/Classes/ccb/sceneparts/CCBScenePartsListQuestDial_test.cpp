// The quest dial list: remaining times of time-limited entries, staged entry and change with
// the step animations, the finders, the focus reports and the presses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsButtonQuestDial.h"
#include "ccb/sceneparts/CCBScenePartsListQuestDial.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCTime_t.h"
#include "common/KvCommon.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace ccb_test {
namespace {

class Reports : public CCBScenePartsListQuestDialDelegate {
public:
    void changedQuestDialFocus(CCDictionary* entry) override { focused.push_back(id(entry)); }
    void pressedQuestDialButton(CCDictionary* entry) override { pressed.push_back(id(entry)); }
    void completedQuestDialMenuOut() override { ++menuOut; }
    void completedQuestDialMenuIn() override { ++menuIn; }
    static std::string id(CCDictionary* entry)
    {
        auto* text = entry ? dynamic_cast<CCString*>(entry->objectForKey("id")) : nullptr;
        return text ? text->getCString() : "";
    }
    std::vector<std::string> focused, pressed;
    int menuIn = 0, menuOut = 0;
};

struct Entry {
    const char* id;
    bool stepAnime = false;
    int64_t completeDate = 0;
    int state = 0;
};

class QuestDialListTest : public WidgetTest {
protected:
    QuestDialListTest()
    {
        SceneFileWriter file("CCBScenePartsButtonQuestDial");
        for (const char* timeline : {"SceneIn", "SceneOut", "MenuChangeIn", "MenuChangeOut", "StepAnimeIn"}) {
            file.addSequence(timeline, 0.2f);
        }
        for (const char* name : {"m_ccbOffsetNode", "m_ccbReduction", "m_ccbQuestTextBig", "m_ccbQuestTextSmall",
                                 "m_ccbBtnBigSosoNode", "m_ccbBtnSmallSosoNode"}) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        for (const char* name : {"m_ccbQuestTextBigTime", "m_ccbQuestTextBigTimeUnit", "m_ccbQuestTextBigName"}) {
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write(CCBScenePartsButtonQuestDial::kFile, std::string(bytes.begin(), bytes.end()));

        view = CCBScenePartsListScrollView::create();
        view->setViewSize(CCSize(640, 218));
        list = CCBScenePartsListQuestDial::create();
        list->setContentSize(CCSize(640, 0));
        view->setContainer(list);
        scene->addChild(view);
        list->setSceneLayer(scene);
        list->setDelegate(&reports);
    }
    void build(const std::vector<Entry>& entries, int type = 0, int kind = CCBScenePartsListQuestDial::kKindQuest)
    {
        CCArray* array = CCArray::create();
        int index = 0;
        for (const Entry& e : entries) {
            CCDictionary* entry = CCDictionary::create();
            entry->setObject(CCInteger::create(index++), "index");
            entry->setObject(CCString::create(e.id), "id");
            entry->setObject(CCInteger::create(e.state), "state");
            entry->setObject(CCBool::create(e.stepAnime), "stepAnime");
            entry->setObject(CCString::create(std::string("Quest ") + e.id), "name");
            entry->setObject(CCTime_t::create(static_cast<long>(e.completeDate)), "completeDate");
            array->addObject(entry);
        }
        list->setEntries(array);
        list->setContentType(type, kind);
        list->reloadContainer();
    }
    CCBScenePartsButtonQuestDial* row(int i) { return list->getIndexButton(i); }
    static std::string text(CCLabelBMFont* label) { return label ? label->getString() : "<none>"; }

    Reports reports;
    CCBScenePartsListScrollView* view = nullptr;
    CCBScenePartsListQuestDial* list = nullptr;
};

TEST_F(QuestDialListTest, TimeLimitedQuestsShowTheirRemainingTimeByTheServerClock)
{
    writeStrings("\"CCBSCENEPARTSLISTQUESTDIAL_132_0\" = \"days\";\n"
                 "\"CCBSCENEPARTSLISTQUESTDIAL_137_0\" = \"hours\";\n"
                 "\"CCBSCENEPARTSLISTQUESTDIAL_142_0\" = \"min\";\n"
                 "\"CCBSCENEPARTSLISTQUESTDIAL_147_0\" = \"ended\";\n");
    const int64_t now = int64_t{1} << 32;
    KvCommon::setServerClock(now);
    build({{"1", false, now + 90}, {"2", false, now + 3600}, {"3", false, now + 86400 * 2}, {"4", false, now - 5},
           {"5", false, now + 59}},
          CCBScenePartsListQuestDial::kTypeTimeLimited);
    list->myUpdate(0);
    const struct {
        const char* time;
        const char* unit;
    } expected[] = {{" 2", "min"}, {" 2", "hours"}, {" 3", "days"}, {" 0", "ended"}, {" 1", "min"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(row(i)->m_ccbQuestTextBigTime), expected[i].time) << i;
        EXPECT_EQ(text(row(i)->m_ccbQuestTextBigTimeUnit), expected[i].unit) << i;
    }
    EXPECT_EQ(text(row(0)->m_ccbQuestTextBigName), "Quest 1");
}

TEST_F(QuestDialListTest, RowsWaitingForTheirStepStayHiddenAndAreNotPending)
{
    build({{"1"}, {"2", true}, {"3"}});
    EXPECT_EQ(list->getStepAnimationCount(), 1);
    list->callMenuSceneIn(0);
    EXPECT_TRUE(row(0)->isVisible());
    EXPECT_FALSE(row(1)->isVisible());
    EXPECT_EQ(list->getPendingIn(), 2);
    host.advance(0.3f);
    EXPECT_EQ(reports.menuIn, 1);
    EXPECT_EQ(list->getOpenTopButton(), row(2));
    EXPECT_STREQ(list->getTopStepAnimationSerialId(), "2");

    EXPECT_STREQ(list->startStepAnimation(), "2");
    EXPECT_TRUE(row(1)->isVisible());
    EXPECT_EQ(list->getStepAnimationCount(), 0);
    EXPECT_EQ(list->getPendingIn(), 1);
    host.advance(0.4f);
    EXPECT_EQ(reports.menuIn, 2) << "the step's end reports menu-in";
    EXPECT_EQ(list->startStepAnimation(), nullptr);

    list->callMenuChangeOut(1, 0, 0);
    EXPECT_EQ(list->getPendingOut(), 3);
    host.advance(0.5f);
    EXPECT_EQ(reports.menuOut, 1);
}

TEST_F(QuestDialListTest, AListOfWaitingRowsReportsMenuInAtOnceOrAfterHalfASecond)
{
    build({{"1", true}, {"2", true}});
    EXPECT_EQ(list->getOpenTopButton(), nullptr);
    list->callMenuSceneIn(1);
    EXPECT_EQ(reports.menuIn, 1) << "scene entry: at once";
    list->callMenuChangeIn(0);
    host.advance(0.45f);
    EXPECT_EQ(reports.menuIn, 1);
    host.advance(0.1f);
    EXPECT_EQ(reports.menuIn, 2) << "change-in: after 0.5 s";
    EXPECT_FALSE(row(0)->isVisible());
}

TEST_F(QuestDialListTest, FocusReportsAndPressesReachTheDelegateOnlyForTheFocusedRowAtRest)
{
    build({{"10"}, {"11"}, {"12"}, {"13"}});
    EXPECT_EQ(list->getContentSize().height, 32.f * 4 + 218);
    view->setContentOffset(CCPoint(0, 0), false);
    list->myUpdate(0);
    ASSERT_EQ(reports.focused, std::vector<std::string>({"10"}));
    EXPECT_EQ(list->getSelectButton(), row(0));
    EXPECT_FLOAT_EQ(row(0)->m_ccbOffsetNode->getPositionX(), 187.f) << "radius 133 on the focus line";
    EXPECT_FLOAT_EQ(row(1)->m_ccbOffsetNode->getPositionY(), 14.f);

    view->setContentOffset(CCPoint(0, -64), false);
    list->myUpdate(0);
    EXPECT_EQ(reports.focused, std::vector<std::string>({"10", "12"}));
    EXPECT_EQ(list->getForcusMenuIndex(), 2);
    EXPECT_EQ(list->getButtonFromSerialId("13"), row(3));
    EXPECT_EQ(list->getButtonFromSerialId("99"), nullptr);

    row(2)->pressedButton(nullptr, 0);
    EXPECT_TRUE(reports.pressed.empty()) << "touches are off";
    list->setTouchButtonEnabled(true);
    row(1)->pressedButton(nullptr, 0);
    EXPECT_TRUE(reports.pressed.empty()) << "not the focused row";
    view->setContentOffsetInDuration(CCPoint(0, -32), 0.3f);
    row(2)->pressedButton(nullptr, 0);
    EXPECT_TRUE(reports.pressed.empty()) << "the list is moving";
    host.advance(0.4f);
    row(2)->pressedButton(nullptr, 0);
    list->myUpdate(0);
    EXPECT_EQ(reports.pressed, std::vector<std::string>({"12"}));

    build({{"20"}, {"21"}});
    EXPECT_EQ(list->getChildrenCount(), 2u) << "surplus rows go";
    EXPECT_EQ(list->getForcusMenuIndex(), -1);
    EXPECT_EQ(list->getOpenTopButton(), row(1));
    EXPECT_EQ(list->getButtonFromSerialId("13"), nullptr) << "the finders see no surplus row";
}

// Rows kept across a reset come back and still play their timelines to the end.
TEST_F(QuestDialListTest, RowsReusedAfterAResetStillReportTheirEntry)
{
    build({{"1"}, {"2"}});
    list->resetContent();
    ASSERT_EQ(list->getChildrenCount(), 2u);
    list->callMenuSceneIn(0);
    EXPECT_EQ(list->getPendingIn(), 2);
    host.advance(0.3f);
    EXPECT_EQ(reports.menuIn, 1);
}

} // namespace
} // namespace ccb_test
