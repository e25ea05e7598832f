// Effects played from their tables: steps in order with their delays, placements and keys,
// and nothing for a type without a table.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/effect/Effect.h"
#include "engine/particles/CCParticleSystemQuad.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

const char* const kParticle =
    "<plist><dict><key>maxParticles</key><integer>10</integer><key>duration</key><real>-1</real>"
    "<key>particleLifespan</key><real>0.5</real><key>emitterType</key><integer>1</integer></dict></plist>";

class EffectTest : public SceneTest {
protected:
    EffectTest()
    {
        writeScene("CCBSceneEffect.ccbi");
        scene = runScene("CCBSceneEffect.ccbi");
    }
    void sceneFile(const std::string& name)
    {
        SceneFileWriter file("CCNode");
        std::vector<unsigned char> bytes = file.bytes();
        res.write(name, std::string(bytes.begin(), bytes.end()));
    }
    Effect* play(int type)
    {
        return Effect::initWithType(type, scene, 1, 2, CCPoint(1, 1), CCPoint(50, 60), CCPoint(70, 80));
    }

    TestScene* scene = nullptr;
};

TEST_F(EffectTest, TheStepsOfATypePlayInOrderWithTheirDelaysAndPlacements)
{
    res.write("effect/water00.plist", kParticle);
    res.write("effect/water01.plist", kParticle);
    sceneFile("effect/CCBEffectWater_01.plist");  // a scene file under a particle-style name
    Effect* water = play(4);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getParent(), scene);
    CCNode* first = water->getNodeForKey("ID_001");
    ASSERT_NE(dynamic_cast<CCParticleSystemQuad*>(first), nullptr) << "a step without delay plays at once";
    EXPECT_EQ(first->getPosition(), CCPoint(50, 60));
    EXPECT_EQ(water->getNodeForKey("ID_002"), nullptr);
    host.advance(0.55f);
    CCNode* second = water->getNodeForKey("ID_002");
    CCNode* third = water->getNodeForKey("ID_003");
    ASSERT_NE(dynamic_cast<CCParticleSystemQuad*>(second), nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(dynamic_cast<CCParticleSystemQuad*>(third), nullptr) << "the third step is a scene file";
    EXPECT_EQ(second->getPosition(), CCPoint(70, 80));
    EXPECT_EQ(third->getPosition(), CCPoint(70, 80));
    EXPECT_EQ(water->getChildrenCount(), 3u);
}

TEST_F(EffectTest, DelaysPicturesUnmovedStepsAndTypesWithoutATable)
{
    res.write("effect/cutIn.plist", kParticle);
    Effect* cutIn = play(18);
    ASSERT_NE(cutIn, nullptr);
    host.advance(1.8f);
    EXPECT_EQ(cutIn->getNodeForKey("ID_001"), nullptr);
    host.advance(0.1f);
    ASSERT_NE(cutIn->getNodeForKey("ID_001"), nullptr) << "added after 1.86 s";
    EXPECT_EQ(cutIn->getNodeForKey("ID_001")->getPosition(), CCPoint(0, 0)) << "not moved";

    res.write("images/effect/attackPT.png", testing_support::pngBytes(16, 16));
    Effect* attack = play(0);
    ASSERT_NE(dynamic_cast<CCSprite*>(attack->getNodeForKey("ID_001")), nullptr) << "a picture is a sprite";

    sceneFile("interface/effect/CCBStrongEffect06.ccbi");
    for (int type : {73, 74, 75}) {
        Effect* strong = play(type);
        ASSERT_NE(strong, nullptr) << type;
        EXPECT_NE(strong->getNodeForKey("ID_001"), nullptr) << type;
    }

    Effect* missing = play(28);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getChildrenCount(), 0u) << "a file that cannot be read plays nothing";

    const unsigned int children = scene->getChildrenCount();
    EXPECT_EQ(play(76), nullptr);
    EXPECT_EQ(play(-1), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), children) << "no table, nothing added";
}

} // namespace
} // namespace ccb_test
