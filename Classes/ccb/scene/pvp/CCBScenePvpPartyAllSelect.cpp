#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"

SavePvpTeamData CCBScenePvpPartyAllSelect::m_partyData;
