#pragma once
// The large menu button ("interface/obj/CCBObjButtonXL.ccbi"): a press on its control reaches
// the callback with the control as sender, tagged like the button; an icon "_ccbIcon" shown
// at 60 x 60.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/ObjMenuButton.h"
#include "engine/ccb/CCLayerLoader.h"

namespace engine {
class CCSprite;
}

class CCBObjButtonXL : public ObjMenuButton {
public:
    static const char* const kFile;
    static constexpr float kIconSide = 60.f;

    CCBObjButtonXL() = default;
    ~CCBObjButtonXL() override;
    CREATE_FUNC(CCBObjButtonXL);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // Replaces the callback set before.
    void setCallBackTargetAndFunc(engine::CCObject* target, engine::SEL_CCControlHandler func);
    // False (the icon unchanged) when the picture cannot be loaded.
    bool setButtonIcon(const std::string& file);
    // Also tags the control.
    void setTag(int tag) override;

    engine::CCSprite* getIcon() const { return m_icon; }

private:
    engine::CCSprite* m_icon = nullptr;  // member, retained
    engine::CCObject* m_target = nullptr;
    engine::SEL_CCControlHandler m_func = nullptr;
};

CCB_DECLARE_LOADER(CCBObjButtonXLLoader, CCBObjButtonXL, engine::CCLayerLoader);
