#pragma once
// Umbrella header of the engine stand-in.

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/base/CCObject.h"
#include "engine/base/CCValue.h"
