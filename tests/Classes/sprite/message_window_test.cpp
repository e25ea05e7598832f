// The battle message window: queued texts shown in order for their holds, numbered texts
// from the string table, the speed factor, and the tap wait with its forced advance.

#include "Classes/sprite/SpriteTest.h"
#include "sprite/CCSpriteBattleMessageWindow.h"

using namespace engine;

namespace sprite_test {
namespace {

class MessageWindowTest : public SpriteTest {
protected:
    void SetUp() override
    {
        writeStrings("\"BATTLEMESSAGE_01\" = \"What will %s do?\";\n"
                     "\"BATTLEMESSAGE_22\" = \"%s takes %d damage!\";\n"
                     "\"BATTLEMESSAGE_42\" = \"Round %d\";\n");
        CCScene* scene = runEmptyScene();
        window = CCSpriteBattleMessageWindow::create();
        scene->addChild(window);
    }
    CCSpriteBattleMessageWindow* window = nullptr;
};

TEST_F(MessageWindowTest, QueuedMessagesShowInOrderForTheirHolds)
{
    EXPECT_FALSE(window->existMessage());
    window->setMessage("The priest prays.", 1.5f);
    window->setMessage(1, "Slime");
    window->setMessage(22, "Goblin", 35, false, 0.5f);
    EXPECT_EQ(window->getShownText(), "The priest prays.");
    EXPECT_TRUE(window->existMessage());
    host.advance(1.4f);
    EXPECT_EQ(window->getShownText(), "The priest prays.");
    host.advance(0.2f);
    EXPECT_EQ(window->getShownText(), "What will Slime do?");
    window->viewNextMessage();
    EXPECT_EQ(window->getShownText(), "Goblin takes 35 damage!") << "the hold released";
    host.advance(0.6f);
    EXPECT_FALSE(window->existMessage());

    window->m_fSpeed = 3.f;
    window->setMessage("fast", 1.5f);
    window->setMessage("next", 1.f);
    host.advance(0.55f);
    EXPECT_EQ(window->getShownText(), "next") << "three times as fast";

    window->setMessage("now", true);
    EXPECT_EQ(window->getShownText(), "now");
    window->setLargeMessage(42, 3);
    EXPECT_EQ(window->getLargeText(), "Round 3");
    window->initQueue();
    for (int i = 0; i < 25; ++i) {
        window->setMessage("m" + std::to_string(i), 1.f);
    }
    EXPECT_EQ(window->getQueuedCount(), CCSpriteBattleMessageWindow::kQueueSize);
}

TEST_F(MessageWindowTest, WithoutAutomaticAdvanceAMessageWaitsForATapOrTheForcedHold)
{
    window->m_bAutoAdvance = false;
    window->setMessage("first", 0.5f);
    window->setMessage("second", 0.5f);
    host.advance(1.f);
    EXPECT_EQ(window->getShownText(), "first");
    EXPECT_TRUE(window->m_bTapWait);
    window->viewNextMessage();
    EXPECT_EQ(window->getShownText(), "first") << "a tap is awaited";
    window->viewNextMessageWithTap();
    EXPECT_EQ(window->getShownText(), "second");

    window->m_bForceAuto = true;
    window->m_fForceAutoHold = 5.f;
    window->setMessage("third", 0.5f);
    host.advance(5.f);
    EXPECT_EQ(window->getShownText(), "second");
    host.advance(0.7f);
    EXPECT_EQ(window->getShownText(), "third") << "forced on after the hold";
}

} // namespace
} // namespace sprite_test
