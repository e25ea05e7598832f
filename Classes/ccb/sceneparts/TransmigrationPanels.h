#pragma once
// The dialog items of the rebirth screens, read from their own scene files: the
// result panel (the monster after the rebirth, its leader skill, skills, icon
// and price, with two tab pages) and the material confirmation panel (a
// candidate's icon and skill).

#include <vector>

#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/MasterMonsterData.h"

namespace engine {
class CCLabelBMFont;
class CCMenuItemImage;
class CCSprite;
}  // namespace engine
class CCBScenePartsMessageText;
struct MasterMonsterData;

// What both panels are as dialog items: a fixed content size, its rectangle 12 points right of
// the item's position, and a fade of the whole panel.
class TransmigrationDialogItem : public DialogItemBaseObj, public CCBSceneHandler {
public:
    TransmigrationDialogItem(float width, float height) : m_size(width, height) {}

    void setFadeTo(int unused, engine::GLubyte opacity, float duration) override;
    engine::CCSize getItemContentSize() override { return m_size; }
    engine::CCRect getItemContentRect() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }

private:
    engine::CCSize m_size;
};

class TransmigrationResultPanel : public TransmigrationDialogItem {
public:
    static constexpr int kSkillButtons = 4;
    static constexpr int kSkillIconTag = 0;
    static constexpr int kSkillLabelTag = 10;
    enum Value { kHp = 0, kMp, kAtk, kDef, kSpe, kInt, kValues };

    ~TransmigrationResultPanel() override;

    TransmigrationResultPanel() : TransmigrationDialogItem(254.f, 164.f) {}
    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;

    void pressedTokugi(engine::CCObject* sender);
    void pressedLeaderTokusei(engine::CCObject* sender);

    engine::CCNode* getSkillGroup() const { return _ccbSkillGroup; }
    engine::CCNode* getLeaderSkillGroup() const { return _ccbLeaderSkillGroup; }

protected:
    // Steps shared by the twins, for the kind the panel shows.
    void fillLeaderSkill(const MasterMonsterData& kind, const char* noneKey);
    // Skills of the list in button order; an innate skill of the kind that
    // nothing else gives is one the monster learns later, shown grey with its
    // release level.
    void fillSkills(const MasterMonsterData& kind, const std::vector<int>& shown, const std::vector<int>& offered,
                    const std::vector<int>& base, const std::vector<int>& material);
    // The kind's icon, its caption at the level the panel shows.
    void fillIcon(int monsterId, int level);
    // The key texts in white around the yellow "%dG", centred on the anchor and
    // raised.
    void fillGold(const char* before, const char* after, int gold, int raise);

    engine::CCLabelBMFont* _ccbMonsterName = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbLevel = nullptr;
    engine::CCNode* _ccbResultMonsterIcon = nullptr;
    engine::CCLabelBMFont* m_values[kValues] = {};
    engine::CCNode* m_skillButtons[kSkillButtons] = {};
    engine::CCNode* _ccbSkillNone = nullptr;
    CCBScenePartsMessageText* _ccbUseGold = nullptr;
    engine::CCNode* _ccbSkillGroup = nullptr;
    engine::CCNode* _ccbLeaderSkillGroup = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSkillName = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderSkillDescription = nullptr;
    engine::CCMenuItemImage* _ccbTokugiButton = nullptr;
    engine::CCMenuItemImage* _ccbLeaderTokuseiButton = nullptr;

private:
    BoundMembers boundMembers();
};

class TransmigrationMatConfirmPanel : public TransmigrationDialogItem {
public:
    ~TransmigrationMatConfirmPanel() override;

    TransmigrationMatConfirmPanel() : TransmigrationDialogItem(270.f, 125.f) {}

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }

protected:
    // The skill line (the key's text as the format of name and MP use) or the
    // no-skill label, then the icon into its holder.
    bool fill(engine::CCNode* dialog, const std::string& itemId, int skillId, engine::CCNode* icon,
              const char* nameKey);

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbSkillName = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbSkillDesc = nullptr;
    engine::CCNode* _ccbSkillNone = nullptr;
    engine::CCSprite* _ccbSkillIcon = nullptr;
    engine::CCNode* _ccbIcon = nullptr;
};
