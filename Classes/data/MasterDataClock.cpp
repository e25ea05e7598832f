#include "data/MasterDataClock.h"

#include "engine/base/CCClock.h"

int64_t masterDataNow()
{
    return static_cast<int64_t>(engine::Clock::wallSeconds());
}
