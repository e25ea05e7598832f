#pragma once
// PvP campaign information: the page's content, built when it enters the scene: a caption
// row, then one text block per running campaign ("|" starts a new line), or the no-campaign
// line. Colour and opacity are kept and passed on to the children that take them.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListPvpCampaignInfo : public engine::CCLayerRGBA, public CCBSceneHandler {
public:
    CCBScenePartsListPvpCampaignInfo() = default;
    ~CCBScenePartsListPvpCampaignInfo() override;
    CREATE_FUNC(CCBScenePartsListPvpCampaignInfo);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void setColor(const engine::ccColor3B& color) override;
    void setOpacity(engine::GLubyte opacity) override;

    void createList();
    engine::CCNode* getContent() const { return m_ccbContent; }

private:
    BoundMembers boundMembers();

    engine::CCNode* m_ccbContent = nullptr;  // bound, retained
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpCampaignInfoLoader, CCBScenePartsListPvpCampaignInfo, engine::CCLayerLoader);
