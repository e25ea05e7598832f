#include "ccb/scene/CCBSceneStatus.h"

#include "common/KvCommon.h"
#include "data/CCSaveMonsterData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

using namespace engine;

const char* const (&CCBSceneStatus::rank)[8] = KvCommon::m_monstersRarity;

CCDictionary* CCBSceneStatus::createParameterFromMonsterData(const savemonsterdata& data, const char* returnScene,
                                                             const char* returnTimeline)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCSaveMonsterData::create(data), "charData");
    parameter->setObject(CCString::create(returnScene ? returnScene : ""), "returnScene");
    parameter->setObject(CCString::create(returnTimeline ? returnTimeline : ""), "returnTimeline");
    return parameter;
}
