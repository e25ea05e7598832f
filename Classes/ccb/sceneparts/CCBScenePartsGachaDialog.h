#pragma once
// A gacha dialog body: the button caption, a scroll view whose container is the gacha
// information list, and a draw button ("pressedGacha:") reported to the delegate.

#include <vector>
#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/core/CCNode.h"

struct BoundMember;

namespace engine {
class CCLabelBMFont;
class CCScrollView;
}
class CCBScenePartsGachaDialog;

class CCBScenePartsGachaDialogDelegate {
public:
    virtual ~CCBScenePartsGachaDialogDelegate() = default;
    virtual void pressedGacha(CCBScenePartsGachaDialog* dialog, unsigned int controlEvent) = 0;
};

class CCBScenePartsGachaDialog : public engine::CCNode,
                                 public engine::CCBMemberVariableAssigner,
                                 public engine::CCBSelectorResolver {
public:
    CCBScenePartsGachaDialog() = default;
    ~CCBScenePartsGachaDialog() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsGachaDialog)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    virtual void pressedGacha(engine::CCObject* sender, unsigned int controlEvent);

    // The caption takes the button text, the information list is built for the gacha, and the
    // list shows its top.
    void setLayoutData(const std::string& gachaId, const char* buttonText);
    engine::CCScrollView* getScrollView() const { return m_ccbScrollView; }
    // Not retained.
    void setDelegate(CCBScenePartsGachaDialogDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsGachaDialogDelegate* getDelegate() const { return m_delegate; }

    std::vector<BoundMember> boundMembers();

    engine::CCLabelBMFont* m_ccbButtonName = nullptr;  // members, retained
    engine::CCScrollView* m_ccbScrollView = nullptr;

private:
    CCBScenePartsGachaDialogDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsGachaDialogLoader, CCBScenePartsGachaDialog, engine::CCNodeLoader);
