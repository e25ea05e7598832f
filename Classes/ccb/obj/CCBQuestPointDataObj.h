#pragma once
// A named location point of a world or area map file. The file gives it two custom
// properties: "locationId" (text such as "LO100001") and "isRoute" (true for the points of
// the route the party marker walks).

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class CCBQuestPointDataObj : public engine::CCNode, public CCBSceneHandler {
public:
    CCBQuestPointDataObj() = default;
    ~CCBQuestPointDataObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestPointDataObj)

    bool onAssignCCBCustomProperty(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCBValue* pCCBValue) override;

    const std::string& getLocationId() const { return m_locationId; }
    void setLocationId(const std::string& locationId) { m_locationId = locationId; }
    bool isRoute() const { return m_route; }
    void setRoute(bool route) { m_route = route; }

private:
    std::string m_locationId;
    bool m_route = false;
};

CCB_DECLARE_LOADER(CCBQuestPointDataObjLoader, CCBQuestPointDataObj, engine::CCNodeLoader);
