#pragma once
// The information panel of the gacha info scene ("interface/sceneparts/CCBScenePartsGachaInfoPanel.ccbi"):
// what it shows comes from its file; it binds its labels and sprites and does nothing else.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsGachaInfoPanel : public engine::CCNode,
                                    public engine::CCBMemberVariableAssigner,
                                    public engine::CCBSelectorResolver,
                                    public engine::CCBAnimationManagerDelegate {
public:
    static const char* const kFile;
    static constexpr int kStarCount = 7;

    CCBScenePartsGachaInfoPanel() = default;
    ~CCBScenePartsGachaInfoPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsGachaInfoPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }
    void completedAnimationSequenceNamed(const char*) override {}

    // The panel's texts are its file's; these change nothing.
    void reflash(const char*, const char*) {}
    void setTouchEnable(bool) {}

    engine::CCLabelBMFont* m_ccbMaxHp = nullptr;  // members, retained
    engine::CCLabelBMFont* m_ccbMaxAtk = nullptr;
    engine::CCLabelBMFont* m_ccbMaxHeal = nullptr;
    engine::CCLabelBMFont* m_ccbName = nullptr;
    engine::CCLabelBMFont* m_ccbSkiliName = nullptr;
    engine::CCLabelBMFont* m_ccbSkillText = nullptr;
    engine::CCLabelBMFont* m_ccbLSkiliName = nullptr;
    engine::CCLabelBMFont* m_ccbLSkillText = nullptr;
    engine::CCSprite* m_ccbCharacterSprite = nullptr;
    engine::CCSprite* m_ccbRegionSprite = nullptr;
    engine::CCSprite* m_ccbStar[kStarCount] = {};  // "m_ccbStar00" to "m_ccbStar06"

private:
    BoundMembers boundMembers();
};

CCB_DECLARE_LOADER(CCBScenePartsGachaInfoPanelLoader, CCBScenePartsGachaInfoPanel, engine::CCNodeLoader);
