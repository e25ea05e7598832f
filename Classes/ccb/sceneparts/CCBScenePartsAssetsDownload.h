#pragma once
// The monster panel of the asset download slideshow: the monster's animated scene file under
// the "_ccbLayer" member, and two plain values the slideshow keeps.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scene/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class CCBScenePartsAssetsDownload : public engine::CCNode, public CCBSceneHandler {
public:
    CCBScenePartsAssetsDownload() = default;
    ~CCBScenePartsAssetsDownload() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsAssetsDownload)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    using engine::CCNode::init;
    // Reads "interface/monster/CCB_MS_<monster id>.ccbi" into the layer; the first value is unused.
    void init(int unused, int monsterId);
    void setIsLoaded(bool loaded) { m_isLoaded = loaded; }
    bool getIsLoaded() const { return m_isLoaded; }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

private:
    engine::CCNode* _ccbLayer = nullptr;  // retained
    bool m_isLoaded = false;
    int m_index = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsAssetsDownloadLoader, CCBScenePartsAssetsDownload, engine::CCNodeLoader);
