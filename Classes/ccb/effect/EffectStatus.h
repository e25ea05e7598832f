#pragma once
// One step of an effect: what to show, when, where and under which key the effect keeps it.

#include <string>

struct EffectStatus {
    enum Kind { kPicture = 0, kParticle = 1, kSceneFile = 2 };
    enum Placement { kAtSecondPoint = 0, kAtThirdPoint = 1, kNotMoved = -1 };

    int kind = kPicture;
    std::string file;
    float delay = 0.f;  // seconds before a particle or scene file is added; 0 at once
    int placement = kNotMoved;
    std::string key = "ID_001";
};
