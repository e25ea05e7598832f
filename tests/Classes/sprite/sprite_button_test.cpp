// Sprite buttons: what a touch reports, when nothing is taken, and the delegate that is
// retained until the button is cleaned up.

#include <functional>

#include "Classes/sprite/SpriteTest.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

namespace sprite_test {
namespace {

class SpriteButtonTest : public SpriteTest {
protected:
    // A 40 x 40 button centred at (100, 100) in a running scene, reporting to the recorder.
    CCSpriteButtonBase* placeButton()
    {
        CCScene* scene = runEmptyScene();
        CCSpriteButtonBase* button = CCSpriteButtonBase::create();
        button->setContentSize(CCSize(40, 40));
        button->setPosition(CCPoint(100, 100));
        button->setDelegate(&recorder);
        scene->addChild(button);
        return button;
    }
    Recorder recorder;
};

TEST_F(SpriteButtonTest, ATouchReportsItsBeginningMovesEndAndLongHold)
{
    struct Case {
        const char* name;
        std::function<void(CCSpriteButtonBase*)> setUp;
        std::function<void(testing_support::TestHost&)> touch;
        const char* reported;
    };
    const CCPoint centre(100, 100);
    const Case cases[] = {
        {"tap", nullptr, [&](testing_support::TestHost& h) { h.tap(centre); }, "began end"},
        {"hold", nullptr,
         [&](testing_support::TestHost& h) {
             TouchInput::began(1, centre);
             h.advance(0.45f);
             TouchInput::moved(1, centre + CCPoint(2, 0));
             h.advance(0.1f);
             TouchInput::ended(1, centre);
         },
         "began moved long end"},
        {"moved out before the hold: no long touch, the end still reported", nullptr,
         [&](testing_support::TestHost& h) {
             TouchInput::began(1, centre);
             TouchInput::moved(1, CCPoint(200, 100));
             h.advance(0.6f);
             TouchInput::moved(1, centre);
             h.advance(0.6f);
             TouchInput::ended(1, centre);
         },
         "began moved moved end"},
        {"hold with the long touch switched off", [](CCSpriteButtonBase* b) { b->setLongTouchEnable(false); },
         [&](testing_support::TestHost& h) {
             TouchInput::began(1, centre);
             h.advance(0.6f);
             TouchInput::ended(1, centre);
         },
         "began end"},
        {"taps disabled", [](CCSpriteButtonBase* b) { b->setTapEnable(false); },
         [&](testing_support::TestHost& h) { h.tap(centre); }, ""},
        {"under a hidden parent", [](CCSpriteButtonBase* b) { b->getParent()->setVisible(false); },
         [&](testing_support::TestHost& h) { h.tap(centre); }, ""},
        {"outside the touch size, inside the picture", [](CCSpriteButtonBase* b) { b->setTouchSize(CCSize(20, 20)); },
         [&](testing_support::TestHost& h) { h.tap(centre + CCPoint(15, 15)); }, ""},
        {"inside the touch size", [](CCSpriteButtonBase* b) { b->setTouchSize(CCSize(20, 20)); },
         [&](testing_support::TestHost& h) { h.tap(centre + CCPoint(8, 8)); }, "began end"},
        {"no delegate", [](CCSpriteButtonBase* b) { b->setDelegate(nullptr); },
         [&](testing_support::TestHost& h) { h.tap(centre); }, ""},
    };
    for (const Case& c : cases) {
        recorder.events.clear();
        CCSpriteButtonBase* button = placeButton();
        if (c.setUp) {
            c.setUp(button);
        }
        c.touch(host);
        EXPECT_EQ(recorder.joined(), c.reported) << c.name;
    }
}

// The owner of its own button: released in the button's cleanup, so replacing the scene
// destroys it; covering it with a pushed scene keeps it and its reports.
class OwnerLayer : public CCLayer, public SpriteButtonDelegate {
public:
    explicit OwnerLayer(bool* destroyed) : m_destroyed(destroyed) {}
    ~OwnerLayer() override { *m_destroyed = true; }
    void eventTouchEnd(CCObject*, CCTouch*) override { ++taps; }
    CCSpriteButtonBase* button = nullptr;
    int taps = 0;

private:
    bool* m_destroyed;
};

TEST_F(SpriteButtonTest, ASceneThatIsItsButtonsDelegateIsDestroyedWhenReplaced)
{
    bool destroyed = false;
    auto* owner = new OwnerLayer(&destroyed);
    owner->autorelease();
    owner->button = CCSpriteButtonBase::create();
    owner->button->setContentSize(CCSize(40, 40));
    owner->button->setPosition(CCPoint(100, 100));
    const unsigned int before = owner->retainCount();
    owner->button->setDelegate(owner);
    EXPECT_EQ(owner->retainCount(), before + 1) << "the delegate is retained";
    owner->addChild(owner->button);
    CCScene* scene = CCScene::create();
    scene->addChild(owner);
    host.runScene(scene);

    host.director()->pushScene(CCScene::create());
    host.tick();
    EXPECT_EQ(owner->button->getDelegate(), owner) << "a covered scene keeps its button's delegate";
    host.director()->popScene();
    host.tick();
    host.tap(CCPoint(100, 100));
    EXPECT_EQ(owner->taps, 1);

    host.director()->replaceScene(CCScene::create());
    host.tick(2);
    EXPECT_TRUE(destroyed);
}

TEST_F(SpriteButtonTest, ANewPictureKeepsPositionAndAnchor)
{
    picture("images/layout/scroll_button_on.png", 30, 20);
    CCSpriteButtonBase* button = CCSpriteButtonBase::create();
    button->setAnchorPoint(CCPoint(0, 1));
    button->setPosition(CCPoint(12, 34));
    ASSERT_TRUE(button->setTexture("images/layout/scroll_button_on.png"));
    EXPECT_EQ(button->getContentSize(), CCSize(30, 20));
    EXPECT_EQ(button->getPosition(), CCPoint(12, 34));
    EXPECT_EQ(button->getAnchorPoint(), CCPoint(0, 1));
    EXPECT_FALSE(button->setTexture("images/layout/missing.png"));
    EXPECT_EQ(button->getContentSize(), CCSize(30, 20)) << "a missing picture changes nothing";
}

} // namespace
} // namespace sprite_test
