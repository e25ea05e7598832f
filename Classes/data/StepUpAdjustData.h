#pragma once
// The step-up level bonus of the load reply ("max_level_power_up_bonus_per").

class StepUpAdjustData {
public:
    static void setStepUpMaxAdjustValue(float value) { m_stepUpMaxAdjustValue = value; }
    static float getStepUpMaxAdjustValue() { return m_stepUpMaxAdjustValue; }

    static float m_stepUpMaxAdjustValue;
};
