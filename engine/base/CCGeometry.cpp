#include "engine/base/CCGeometry.h"

namespace engine {
const CCPoint CCPointZero;
const CCSize CCSizeZero;
const CCRect CCRectZero;
const ccColor3B ccWHITE{255, 255, 255};
const ccColor3B ccBLACK{0, 0, 0};
const ccColor3B ccRED{255, 0, 0};
const ccColor3B ccGREEN{0, 255, 0};
const ccColor3B ccBLUE{0, 0, 255};
const ccColor3B ccYELLOW{255, 255, 0};
const ccColor3B ccGRAY{166, 166, 166};
} // namespace engine
