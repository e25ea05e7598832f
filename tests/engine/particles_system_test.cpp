#include <gtest/gtest.h>

#include "support/ResourceTest.h"
#include "support/TestImages.h"

using namespace engine;
using testing_support::pngBytes;

namespace {

std::string particlePlist(float duration, const std::string& texture)
{
    char xml[1024];
    snprintf(xml, sizeof xml,
             "<plist><dict><key>maxParticles</key><integer>40</integer>"
             "<key>duration</key><real>%g</real><key>particleLifespan</key><real>0.5</real>"
             "<key>emitterType</key><integer>1</integer><key>sourcePositionx</key><real>12</real>"
             "<key>sourcePositiony</key><real>-4</real><key>blendFuncSource</key><integer>770</integer>"
             "<key>blendFuncDestination</key><integer>1</integer><key>startColorRed</key><real>1</real>"
             "<key>textureFileName</key><string>%s</string></dict></plist>",
             double(duration), texture.c_str());
    return xml;
}

class ParticleTest : public testing_support::ResourceTest {
protected:
    void SetUp() override
    {
        res.write("effect/RarityPT00.plist", particlePlist(-1, "rarity.png"));
        res.write("effect/rarity.png", pngBytes(32, 32));
        res.write("effect/fire00.plist", particlePlist(0.5f, "nothing.png"));
        res.write("effect/list.plist", "<plist><array/></plist>");
    }
};

} // namespace

TEST_F(ParticleTest, APlistGivesTheSystemItsStateAndTexture)
{
    CCParticleSystemQuad* p = CCParticleSystemQuad::create("effect/RarityPT00.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 40u);
    EXPECT_EQ(p->getDuration(), kCCParticleDurationInfinity);
    EXPECT_EQ(p->getLife(), 0.5f);
    EXPECT_EQ(p->getEmissionRate(), 80.f);
    EXPECT_EQ(p->getEmitterMode(), kCCParticleModeRadius);
    EXPECT_EQ(p->getPosition(), CCPoint(12, -4));
    EXPECT_TRUE(p->isBlendAdditive());
    EXPECT_EQ(p->getStartColor().r, 1.f);
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->getPath(), res.file("effect/rarity.png"));

    CCParticleSystemQuad* fire = CCParticleSystemQuad::create("effect/fire00.plist");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getTexture(), nullptr);
    EXPECT_EQ(fire->getTextureFileName(), "nothing.png");

    EXPECT_EQ(CCParticleSystemQuad::create("effect/missing.plist"), nullptr);
    EXPECT_EQ(CCParticleSystemQuad::create("effect/list.plist"), nullptr);
    ASSERT_NE(CCParticleSystemQuad::create(), nullptr);
}

TEST_F(ParticleTest, EndlessSystemsRunUntilStoppedAndTimedOnesRunOut)
{
    CCScene* scene = CCScene::create();
    CCParticleSystemQuad* endless = CCParticleSystemQuad::create("effect/RarityPT00.plist");
    CCParticleSystemQuad* timed = CCParticleSystemQuad::create("effect/fire00.plist");
    CCParticleSystemQuad* idle = CCParticleSystemQuad::create("effect/fire00.plist");  // never added
    idle->retain();
    scene->addChild(endless);
    scene->addChild(timed);
    host.runScene(scene);
    host.advance(0.45f);
    EXPECT_TRUE(timed->isActive());
    host.advance(0.1f);
    EXPECT_FALSE(timed->isActive());
    EXPECT_TRUE(idle->isActive());
    idle->release();
    host.advance(10.f);
    EXPECT_TRUE(endless->isActive());
    endless->stopSystem();
    EXPECT_FALSE(endless->isActive());
    endless->resetSystem();
    EXPECT_TRUE(endless->isActive());
    timed->setDuration(2.f);
    timed->resetSystem();
    host.advance(1.f);
    EXPECT_TRUE(timed->isActive());
}
