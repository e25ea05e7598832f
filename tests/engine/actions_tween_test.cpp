#include <gtest/gtest.h>

#include "engine/actions/CCTweenFunction.h"

using namespace engine::tweenfunc;

TEST(TweenFunction, CurvesAtKnownPoints)
{
    struct Case {
        const char* name;
        float value;
        float expected;
    } cases[] = {
        {"ease in rate 2", easeIn(0.5f, 2.f), 0.25f},
        {"ease out rate 2", easeOut(0.25f, 2.f), 0.5f},
        {"ease in-out rate 2, first half", easeInOut(0.25f, 2.f), 0.125f},
        {"ease in-out rate 2, second half", easeInOut(0.75f, 2.f), 0.875f},
        {"cubic in takes the option as rate", cubicEaseIn(0.5f, 3.f), 0.125f},
        {"cubic out", cubicEaseOut(0.125f, 3.f), 0.5f},
        {"elastic in", elasticEaseIn(0.5f, 0.3f), -0.015625f},
        {"elastic out", elasticEaseOut(0.5f, 0.3f), 1.015625f},
        {"bounce out", bounceEaseOut(0.5f), 0.765625f},
        {"bounce in", bounceEaseIn(0.5f), 0.234375f},
        {"back in undershoots", backEaseIn(0.5f), -0.0876975f},
        {"back out overshoots", backEaseOut(0.5f), 1.0876975f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.value, c.expected, 1e-5f) << c.name;
    }
}

TEST(TweenFunction, InOutCurvesPassTheMiddleAndMirrorTheirInCurve)
{
    using Curve = float (*)(float);
    struct Family {
        const char* name;
        Curve in, out, inOut;
    } families[] = {
        {"elastic", [](float t) { return elasticEaseIn(t, kDefaultElasticPeriod); },
         [](float t) { return elasticEaseOut(t, kDefaultElasticPeriod); },
         [](float t) { return elasticEaseInOut(t, kDefaultElasticPeriod); }},
        {"bounce", bounceEaseIn, bounceEaseOut, bounceEaseInOut},
        {"back", backEaseIn, backEaseOut, backEaseInOut},
    };
    for (const Family& f : families) {
        EXPECT_NEAR(f.inOut(0.5f), 0.5f, 1e-5f) << f.name;
        for (float t : {0.1f, 0.3f, 0.7f}) {
            EXPECT_NEAR(f.in(t), 1.f - f.out(1.f - t), 1e-5f) << f.name << " at " << t;
            EXPECT_NEAR(f.inOut(t), 1.f - f.inOut(1.f - t), 1e-5f) << f.name << " at " << t;
        }
    }
}

TEST(TweenFunction, TweenToLandsExactlyOnTheEndsAndHoldsInstantSpans)
{
    for (unsigned int type = 0; type <= 13; ++type) {
        ASSERT_TRUE(isKnownTweenType(type));
        auto tt = static_cast<TweenType>(type);
        EXPECT_EQ(tweenTo(0.f, tt, 1.f), 0.f) << type;
        EXPECT_EQ(tweenTo(1.f, tt, 1.f), 1.f) << type;
        EXPECT_EQ(tweenTo(1.5f, tt, 1.f), 1.f) << type;
    }
    EXPECT_FALSE(isKnownTweenType(14));
    EXPECT_EQ(tweenTo(0.99f, TweenType::Instant, 0.f), 0.f);
    EXPECT_FLOAT_EQ(tweenTo(0.5f, TweenType::CubicEaseInOut, 2.f), 0.5f);
    EXPECT_FLOAT_EQ(tweenTo(0.5f, TweenType::CubicEaseIn, 2.f), 0.25f);
    EXPECT_FLOAT_EQ(tweenTo(0.4f, static_cast<TweenType>(99), 0.f), 0.4f) << "unknown eases linearly";
    // A broken period falls back to the default instead of dividing by zero.
    EXPECT_FLOAT_EQ(tweenTo(0.5f, TweenType::ElasticEaseOut, 0.f), elasticEaseOut(0.5f, kDefaultElasticPeriod));
}
