#pragma once
// Easing curves as pure functions of the normalised time t in [0, 1]. They are shared by the
// ease actions and by the scene-file timelines, whose keyframe easings map onto TweenType.

namespace engine {
namespace tweenfunc {

// The keyframe easings of scene files, by their stored number.
enum class TweenType {
    Instant = 0,
    Linear = 1,
    CubicEaseIn = 2,
    CubicEaseOut = 3,
    CubicEaseInOut = 4,
    ElasticEaseIn = 5,
    ElasticEaseOut = 6,
    ElasticEaseInOut = 7,
    BounceEaseIn = 8,
    BounceEaseOut = 9,
    BounceEaseInOut = 10,
    BackEaseIn = 11,
    BackEaseOut = 12,
    BackEaseInOut = 13,
};

constexpr float kDefaultElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

// The eased progress of a keyframe span. The option is the rate of the cubic easings and the
// period of the elastic ones (0 or less means the default period); the others ignore it.
// t <= 0 gives 0 and t >= 1 gives exactly 1, so a span always lands on its end value.
// Instant stays at 0 until the span ends. An unknown type eases linearly.
float tweenTo(float t, TweenType type, float option);
bool isKnownTweenType(unsigned int value);

float linear(float t);

// Power curves with a rate: t^rate, t^(1/rate), and the two halves joined at 0.5.
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

// The scene files' "cubic" easings carry their rate as the easing option (3 is a true cubic).
float cubicEaseIn(float t, float rate);
float cubicEaseOut(float t, float rate);
float cubicEaseInOut(float t, float rate);

float elasticEaseIn(float t, float period);
float elasticEaseOut(float t, float period);
float elasticEaseInOut(float t, float period);

float bounceEaseIn(float t);
float bounceEaseOut(float t);
float bounceEaseInOut(float t);

float backEaseIn(float t);
float backEaseOut(float t);
float backEaseInOut(float t);

} // namespace tweenfunc
} // namespace engine
