// The end-of-battle effect parts: sceneIn plays "SceneIn" and the finished flag follows its end.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectKami.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectRannyu.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectWin.h"
#include "engine/ccb/SceneFileWriter.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpEffectPartsTest : public SceneTest {
protected:
    CCBScenePartsPvpEffect* place(const char* rootClass, bool withTimeline)
    {
        const std::string path = std::string("interface/sceneparts/pvp/") + rootClass + ".ccbi";
        writeSceneFile(path, rootClass, [withTimeline](SceneFileWriter& file) {
            if (withTimeline) {
                file.addSequence("SceneIn", 0.4f);
            }
        });
        CCNode* node = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path.c_str());
        auto* part = dynamic_cast<CCBScenePartsPvpEffect*>(node);
        if (part) {
            runningScene()->addChild(part);
        }
        return part;
    }
};

TEST_F(PvpEffectPartsTest, FinishedOnceTheirTimelineEnds)
{
    writeScene("CCBSceneMyPage.ccbi");
    runScene("CCBSceneMyPage.ccbi");
    for (const char* rootClass : {"CCBScenePartsPvpEffectWin", "CCBScenePartsPvpEffectLose",
                                  "CCBScenePartsPvpEffectKami", "CCBScenePartsPvpEffectRannyu"}) {
        CCBScenePartsPvpEffect* part = place(rootClass, true);
        ASSERT_NE(part, nullptr) << rootClass;
        EXPECT_FALSE(part->isFinished());
        part->sceneIn();
        host.advance(0.2f);
        EXPECT_FALSE(part->isFinished()) << rootClass;
        host.advance(0.3f);
        EXPECT_TRUE(part->isFinished()) << rootClass;
    }
    // A part without the timeline would never finish: it counts as finished at once.
    CCBScenePartsPvpEffect* bare = place("CCBScenePartsPvpEffectWin", false);
    ASSERT_NE(bare, nullptr);
    bare->sceneIn();
    EXPECT_TRUE(bare->isFinished());
}

} // namespace
} // namespace ccb_test
