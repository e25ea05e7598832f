#pragma once
// Injects touches and keys through the real dispatchers, as the platform's input would.
// Points are GL coordinates in design points (origin bottom-left).

#include <map>

#include "engine/base/CCGeometry.h"

namespace engine {

class CCTouch;

class TouchInput {
public:
    static void began(int id, const CCPoint& glPoint);
    static void moved(int id, const CCPoint& glPoint);
    static void ended(int id, const CCPoint& glPoint);
    static void cancelled(int id, const CCPoint& glPoint);
    static bool isDown(int id);
    static void pressBack();
    static void pressMenu();
    static void reset();  // forgets touches in flight
};

} // namespace engine
