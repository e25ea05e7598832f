#pragma once
// The monster-menu button ("interface/obj/CCBObjButtonMonster.ccbi"): a press reaches the
// callback with the button as sender, but only while the button lies vertically inside the
// visible area of a scroll view that holds it (always when none does). Its icons are the
// children of "_ccbIcons", one shown at a time. While a power-up campaign runs, its pop-up
// stands on the button with the time left, rewritten every 5 s.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/ObjMenuButton.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/extensions/CCControl.h"

struct PowerupCampaignData;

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

    static const int kPopUpTextTag = 99;
    static constexpr float kCampaignUpdateSeconds = 5.f;
    // Nothing unless the campaign is active: its pop-up file on the button (replacing one
    // shown before) with the time left in the pop-up's node tagged 99, then timeUpdate every 5 s.
    void setCampaignPopup(const PowerupCampaignData& campaign);
    // Writes the time left of the running power-up campaign again.
    void timeUpdate(float dt);
    engine::CCNode* getCampaignPopup() const { return m_popup; }

private:
    bool isInsideScrollView() const;
    // Empties the pop-up's text node and writes the campaign's time left into it.
    void writeCampaignText(const PowerupCampaignData& campaign, const char* otherLanguageKey);

    BoundMembers boundMembers();

    engine::CCNode* m_icons = nullptr;  // member, retained
    engine::CCNode* m_popup = nullptr;  // a child of the control, not retained
    engine::CCObject* m_target = nullptr;
    engine::SEL_MenuHandler m_func = nullptr;
    bool m_wired = false;
};

CCB_DECLARE_LOADER(CCBObjButtonMonsterLoader, CCBObjButtonMonster, engine::CCLayerLoader);
