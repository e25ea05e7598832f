#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "actions_probe.h"

using namespace engine;
using actions_test::Probe;
using actions_test::Stage;

namespace {
struct Snapshot {
    float x, y, scaleX, scaleY, rotation;
    int opacity;
    ccColor3B color;
};

Snapshot snap(const Probe* p)
{
    return {p->getPositionX(), p->getPositionY(), p->getScaleX(), p->getScaleY(), p->getRotation(),
            p->getOpacity(), p->getColor()};
}

std::string describe(const Snapshot& s)
{
    std::ostringstream out;
    out.precision(9);
    out << "position (" << s.x << ", " << s.y << ") scale (" << s.scaleX << ", " << s.scaleY << ") rotation "
        << s.rotation << " opacity " << s.opacity << " colour (" << int(s.color.r) << ", " << int(s.color.g) << ", "
        << int(s.color.b) << ")";
    return out.str();
}

bool same(const Snapshot& got, const Snapshot& want)
{
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    return near(got.x, want.x) && near(got.y, want.y) && near(got.scaleX, want.scaleX) &&
           near(got.scaleY, want.scaleY) && near(got.rotation, want.rotation) && got.opacity == want.opacity &&
           got.color == want.color;
}

bool exactly(const Snapshot& got, const Snapshot& want)
{
    return got.x == want.x && got.y == want.y && got.scaleX == want.scaleX && got.scaleY == want.scaleY &&
           got.rotation == want.rotation && got.opacity == want.opacity && got.color == want.color;
}
} // namespace

TEST(ActionProperties, HalfWayAndExactEndOfEachPropertyAction)
{
    const Snapshot base{10, 10, 1, 1, 0, 200, ccc3(50, 250, 10)};
    auto with = [&](std::function<void(Snapshot&)> change) {
        Snapshot s = base;
        change(s);
        return s;
    };
    ccBezierConfig arc{CCPoint(100, 0), CCPoint(0, 100), CCPoint(100, 100)};
    struct Case {
        const char* name;
        std::function<void(Probe*)> prepare;
        std::function<CCFiniteTimeAction*()> make;
        Snapshot half, end;
    } cases[] = {
        {"move by", nullptr, [] { return CCMoveBy::create(1.f, CCPoint(100, -50)); },
         with([](Snapshot& s) { s.x = 60, s.y = -15; }), with([](Snapshot& s) { s.x = 110, s.y = -40; })},
        // Floats where start + (end - start) misses the end.
        {"move to lands exactly", [](Probe* p) { p->setPosition(13.3f, 100.1f); },
         [] { return CCMoveTo::create(1.f, CCPoint(0.3f, 7.77f)); }, with([](Snapshot& s) { s.x = 6.8f, s.y = 53.935f; }),
         with([](Snapshot& s) { s.x = 0.3f, s.y = 7.77f; })},
        {"scale to", nullptr, [] { return CCScaleTo::create(1.f, 2.f, 3.f); },
         with([](Snapshot& s) { s.scaleX = 1.5f, s.scaleY = 2.f; }), with([](Snapshot& s) { s.scaleX = 2, s.scaleY = 3; })},
        {"scale by", [](Probe* p) { p->setScale(1.5f); }, [] { return CCScaleBy::create(1.f, 2.f); },
         with([](Snapshot& s) { s.scaleX = s.scaleY = 2.25f; }), with([](Snapshot& s) { s.scaleX = s.scaleY = 3.f; })},
        {"rotate to the short way round", [](Probe* p) { p->setRotation(-20.f); },
         [] { return CCRotateTo::create(1.f, -360.f); }, with([](Snapshot& s) { s.rotation = -10; }),
         with([](Snapshot& s) { s.rotation = 0; })},
        {"rotate to", nullptr, [] { return CCRotateTo::create(1.f, 90.f); }, with([](Snapshot& s) { s.rotation = 45; }),
         with([](Snapshot& s) { s.rotation = 90; })},
        {"rotate by", [](Probe* p) { p->setRotation(30.f); }, [] { return CCRotateBy::create(1.f, 720.f); },
         with([](Snapshot& s) { s.rotation = 390; }), with([](Snapshot& s) { s.rotation = 750; })},
        {"bezier by", nullptr, [arc] { return CCBezierBy::create(1.f, arc); },
         with([](Snapshot& s) { s.x = 60, s.y = 85; }), with([](Snapshot& s) { s.x = 110, s.y = 10; })},
        {"bezier to", nullptr, [arc] { return CCBezierTo::create(1.f, arc); },
         with([](Snapshot& s) { s.x = 51.25f, s.y = 76.25f; }), with([](Snapshot& s) { s.x = 100, s.y = 0; })},
        {"fade in starts from 0", nullptr, [] { return CCFadeIn::create(1.f); }, with([](Snapshot& s) { s.opacity = 127; }),
         with([](Snapshot& s) { s.opacity = 255; })},
        {"fade out starts from 255", nullptr, [] { return CCFadeOut::create(1.f); },
         with([](Snapshot& s) { s.opacity = 127; }), with([](Snapshot& s) { s.opacity = 0; })},
        {"fade to", nullptr, [] { return CCFadeTo::create(1.f, 100); }, with([](Snapshot& s) { s.opacity = 150; }),
         with([](Snapshot& s) { s.opacity = 100; })},
        {"tint to", nullptr, [] { return CCTintTo::create(1.f, 255, 0, 0); },
         with([](Snapshot& s) { s.color = ccc3(152, 125, 5); }), with([](Snapshot& s) { s.color = ccc3(255, 0, 0); })},
        {"tint by stays within 0..255", nullptr, [] { return CCTintBy::create(1.f, -100, 50, 0); },
         with([](Snapshot& s) { s.color = ccc3(25, 252, 10); }), with([](Snapshot& s) { s.color = ccc3(0, 255, 10); })},
    };
    for (const Case& c : cases) {
        Stage stage;
        Probe* p = stage.add();
        p->setPosition(base.x, base.y);
        p->setOpacity(static_cast<GLubyte>(base.opacity));
        p->setColor(base.color);
        if (c.prepare) {
            c.prepare(p);
        }
        p->runAction(c.make());
        stage.host.tick(1, 0.5f);
        EXPECT_TRUE(same(snap(p), c.half)) << c.name << " half way: " << describe(snap(p));
        stage.host.tick(1, 0.5f);
        EXPECT_TRUE(exactly(snap(p), c.end)) << c.name << " at the end: " << describe(snap(p));
        EXPECT_EQ(p->numberOfRunningActions(), 0u) << c.name;
    }
}

TEST(ActionProperties, BlinkTogglesNTimesAndEndsVisibleAsBefore)
{
    for (bool visible : {true, false}) {
        Stage stage;
        Probe* p = stage.add();
        p->setVisible(visible);
        p->runAction(CCBlink::create(0.3f, 3));
        int hides = 0, shows = 0;
        bool last = visible;
        for (int i = 0; i < 40; ++i) {
            stage.host.tick(1, 0.01f);
            if (p->isVisible() != last) {
                (p->isVisible() ? shows : hides) += 1;
                last = p->isVisible();
            }
        }
        EXPECT_EQ(p->isVisible(), visible);
        EXPECT_EQ(hides, 3) << "visible at start " << visible;
        EXPECT_EQ(shows, 3) << "visible at start " << visible;
        EXPECT_EQ(p->numberOfRunningActions(), 0u);
    }
}

TEST(ActionProperties, BlinkOnceASecondForEver)
{
    Stage stage;
    Probe* p = stage.add();
    p->runAction(CCRepeatForever::create(CCBlink::create(1.f, 1)));
    for (int second = 0; second < 3; ++second) {
        stage.host.advance(0.25f);
        EXPECT_FALSE(p->isVisible()) << second;
        stage.host.advance(0.5f);
        EXPECT_TRUE(p->isVisible()) << second;
        stage.host.advance(0.25f);
    }
}

TEST(ActionProperties, VisibilityInstantsAndTargetsWithoutColour)
{
    Stage stage;
    Probe* p = stage.add();
    p->runAction(CCSequence::create(CCHide::create(), CCDelayTime::create(0.1f), CCToggleVisibility::create(),
                                    CCDelayTime::create(0.1f), CCToggleVisibility::create(), CCDelayTime::create(0.1f),
                                    CCShow::create(), nullptr));
    stage.host.tick();
    EXPECT_FALSE(p->isVisible());
    stage.host.advance(0.1f);
    EXPECT_TRUE(p->isVisible());
    stage.host.advance(0.1f);
    EXPECT_FALSE(p->isVisible());
    stage.host.advance(0.1f);
    EXPECT_TRUE(p->isVisible());

    // A plain node has no opacity or colour: fades and tints leave it alone and still end.
    CCNode* plain = CCNode::create();
    stage.scene->addChild(plain);
    plain->runAction(CCSpawn::create(CCFadeOut::create(0.1f), CCTintTo::create(0.1f, 1, 2, 3), nullptr));
    stage.host.advance(0.2f);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}
