#include "ccb/scene/CCBSceneViewAreaEnemy.h"

picojson::object CCBSceneViewAreaEnemy::m_viewAreaEnemy;
