#include "ccb/obj/CCBQuestPointDataObj.h"

#include <cstring>

#include "engine/ccb/CCBValue.h"

using namespace engine;

bool CCBQuestPointDataObj::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCBValue* pCCBValue)
{
    if (pTarget != this || !pCCBValue) {
        return false;
    }
    if (std::strcmp(pMemberVariableName, "locationId") == 0 && pCCBValue->getType() == CCBValue::kStringValue) {
        m_locationId = pCCBValue->getStringValue();
        return true;
    }
    if (std::strcmp(pMemberVariableName, "isRoute") == 0 && pCCBValue->getType() != CCBValue::kStringValue) {
        m_route = pCCBValue->getBoolValue();
        return true;
    }
    return CCBSceneHandler::onAssignCCBCustomProperty(pTarget, pMemberVariableName, pCCBValue);
}
