#pragma once
// A step-up power factor ("character" / "power_up_data"); power_adjust comes from a text.

struct MasterStepUpData {
    int id = 0;
    float power_adjust = 0.f;
};
