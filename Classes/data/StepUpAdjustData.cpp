#include "data/StepUpAdjustData.h"

float StepUpAdjustData::m_stepUpMaxAdjustValue = 0.f;
