#pragma once
// The quest caption of the quest scene files: story title, quest name, one of three mode
// marks (0 normal, 1 another, 2 area) and the mode and story buttons, which report to the
// delegate.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/core/CCNode.h"

struct BoundMember;

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsQuestCaption;

class CCBScenePartsQuestCaptionDelegate {
public:
    virtual ~CCBScenePartsQuestCaptionDelegate() = default;
    virtual void pressedQuestCaptionMode(CCBScenePartsQuestCaption* caption, unsigned int controlEvent) = 0;
    virtual void pressedQuestCaptionStory(CCBScenePartsQuestCaption* caption, unsigned int controlEvent) = 0;
};

class CCBScenePartsQuestCaption : public engine::CCNode,
                                  public engine::CCBMemberVariableAssigner,
                                  public engine::CCBSelectorResolver {
public:
    CCBScenePartsQuestCaption() = default;
    ~CCBScenePartsQuestCaption() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestCaption)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    bool onAssignCCBCustomProperty(engine::CCObject*, const char*, engine::CCBValue*) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // Only the mark of the mode shows; none for other values.
    void setMode(int mode);
    void pressedMode(engine::CCObject* sender, unsigned int controlEvent);
    void pressedStory(engine::CCObject* sender, unsigned int controlEvent);
    void setDelegate(CCBScenePartsQuestCaptionDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsQuestCaptionDelegate* getDelegate() const { return m_delegate; }

    std::vector<BoundMember> boundMembers();

    engine::CCNode* m_ccbStoryTitle = nullptr;  // members, retained
    engine::CCLabelBMFont* m_ccbQuestName = nullptr;
    engine::CCNode* m_ccbNormalMode = nullptr;
    engine::CCNode* m_ccbAnotherMode = nullptr;
    engine::CCNode* m_ccbAreaMode = nullptr;

private:
    CCBScenePartsQuestCaptionDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsQuestCaptionLoader, CCBScenePartsQuestCaption, engine::CCNodeLoader);
