#pragma once
// Step-up result: the monster's animation, its numbers before the step-up with the gains, the
// step badges before and after and a result message; then, tap by tap, the skills it learned
// and the skills whose rank rose. Continue steps the same base up again, Other picks another
// base, End goes home. The first step-up guide ends here.

#include <string>
#include <vector>

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/MasterSkillData.h"

class CCBScenePartsCaption;
class CCBScenePartsMessageText;
class CCBScenePartsSupportMessage;
class DialogObj;
namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;
}

class CCBSceneStepUpResult : public CCBSceneLayer, public CCBNaviCharaControlerDelegate {
public:
    static constexpr int kGuideMessage = 63;

    CCBSceneStepUpResult() = default;
    ~CCBSceneStepUpResult() override;
    CREATE_FUNC(CCBSceneStepUpResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    // Also the footer menu, the caption's back and the continue button.
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void pressedContinue(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOther(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedEnd(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void changeScene(const char* file);

    // The page from the result record.
    void refresh();
    const std::vector<MasterSkillData>& getNewSkills() const { return m_newSkills; }
    const std::vector<MasterSkillData>& getRankedSkills() const { return m_rankedSkills; }
    bool isGuide() const { return m_isGuide; }
    bool isLocked() const { return m_locked; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }

private:
    void fillExperienceRow();
    void collectSkills();
    void showNextSkill();
    void lock();
    // The unlocked page: the experience row, the buttons, touch and footer.
    void enableBack();
    void setButtonsEnabled(bool enabled);
    void setupGuide();

    std::vector<MasterSkillData> m_newSkills;
    std::vector<MasterSkillData> m_rankedSkills;
    size_t m_skillIndex = 0;
    bool m_allShown = false;
    bool m_isGuide = false;
    bool m_locked = false;
    bool m_touchRegistered = false;
    int m_guideMessageId = 0;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;
    DialogObj* m_warningDialog = nullptr;

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodeMonster = nullptr;
    engine::CCNode* _ccbNodeSrcStatus = nullptr;
    engine::CCNode* _ccbNodeDstStatus = nullptr;
    engine::CCNode* m_marks[15] = {};  // level, the six values up and down, max level up and down
    engine::CCLabelBMFont* _ccbLevelLabel = nullptr;
    engine::CCLabelBMFont* _ccbTextNextExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelNextExp = nullptr;
    engine::CCLabelBMFont* _ccbTextGetExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelGetExp = nullptr;
    engine::CCNode* m_gauges[4] = {};  // base, gauge, gauge up, frame
    engine::CCControlButton* _ccbButtonContinue = nullptr;
    engine::CCControlButton* _ccbButtonOther = nullptr;
    engine::CCControlButton* _ccbButtonEnd = nullptr;
    engine::CCLabelBMFont* _ccbMonsterName = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _ccbUIDenjuMore = nullptr;
    engine::CCNode* _ccbUIResultMessage = nullptr;
    engine::CCControlButton* _ccbFullScreenButton = nullptr;
    engine::CCLabelTTF* _ccbResultMessage = nullptr;
    engine::CCLabelBMFont* _skillNoticeMessage = nullptr;
    engine::CCLabelBMFont* _confirmMessage = nullptr;
    CCBScenePartsMessageText* _ccbNewSkill = nullptr;
    engine::CCSprite* _ccbSkillIcon = nullptr;
    engine::CCNode* _ccbStepLvNode = nullptr;
    engine::CCSprite* _ccbImgResultMsgStepLv = nullptr;
    engine::CCLabelBMFont* _ccbMaxLevelMiddle = nullptr;
    engine::CCLabelBMFont* _ccbMaxLevelBack = nullptr;
    engine::CCNode* _ccbMaxLevelLabel = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneStepUpResultLoader, CCBSceneStepUpResult, engine::CCLayerLoader);
