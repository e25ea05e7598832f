#pragma once
// One entry of the quest dial ("interface/sceneparts/CCBScenePartsButtonQuestDial.ccbi"): a skin
// by kind and a quest, area or lock text group, each in a big (selected) and a small form; the
// dark overlay of a disabled entry, cleared and NEW marks by state, the red stamina of an area
// beyond the player's maximum, blinking under the cursor and the step-in of a newly opened entry.
// States: -1 locked, 2 cleared, 9 new.

#include <vector>
#include <string>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsButtonQuestDial : public CCBScenePartsListButton {
public:
    static const char* const kFile;
    static constexpr int kStateLocked = -1;
    static constexpr int kStateCleared = 2;
    static constexpr int kStateNew = 9;

    CCBScenePartsButtonQuestDial() = default;
    ~CCBScenePartsButtonQuestDial() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonQuestDial)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget, const char* pSelectorName) override;

    // Skin 0 to 3, 4 or 9 (the same); text 0 quest, 1 area (the lock texts when locked).
    void setContentType(int skinKind, int textKind);
    void setSelect(bool selected);
    bool getSelect() const { return m_selected; }
    void setDisenable(bool disabled);
    bool getDisenable() const { return m_disabled; }
    void setState(int state);
    bool getState() const { return m_state != 0; }
    void setStaminaOver(bool over);
    void setBrink(bool blink);
    void setStepAnimation(bool flag) { m_stepAnimation = flag; }
    bool getStepAnimeFlag() const { return m_stepAnimation; }
    void startStepAnimation();
    void setButtonScale(float scale);
    // Back to a blank row before reuse; selection, state and step flag stay.
    void reset();
    // The dictionary's "id" and "locationId" as text; empty without them.
    std::string getSerialId() const;
    std::string getLocationId() const;
    void setAlive(bool alive) { m_alive = alive; }
    bool getAlive() const { return m_alive; }
    void myUpdate() {}
    void setMapState() {}
    void setAreaState() {}

    // Reports the row at once, wherever it lies.
    void pressedButton(engine::CCObject* sender, unsigned int controlEvent) override;
    void playSE_01028(engine::CCNode*) {}

    std::vector<BoundMember> boundMembers();

    engine::CCNode* m_ccbOffsetNode = nullptr;  // members, retained
    engine::CCNode* m_ccbBtnBigSosoNode = nullptr;
    engine::CCNode* m_ccbBtnSmallSosoNode = nullptr;
    engine::CCNode* m_ccbBtnBigSonkenNode = nullptr;
    engine::CCNode* m_ccbBtnSmallSonkenNode = nullptr;
    engine::CCNode* m_ccbBtnBigRyubiNode = nullptr;
    engine::CCNode* m_ccbBtnSmallRyubiNode = nullptr;
    engine::CCNode* m_ccbBtnBigTaseiryokuNode = nullptr;
    engine::CCNode* m_ccbBtnSmallTaseiryokuNode = nullptr;
    engine::CCNode* m_ccbBtnBigSpNode = nullptr;
    engine::CCNode* m_ccbBtnSmallSpNode = nullptr;
    engine::CCNode* m_ccbQuestTextBig = nullptr;
    engine::CCNode* m_ccbQuestTextSmall = nullptr;
    engine::CCNode* m_ccbAreaTextBig = nullptr;
    engine::CCNode* m_ccbAreaTextSmall = nullptr;
    engine::CCLabelBMFont* m_ccbQuestTextBigName = nullptr;
    engine::CCLabelBMFont* m_ccbQuestTextBigTime = nullptr;
    engine::CCLabelBMFont* m_ccbQuestTextBigTimeUnit = nullptr;
    engine::CCSprite* m_ccbQuestTextBigCp1 = nullptr;
    engine::CCSprite* m_ccbQuestTextBigCp2 = nullptr;
    engine::CCSprite* m_ccbQuestTextBigCp3 = nullptr;
    engine::CCSprite* m_ccbQuestTextBigCp4 = nullptr;
    engine::CCSprite* m_ccbQuestTextBigCleared = nullptr;
    engine::CCNode* m_ccbQuestTextBigTimeNode = nullptr;
    engine::CCNode* m_ccbQuestTextBigNewNode = nullptr;
    engine::CCNode* m_ccbQuestTextBigNewObj = nullptr;
    engine::CCLabelBMFont* m_ccbQuestTextSmallName = nullptr;
    engine::CCSprite* m_ccbQuestTextSmallCp1 = nullptr;
    engine::CCSprite* m_ccbQuestTextSmallCp2 = nullptr;
    engine::CCSprite* m_ccbQuestTextSmallCp3 = nullptr;
    engine::CCSprite* m_ccbQuestTextSmallCp4 = nullptr;
    engine::CCLabelBMFont* m_ccbAreaTextBigName = nullptr;
    engine::CCLabelBMFont* m_ccbAreaTextBigBattle = nullptr;
    engine::CCLabelBMFont* m_ccbAreaTextBigStamina_w = nullptr;
    engine::CCLabelBMFont* m_ccbAreaTextBigStamina_r = nullptr;
    engine::CCSprite* m_ccbAreaTextBigCleared = nullptr;
    engine::CCNode* m_ccbAreaNodeBigStamina_w = nullptr;
    engine::CCNode* m_ccbAreaNodeBigStamina_r = nullptr;
    engine::CCNode* m_ccbAreaTextBigNewNode = nullptr;
    engine::CCNode* m_ccbAreaTextBigNewObj = nullptr;
    engine::CCLabelBMFont* m_ccbAreaTextSmallName = nullptr;
    engine::CCNode* m_ccbDarkBig = nullptr;
    engine::CCNode* m_ccbDarkSmall = nullptr;
    engine::CCNode* m_ccbLockTextBigNode = nullptr;
    engine::CCNode* m_ccbLockTextSmallNode = nullptr;
    engine::CCLabelBMFont* m_ccbLockTextBig = nullptr;
    engine::CCLabelBMFont* m_ccbLockTextSmall = nullptr;
    engine::CCLabelBMFont* m_ccbQuestDifficult = nullptr;
    engine::CCLabelBMFont* m_ccbAreaDifficult = nullptr;
    engine::CCNode* m_ccbReduction = nullptr;

    engine::CCNode* getCurrentBigButton() const { return m_bigButton; }
    engine::CCNode* getCurrentBigText() const { return m_bigText; }

private:
    // Big button and text shown when selected, small ones otherwise (unchosen nodes skipped).
    void showForm();

    bool m_selected = false;
    bool m_stepAnimation = false;
    bool m_alive = false;
    bool m_disabled = false;
    int m_state = 0;
    engine::CCNode* m_bigButton = nullptr;  // members of the row
    engine::CCNode* m_smallButton = nullptr;
    engine::CCNode* m_bigText = nullptr;
    engine::CCNode* m_smallText = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonQuestDialLoader, CCBScenePartsButtonQuestDial, engine::CCNodeLoader);
