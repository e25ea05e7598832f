#pragma once
// The monster showcase of the asset-download screen ("interface/sceneparts/CCBScenePartsAssetsDownload.ccbi"):
// one monster's animated scene file read into its layer.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLayer;
}

class CCBScenePartsAssetsDownload : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;

    CCBScenePartsAssetsDownload() = default;
    ~CCBScenePartsAssetsDownload() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsAssetsDownload)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;

    using engine::CCNode::init;
    // Reads "interface/monster/CCB_MS_<id>.ccbi" into the layer; a missing file adds nothing.
    void init(int unused, int monsterId);

    bool getIsLoaded() const { return m_isLoaded; }
    void setIsLoaded(bool loaded) { m_isLoaded = loaded; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    engine::CCLayer* getLayer() const { return _ccbLayer; }

private:
    BoundMembers boundMembers();

    engine::CCLayer* _ccbLayer = nullptr;  // retained
    bool m_isLoaded = false;
    int m_index = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsAssetsDownloadLoader, CCBScenePartsAssetsDownload, engine::CCNodeLoader);
