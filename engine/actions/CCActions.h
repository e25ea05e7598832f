#pragma once
// The engine's actions: instant, interval and ease actions, and the easing curves.

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCTweenFunction.h"
