#pragma once
// The body of the step-up confirmation ("interface/sceneparts/CCBScenePartsStepUp.ccbi"): the
// base monster after the step-up with the chosen material: name, level, the six values with
// both monsters' gains, the skills (those still to learn with their release level), the leader
// skill, the icon at the next step and the gold cost; two tabs switch skills and leader skill.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/scenebase/CCBSceneHandler.h"

namespace engine {
class CCLabelBMFont;
class CCMenuItemImage;
class CCSprite;
}
class CCBScenePartsMessageText;

class CCBScenePartsStepUpDelegate {
public:
    virtual ~CCBScenePartsStepUpDelegate() = default;
};

class CCBScenePartsStepUp : public DialogItemBaseObj, public CCBSceneHandler {
public:
    static const char* const kFile;
    static constexpr int kSkillIconTag = 0;
    static constexpr int kSkillLabelTag = 10;

    CCBScenePartsStepUp() = default;
    ~CCBScenePartsStepUp() override;
    CREATE_FUNC(CCBScenePartsStepUp);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;

    using DialogItemBaseObj::initWithNode;
    bool initWithNode(engine::CCNode* dialog, const std::string& itemId, int monsterId,
                      const std::vector<int>& resultSkills, const std::vector<int>& selectableSkills,
                      const std::vector<int>& baseSkills, const std::vector<int>& materialSkills, int gold,
                      int baseInventoryId, int materialInventoryId);

    void pressedTokugi(engine::CCObject* sender);
    void pressedLeaderTokusei(engine::CCObject* sender);

    engine::CCSize getItemContentSize() override { return engine::CCSize(254.f, 164.f); }
    engine::CCRect getItemContentRect() override;
    void setFadeTo(int unused, engine::GLubyte opacity, float duration) override;
    // The monster's battle icon; null when its picture cannot be loaded.
    static engine::CCSprite* createIconSprite(int monsterId);

    void setDelegate(CCBScenePartsStepUpDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsStepUpDelegate* getDelegate() const { return m_delegate; }

    engine::CCLabelBMFont* getValueLabel(int i) const { return i >= 0 && i < 6 ? m_values[i] : nullptr; }
    engine::CCLabelBMFont* getLevelLabel() const { return _ccbLevel; }
    engine::CCLabelBMFont* getNameLabel() const { return _ccbMonsterName; }
    engine::CCNode* getSkillButton(int i) const { return i >= 0 && i < 4 ? m_skillButtons[i] : nullptr; }
    engine::CCNode* getSkillNone() const { return _ccbSkillNone; }
    engine::CCNode* getResultIconNode() const { return _ccbResultMonsterIcon; }
    engine::CCNode* getSkillGroup() const { return _ccbSkillGroup; }
    engine::CCNode* getLeaderSkillGroup() const { return _ccbLeaderSkillGroup; }
    engine::CCLabelBMFont* getLeaderSkillName() const { return _ccbLabelLeaderSkillName; }
    CCBScenePartsMessageText* getUseGold() const { return _ccbUseGold; }

private:
    void showSkills(int monsterId, const std::vector<int>& resultSkills, const std::vector<int>& selectableSkills,
                    const std::vector<int>& baseSkills, const std::vector<int>& materialSkills);

    CCBScenePartsStepUpDelegate* m_delegate = nullptr;
    BoundMembers boundMembers();

    // Bound, retained. Values: HP, MP, attack, defence, speed, intelligence.
    engine::CCLabelBMFont* m_values[6] = {};
    engine::CCLabelBMFont* m_plusLabels[6] = {};
    engine::CCNode* m_skillButtons[4] = {};
    engine::CCLabelBMFont* _ccbMonsterName = nullptr;
    engine::CCLabelBMFont* _ccbLevel = nullptr;
    engine::CCNode* _ccbResultMonsterIcon = nullptr;
    engine::CCNode* _ccbSkillNone = nullptr;
    CCBScenePartsMessageText* _ccbUseGold = nullptr;
    engine::CCNode* _ccbParameter = nullptr;
    engine::CCNode* _ccbSkillGroup = nullptr;
    engine::CCNode* _ccbLeaderSkillGroup = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSkillName = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSkillDescription = nullptr;
    engine::CCMenuItemImage* _ccbTokugiButton = nullptr;
    engine::CCMenuItemImage* _ccbLeaderTokuseiButton = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsStepUpLoader, CCBScenePartsStepUp, engine::CCNodeLoader);
