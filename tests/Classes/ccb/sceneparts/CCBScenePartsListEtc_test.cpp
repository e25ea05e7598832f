// The other-menu lists: the sixteen cached entries with their spacing and disabled entries,
// the advice topics by title or subtitle, and the options container's scroll view.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/scene/etc/CCBSceneEtcAdvice.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsListEtc.h"
#include "ccb/sceneparts/CCBScenePartsListEtcAdvice.h"
#include "ccb/sceneparts/CCBScenePartsListEtcOption.h"
#include "common/KvCommon.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

class Presses : public CCBScenePartsListEtcDelegate, public CCBScenePartsListEtcAdviceDelegate {
public:
    void pressedListButton(CCBScenePartsListButton* row) override { tags.push_back(row->getTag()); }
    std::vector<int> tags;
};

class EtcListsTest : public WidgetTest {
protected:
    EtcListsTest()
    {
        SceneFileWriter row("CCBScenePartsButtonEtc");
        row.addSequence("SceneIn", 0.2f);
        row.addSequence("SceneOut", 0.2f);
        SceneNode buttonNode("CCNode");
        buttonNode.member(kSceneTargetDocumentRoot, "m_ccbButtonNode")
            .add(SceneNode("CCControlButton")
                     .member(kSceneTargetDocumentRoot, "_ccbButton")
                     .set("preferedSize", SceneValue::size(200, 40))
                     .set("title|1", SceneValue::string("row"))
                     .set("ccControl", SceneValue::blockCCControl("pressedButton:", kSceneTargetDocumentRoot,
                                                                  CCControlEventTouchUpInside)));
        row.root().add(buttonNode);
        row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbNameNode"));
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbIcons"));
        std::vector<unsigned char> bytes = row.bytes();
        res.write("interface/sceneparts/CCBScenePartsButtonEtc.ccbi", std::string(bytes.begin(), bytes.end()));
        writeStrings("\"CCBSCENEPARTSCAPTION_17_0\" = \"Language\";\n"
                     "\"CCBSCENEPARTSCAPTION_83_0\" = \"Invite\";\n"
                     "\"CCBSCENEPARTSCAPTION_75_0\" = \"Code\";\n");
    }
    ~EtcListsTest() override
    {
        KvCommon::setServerMode(0);
        CCBSceneEtc::m_inviteDisable = 0;
        CCBSceneEtcAdvice::m_advices.clear();
    }
    template <class T>
    T* makeList()
    {
        T* list = T::create();
        list->setContentSize(CCSize(300, 0));
        list->setDelegate(&presses);
        scene->addChild(list);
        list->reloadContainer();
        return list;
    }
    static std::string name(CCBScenePartsButtonEtc* row) { return row->getNameLabel()->getString(); }

    Presses presses;
};

TEST_F(EtcListsTest, SixteenCachedRowsSpacedByTheDesignHeight)
{
    const struct {
        float design;
        float spacing;
        float height;
    } cases[] = {{480, 64, 1032}, {568, 57, 920}};
    for (const auto& c : cases) {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, c.design, kResolutionShowAll);
        auto* list = makeList<CCBScenePartsListEtc>();
        EXPECT_FLOAT_EQ(list->getContentSize().height, c.height) << c.design;
        for (int i : {0, 15}) {
            ASSERT_NE(list->getRow(i), nullptr);
            EXPECT_EQ(list->getRow(i)->getPosition(), CCPoint(150, (16 - i) * c.spacing - 25)) << c.design;
            EXPECT_EQ(list->getRow(i)->getContentType(), i);
            EXPECT_TRUE(list->getRow(i)->isVisible());
        }
        EXPECT_EQ(name(list->getRow(0)), "Language");
        EXPECT_EQ(name(list->getRow(4)), "Invite");
        CCBScenePartsButtonEtc* first = list->getRow(0);
        list->reloadContainer();
        EXPECT_EQ(list->getChildrenCount(), 16u) << "a rebuild adds no row twice";
        EXPECT_EQ(list->getRow(0), first);
    }
}

TEST_F(EtcListsTest, OnAStagingServerOrWithInvitesOffTheInviteAndCodeRowsCannotBePressed)
{
    const struct {
        int mode;
        int inviteDisable;
        bool limited;
    } cases[] = {{1, 0, true}, {1, -1, true}, {0, 1, true}, {0, 0, false}, {2, 0, false}};
    for (const auto& c : cases) {
        KvCommon::setServerMode(c.mode);
        CCBSceneEtc::m_inviteDisable = c.inviteDisable;
        presses.tags.clear();
        auto* list = makeList<CCBScenePartsListEtc>();
        for (int i : {3, 4, 12}) {
            testing_support::press(list->getRow(i)->getControl());
        }
        EXPECT_EQ(name(list->getRow(4)), c.limited ? "CCBSCENEPARTSLISTETC_0" : "Invite") << c.mode;
        EXPECT_EQ(name(list->getRow(12)), c.limited ? "CCBSCENEPARTSLISTETC_0" : "Code") << c.mode;
        EXPECT_EQ(presses.tags, c.limited ? std::vector<int>{3} : (std::vector<int>{3, 4, 12})) << c.mode;
        list->removeFromParent();
    }
    auto* list = makeList<CCBScenePartsListEtc>();
    list->setMenuControlEnable(false);
    EXPECT_FALSE(list->getRow(0)->getControl()->isEnabled());
    list->setMenuControlEnable(true);
    EXPECT_TRUE(list->getRow(15)->getControl()->isEnabled());
}

TEST_F(EtcListsTest, AdviceTopicsByTitleOrSubtitleAndSurplusRowsRemoved)
{
    const std::string longTitle(40, 'W');
    CCBSceneEtcAdvice::m_advices = {{"a", {{"title", longTitle}}},
                                    {"b", {{"text", "neither"}}},
                                    {"c", {{"subtitle", "Page"}}},
                                    {"d", {{"title", "T"}, {"subtitle", "S"}}}};
    auto* list = makeList<CCBScenePartsListEtcAdvice>();
    ASSERT_EQ(list->getContentCount(), 3);
    const struct {
        const char* id;
        const char* title;
        int islist;
    } expected[] = {{"a", longTitle.c_str(), 1}, {"c", "Page", 0}, {"d", "T", 1}};
    for (int i = 0; i < 3; ++i) {
        auto* entry = static_cast<CCDictionary*>(list->getContentData()->objectAtIndex(i));
        EXPECT_EQ(entry->stringForKey("id"), expected[i].id);
        EXPECT_EQ(entry->stringForKey("title"), expected[i].title);
        EXPECT_EQ(entry->intForKey("index"), i) << "a skipped advice takes no index";
        EXPECT_EQ(entry->intForKey("islist"), expected[i].islist);
    }
    EXPECT_FLOAT_EQ(list->getContentSize().height, 3 * 60.f + 10.f);
    EXPECT_EQ(list->getRow(2)->getPosition(), CCPoint(150, 60 - 25));
    CCLabelBMFont* wide = list->getRow(0)->getNameLabel();
    ASSERT_GT(wide->getContentSize().width, 168.f);
    EXPECT_FLOAT_EQ(wide->getPositionX(), (wide->getContentSize().width - 168.f) * 0.5f - 10.f);
    EXPECT_FLOAT_EQ(list->getRow(1)->getNameLabel()->getPositionX(), -5.f);

    list->setAllButtonIconVisible(false);
    EXPECT_FALSE(list->getRow(1)->getIcons()->isVisible());
    testing_support::press(list->getRow(1)->getControl());
    EXPECT_EQ(presses.tags, std::vector<int>{1});

    CCBScenePartsButtonEtc* first = list->getRow(0);
    CCBSceneEtcAdvice::m_advices.erase("d");
    CCBSceneEtcAdvice::m_advices.erase("c");
    list->reloadContainer();
    EXPECT_EQ(list->getChildrenCount(), 1u);
    EXPECT_EQ(list->getRow(0), first) << "kept rows are reused";
    EXPECT_EQ(list->getRow(1), nullptr);
}

TEST_F(EtcListsTest, TheOptionsContainerTakesItsScrollViewOnEntering)
{
    auto* view = CCScrollView::create(CCSize(300, 200));
    auto* options = CCBScenePartsListEtcOption::create();
    view->setContainer(options);
    EXPECT_EQ(options->getScrollView(), nullptr);
    scene->addChild(view);
    EXPECT_EQ(options->getScrollView(), view);
}

} // namespace
} // namespace ccb_test
