// The options page: the panel's place and the list's first offset by the frame height, the
// panel kept running every frame, and one leave for the first target.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/etc/CCBSceneEtcOption.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "engine/core/CCEGLView.h"

namespace ccb_test {
namespace {

using namespace engine;

class EtcOptionTest : public SceneTest {
protected:
    EtcOptionTest() : m_frame(CCEGLView::sharedOpenGLView()->getFrameSize())
    {
        SceneFileWriter file("CCBSceneEtcOption");
        for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(name, 0.2f);
        }
        file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        file.root().add(SceneNode("CCScrollView")
                            .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 300)));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneEtcOption.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* next : {"CCBSceneEtc.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        loadSave(R"({"player": {"usrId": 12345, "tutorial": 100}})");
    }
    ~EtcOptionTest() override { CCEGLView::sharedOpenGLView()->setFrameSize(m_frame.width, m_frame.height); }
    CCBSceneEtcOption* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtcOption.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneEtcOption*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

private:
    CCSize m_frame;
};

TEST_F(EtcOptionTest, ThePanelAndTheFirstOffsetFollowTheFrameHeight)
{
    const struct {
        float frame;
        float panelY;
        float offsetY;
    } cases[] = {{480.f, 320.f, -210.f}, {512.f, 320.f, -210.f}, {568.f, 290.f, -160.f}};
    for (const auto& c : cases) {
        CCEGLView::sharedOpenGLView()->setFrameSize(320.f, c.frame);
        CCBSceneEtcOption* scene = open();
        ASSERT_NE(scene, nullptr) << c.frame;
        ASSERT_NE(scene->getOptionNode(), nullptr) << c.frame;
        EXPECT_EQ(scene->getOptionNode()->getParent(), scene->getScrollView()->getContainer());
        EXPECT_FLOAT_EQ(scene->getOptionNode()->getPositionY(), c.panelY) << c.frame;
        EXPECT_FLOAT_EQ(scene->getScrollView()->getContentOffset().y, c.offsetY) << c.frame;
        ASSERT_NE(scene->getOptionNode()->getDialog(), nullptr) << "the panel's dialog is open";
        EXPECT_EQ(scene->getOptionNode()->getDelegate(), scene);
    }
}

TEST_F(EtcOptionTest, BackThenAFooterPressLeavesOnceForTheFirstTarget)
{
    CCBSceneEtcOption* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedBack(nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    EXPECT_EQ(scene->getNextScene(), "CCBSceneEtc.ccbi");
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
}

} // namespace
} // namespace ccb_test
