#pragma once
// Expedition result: the monster's status before and after with up and down marks, its
// experience gauges, the map's message, the level-up effect, then one released skill per tap.

#include <string>
#include <vector>

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scene/SlowedPace.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/MasterSkillData.h"

namespace engine {
class CCControlButton;
class CCLabelTTF;
class CCSprite;
}
struct savemonsterdata;
class CCBScenePartsCaption;
class CCBScenePartsMessageText;

class CCBSceneSendMonsterResult : public CCBSceneLayer, public CCBNaviCharaControlerDelegate {
public:
    static constexpr float kGaugeWidth = 198.f;
    static constexpr int kFlashTag = 3000;

    CCBSceneSendMonsterResult() = default;
    ~CCBSceneSendMonsterResult() override;
    CREATE_FUNC(CCBSceneSendMonsterResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void setTouchEnabled(bool enabled) override;

    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedFooterMenu(engine::CCObject* target) override;

    void refresh();
    const std::vector<MasterSkillData>& getReleasedSkills() const { return m_releasedSkills; }
    bool isLevelUp() const { return m_levelUp; }
    engine::CCNode* getSourceStatus() const { return _ccbNodeSrcStatus; }
    engine::CCNode* getDestinationStatus() const { return _ccbNodeDstStatus; }
    engine::CCSprite* getGaugeBefore() const { return _ccbSpriteGaugeExp; }
    engine::CCSprite* getGaugeAfter() const { return _ccbSpriteGaugeExpUp; }
    engine::CCLabelTTF* getNextExpLabel() const { return _ccbLabelNextExp; }
    engine::CCLabelTTF* getConfirmMessage() const { return _ccbConfirmMessage; }
    engine::CCLabelTTF* getSkillNotice() const { return _skillNoticeMessage; }
    engine::CCNode* getCompletePanel() const { return _ccbUIQuestComplete; }
    engine::CCControlButton* getFullScreenButton() const { return _ccbFullScreenButton; }

private:
    void setStatus(engine::CCNode* node, const savemonsterdata& monster, int level, int maxLevel);
    void setExperience(const savemonsterdata& before, const savemonsterdata& after);
    void collectReleasedSkills(int serialId, int levelBefore, int levelAfter);
    void levelUpEffect();
    void onCheckSound(float dt);
    void doQuestQlear(float dt);
    void showReleasedSkill();
    void setAdvanceEnabled(bool enabled);
    void enableBack();
    void changeScene(const char* file);

    BoundMembers boundMembers();

    engine::CCNode* _ccbNodeMonster = nullptr;
    engine::CCNode* _ccbNodeSrcStatus = nullptr;
    engine::CCNode* _ccbNodeDstStatus = nullptr;
    engine::CCNode* _ccbMarks[11] = {};  // level up, then up and down of HP, MP, attack, defence, speed
    engine::CCLabelTTF* _ccbLabelNextExp = nullptr;
    engine::CCSprite* _ccbSpriteGaugeExp = nullptr;
    engine::CCSprite* _ccbSpriteGaugeExpUp = nullptr;
    engine::CCControlButton* _ccbButtonContinue = nullptr;
    engine::CCLabelTTF* _ccbMonsterName = nullptr;
    engine::CCLabelTTF* _ccbConfirmMessage = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelTTF* _ccbMonsterNameInSkill = nullptr;
    engine::CCLabelTTF* _ccbLvMessageInSkill = nullptr;
    engine::CCNode* _ccbUIQuestComplete = nullptr;
    engine::CCNode* _ccbUIResultMessage = nullptr;
    engine::CCControlButton* _ccbFullScreenButton = nullptr;
    engine::CCLabelTTF* _ccbResultMessage = nullptr;
    engine::CCLabelTTF* _skillNoticeMessage = nullptr;
    CCBScenePartsMessageText* _ccbNewSkill = nullptr;
    engine::CCSprite* _ccbSkillIcon = nullptr;

    bool m_levelUp = false;
    std::vector<MasterSkillData> m_releasedSkills;
    size_t m_nextSkill = 0;
    int m_effectState = 0;
    float m_effectDelay = 0.f;
    SlowedPace m_pace;  // the figure's slower pace, undone on leaving
};

CCB_DECLARE_LOADER(CCBSceneSendMonsterResultLoader, CCBSceneSendMonsterResult, engine::CCLayerLoader);
