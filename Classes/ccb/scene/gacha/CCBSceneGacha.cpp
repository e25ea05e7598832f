#include "ccb/scene/gacha/CCBSceneGacha.h"

engine::CCDictionary* CCBSceneGacha::selectedGachaLayout = nullptr;
