#include "engine/actions/CCTweenFunction.h"

#include <cmath>

namespace engine {
namespace tweenfunc {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// A period of 0 or less (a broken keyframe) would divide by zero.
float usablePeriod(float period) { return period > 0.f ? period : kDefaultElasticPeriod; }

float bounceTime(float t)
{
    if (t < 1.f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float linear(float t) { return t; }

float easeIn(float t, float rate) { return std::pow(t, rate); }

float easeOut(float t, float rate) { return std::pow(t, 1.f / rate); }

float easeInOut(float t, float rate)
{
    t *= 2.f;
    if (t < 1.f) {
        return 0.5f * std::pow(t, rate);
    }
    return 1.f - 0.5f * std::pow(2.f - t, rate);
}

float cubicEaseIn(float t, float rate) { return easeIn(t, rate); }

float cubicEaseOut(float t, float rate) { return easeOut(t, rate); }

float cubicEaseInOut(float t, float rate) { return easeInOut(t, rate); }

float elasticEaseIn(float t, float period)
{
    if (t == 0.f || t == 1.f) {
        return t;
    }
    period = usablePeriod(period);
    const float s = period / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / period);
}

float elasticEaseOut(float t, float period)
{
    if (t == 0.f || t == 1.f) {
        return t;
    }
    period = usablePeriod(period);
    const float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period) + 1.f;
}

float elasticEaseInOut(float t, float period)
{
    if (t == 0.f || t == 1.f) {
        return t;
    }
    period = usablePeriod(period);
    const float s = period / 4.f;
    t = t * 2.f - 1.f;
    if (t < 0.f) {
        return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / period);
    }
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1.f;
}

float bounceEaseIn(float t) { return 1.f - bounceTime(1.f - t); }

float bounceEaseOut(float t) { return bounceTime(t); }

float bounceEaseInOut(float t)
{
    if (t < 0.5f) {
        return (1.f - bounceTime(1.f - t * 2.f)) * 0.5f;
    }
    return bounceTime(t * 2.f - 1.f) * 0.5f + 0.5f;
}

float backEaseIn(float t)
{
    const float o = kBackOvershoot;
    return t * t * ((o + 1.f) * t - o);
}

float backEaseOut(float t)
{
    const float o = kBackOvershoot;
    t -= 1.f;
    return t * t * ((o + 1.f) * t + o) + 1.f;
}

float backEaseInOut(float t)
{
    const float o = kBackOvershoot * 1.525f;
    t *= 2.f;
    if (t < 1.f) {
        return (t * t * ((o + 1.f) * t - o)) / 2.f;
    }
    t -= 2.f;
    return (t * t * ((o + 1.f) * t + o)) / 2.f + 1.f;
}

bool isKnownTweenType(unsigned int value) { return value <= static_cast<unsigned int>(TweenType::BackEaseInOut); }

float tweenTo(float t, TweenType type, float option)
{
    if (t <= 0.f) {
        return 0.f;
    }
    if (t >= 1.f) {
        return 1.f;
    }
    switch (type) {
    case TweenType::Instant: return 0.f;
    case TweenType::Linear: return linear(t);
    case TweenType::CubicEaseIn: return cubicEaseIn(t, option);
    case TweenType::CubicEaseOut: return cubicEaseOut(t, option);
    case TweenType::CubicEaseInOut: return cubicEaseInOut(t, option);
    case TweenType::ElasticEaseIn: return elasticEaseIn(t, option);
    case TweenType::ElasticEaseOut: return elasticEaseOut(t, option);
    case TweenType::ElasticEaseInOut: return elasticEaseInOut(t, option);
    case TweenType::BounceEaseIn: return bounceEaseIn(t);
    case TweenType::BounceEaseOut: return bounceEaseOut(t);
    case TweenType::BounceEaseInOut: return bounceEaseInOut(t);
    case TweenType::BackEaseIn: return backEaseIn(t);
    case TweenType::BackEaseOut: return backEaseOut(t);
    case TweenType::BackEaseInOut: return backEaseInOut(t);
    }
    return linear(t);
}

} // namespace tweenfunc
} // namespace engine
