#include "ccb/scene/CCBScenePartyAllSelect.h"

SavePartyData CCBScenePartyAllSelect::m_partyData;
