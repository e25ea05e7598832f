// Quest icons and dials: picture, frames by value, mask, selection height and colour of the
// battle icon; taps and long taps of the dial, and the touch-accept switch.

#include <functional>

#include "Classes/sprite/SpriteTest.h"
#include "sprite/CCSpriteQuestDial.h"
#include "sprite/CCSpriteQuestIcon.h"

using namespace engine;

namespace sprite_test {
namespace {

using QuestIconTest = SpriteTest;

TEST_F(QuestIconTest, TheBattleIconShowsOneFrameItsMaskAndItsSelection)
{
    picture("images/battle/icon_01.png", 48, 48);
    picture("images/icon/monster/icon_act_02_a.png", 52, 52);
    picture("images/icon/monster/icon_act_08_a.png", 52, 52);
    picture(CCSpriteQuestIcon::kTargetFrame, 50, 50);
    CCSpriteQuestIcon* icon = CCSpriteQuestIcon::create();
    EXPECT_FALSE(icon->initialize("images/battle/missing.png"));
    ASSERT_TRUE(icon->initialize("images/battle/icon_01.png"));
    EXPECT_EQ(icon->getContentSize(), CCSize(48, 48));

    icon->setFlame(kIconFlameAttack, false);
    icon->setFlame(kIconFlameTactic1, true);
    ASSERT_NE(icon->getFrameNode(kIconFlameAttack), nullptr);
    EXPECT_FALSE(icon->getFrameNode(kIconFlameAttack)->isVisible());
    EXPECT_TRUE(icon->getFrameNode(kIconFlameTactic1)->isVisible());
    icon->setFlame(kIconFlameNone, false);
    EXPECT_FALSE(icon->getFrameNode(kIconFlameTactic1)->isVisible());
    icon->sortZ();
    EXPECT_GT(icon->getFrameNode(kIconFlameAttack)->getZOrder(), icon->getPicture()->getZOrder());

    icon->masked(true);
    EXPECT_TRUE(icon->isMasked());
    EXPECT_NE(icon->getChildByTag(CCSpriteQuestIcon::kMaskTag), nullptr);
    icon->masked(false);
    EXPECT_FALSE(icon->isMasked());

    icon->setPosition(CCPoint(30, 40));
    icon->selected();
    icon->selected();
    EXPECT_EQ(icon->getPosition(), CCPoint(30, 50)) << "10 points above its rest, however often";
    icon->unSelected();
    EXPECT_EQ(icon->getPosition(), CCPoint(30, 40));
    icon->changeColor(true);
    EXPECT_EQ(icon->getPicture()->getColor(), (ccColor3B{128, 128, 128}));
    icon->changeColor(false);
    EXPECT_EQ(icon->getPicture()->getColor(), (ccColor3B{255, 255, 255}));

    CCSpriteQuestIcon* target = CCSpriteQuestIcon::create();
    ASSERT_TRUE(target->initializeTargetIcon("images/battle/icon_01.png"));
    EXPECT_EQ(target->getChildrenCount(), 2u) << "the picture in the icon frame";
}

class Dials : public SpriteQuestDialDelegate {
public:
    void eventDialTouch(CCObject*) override { events.push_back("tap"); }
    void eventDialLongTouch(CCObject*) override { events.push_back("long"); }
    std::vector<std::string> events;
};

TEST_F(QuestIconTest, TheDialReportsTapsAndLongTapsWhileItAcceptsTouches)
{
    const CCPoint centre(100, 100);
    const struct {
        const char* name;
        bool accept;
        std::function<void(testing_support::TestHost&)> touch;
        std::vector<std::string> reported;
    } cases[] = {
        {"tap", true, [&](testing_support::TestHost& h) { h.tap(centre); }, {"tap"}},
        {"hold", true,
         [&](testing_support::TestHost& h) {
             TouchInput::began(1, centre);
             h.advance(0.6f);
             TouchInput::ended(1, centre);
         },
         {"long"}},
        {"not accepting", false, [&](testing_support::TestHost& h) { h.tap(centre); }, {}},
    };
    for (const auto& c : cases) {
        CCScene* scene = runEmptyScene();
        picture("images/layout/quest_l.png", 60, 60);
        CCSpriteQuestDial* dial = CCSpriteQuestDial::create();
        ASSERT_TRUE(dial->setTexture("images/layout/quest_l.png"));
        dial->setPosition(centre);
        Dials dials;
        dial->setDelegate(&dials);
        dial->m_bTouchAccept = c.accept;
        scene->addChild(dial);
        c.touch(host);
        EXPECT_EQ(dials.events, c.reported) << c.name;
    }
}

} // namespace
} // namespace sprite_test
