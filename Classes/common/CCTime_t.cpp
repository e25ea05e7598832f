#include "common/CCTime_t.h"

CCTime_t* CCTime_t::create(long t)
{
    auto* object = new CCTime_t(t);
    object->autorelease();
    return object;
}
