// The debug monster reference: a monster's status page and back at the same offset; back or
// the footer forgets the offset; item taps change nothing.

#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneDebugReference.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsListDebugReference.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCScene.h"
#include "sprite/ThumbnailSprite.h"

namespace ccb_test {
namespace {

using namespace engine;

class DebugReferenceTest : public SceneTest {
protected:
    void SetUp() override
    {
        writeSceneFile("interface/scene/CCBSceneDebugReference.ccbi", "CCBSceneDebugReference", [](SceneFileWriter& f) {
            for (const char* timeline : {"SceneIn", "SceneOut", "SceneToStatus"}) {
                f.addSequence(timeline, 0.2f);
            }
            f.addSequence("SceneIdle", 1.f);
            f.chain("SceneIn", "SceneIdle");
            f.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            f.root().add(SceneNode("CCBScenePartsListDebugReference")
                             .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                             .set("position", SceneValue::position(0, 110))
                             .set("contentSize", SceneValue::size(320, 305)));
        });
        for (const char* next : {"CCBSceneDebug.ccbi", "CCBSceneStatus.ccbi", "CCBSceneMyPage.ccbi"}) {
            writeScene(next);
        }
        std::string characters, items;
        for (int i = 0; i < 60; ++i) {
            char id[32];
            std::snprintf(id, sizeof id, "\"%d\": {\"no\": %d}", 100000001 + i, i + 1);
            characters += std::string(i ? ", " : "") + id;
        }
        for (int i = 0; i < 5; ++i) {
            char id[32];
            std::snprintf(id, sizeof id, "\"IT%06d\": {\"no\": %d}", i, i + 1);
            items += std::string(i ? ", " : "") + id;
        }
        loadMaster("{\"character\": {\"monster_data\": {}, \"character_data\": {" + characters +
                   "}, \"item_data\": {" + items + "}}}");
        loadSave(R"({"player": {"usrId": 1, "tutorial": 100}})");
    }
    ~DebugReferenceTest() override { CCBSceneDebugReference::m_bPopFlag = false; }

    CCBSceneDebugReference* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneDebugReference.ccbi", "SceneIn", nullptr);
        host.tick(2);
        host.advance(1.5f);
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<CCBSceneDebugReference*>(scene->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    static ThumbnailSprite* thumbnail(CCBSceneDebugReference* reference, int tag)
    {
        return dynamic_cast<ThumbnailSprite*>(reference->getList()->getContainer()->getChildByTag(tag));
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(DebugReferenceTest, BackFromAMonsterStatusPageShowsTheGridAtTheTappedOffset)
{
    CCBSceneDebugReference* reference = open();
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(reference->getList()->getItemCount(), 65);
    const CCPoint scrolled(0.f, reference->getList()->getContentOffset().y + 120.f);
    reference->getList()->setContentOffset(scrolled);
    reference->thumbnailTapEvent(thumbnail(reference, 7), nullptr);
    EXPECT_TRUE(CCBSceneDebugReference::m_bPopFlag);
    EXPECT_EQ(CCBSceneDebugReference::m_ContentOffset, scrolled);
    host.advance(0.5f);
    ASSERT_EQ(shownScene(), "CCBSceneStatus.ccbi");

    reference = open();
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->getList()->getContentOffset(), scrolled);
    EXPECT_FALSE(CCBSceneDebugReference::m_bPopFlag);
}

TEST_F(DebugReferenceTest, BackForgetsTheOffsetAndAnItemTapChangesNothing)
{
    CCBSceneDebugReference* reference = open();
    ASSERT_NE(reference, nullptr);
    const CCPoint start = reference->getList()->getContentOffset();
    ThumbnailSprite* item = thumbnail(reference, 62);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->getKind(), ThumbnailSprite::kKindItem);
    reference->thumbnailTapEvent(item, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneDebugReference.ccbi");
    EXPECT_TRUE(reference->isTouchEnabled());
    EXPECT_EQ(reference->getList()->getContentOffset(), start);

    reference->backScene();
    EXPECT_FALSE(CCBSceneDebugReference::m_bPopFlag);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneDebug.ccbi");
}

} // namespace
} // namespace ccb_test
