#include "data/savemonsterdata.h"

void savemonsterdata::init()
{
    *this = savemonsterdata();  // the defaults are the reset values
}
