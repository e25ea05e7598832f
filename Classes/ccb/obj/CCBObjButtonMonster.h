#pragma once
// The monster-menu button ("interface/obj/CCBObjButtonMonster.ccbi"): a press reaches the
// callback with the button as sender, but only while the button lies vertically inside the
// visible area of a scroll view that holds it (always when none does). Its icons are the
// children of "_ccbIcons", one shown at a time.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/ObjMenuButton.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/extensions/CCControl.h"

class CCBObjButtonMonster : public ObjMenuButton {
public:
    static const char* const kFile;

    CCBObjButtonMonster() = default;
    ~CCBObjButtonMonster() override;
    CREATE_FUNC(CCBObjButtonMonster);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void setCallBackTargetAndFunc(engine::CCObject* target, engine::SEL_MenuHandler func);
    // Shows the icon of that index and hides the others.
    void setButtonIcon(int index);
    engine::CCNode* getIcons() const { return m_icons; }

    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);

private:
    bool isInsideScrollView() const;

    engine::CCNode* m_icons = nullptr;  // member, retained
    engine::CCObject* m_target = nullptr;
    engine::SEL_MenuHandler m_func = nullptr;
    bool m_wired = false;
};

CCB_DECLARE_LOADER(CCBObjButtonMonsterLoader, CCBObjButtonMonster, engine::CCLayerLoader);
