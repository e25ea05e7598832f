#include "data/GachaResultDispInfo.h"

bool GachaResultDispInfo::m_showed = false;
