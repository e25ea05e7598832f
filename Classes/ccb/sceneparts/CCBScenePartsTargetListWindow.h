#pragma once
// The window in which the player picks the target of an item or skill: battle characters as
// icons, chosen by side and whether they live, with the characters a substitute skill may
// not take masked. A tap goes to the owner as in the list window; there is no arrow paging.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "data/savemonsterdata.h"

namespace engine {
class CCArray;
class CCLabelTTF;
}
class BattleCharacter;

enum TARGET_WINDOW_TYPE {
    kTargetWindowLivingAllies = 0,
    kTargetWindowFallenAllies = 1,
    kTargetWindowLivingEnemies = 2,
    kTargetWindowTactics = 3,       // the party framed by tactic
    kTargetWindowCommandCheck = 4,  // the party framed by its chosen command
};

class CCBScenePartsTargetListWindow : public CCBScenePartsCommonWindow {
public:
    static constexpr float kAllyScale = 0.95f;
    static constexpr float kEnemyScale = 1.0f;
    static constexpr float kIconSize = 51.f;
    static const int kSubstituteProcess = 13;

    CCBScenePartsTargetListWindow() = default;
    ~CCBScenePartsTargetListWindow() override;
    CREATE_FUNC(CCBScenePartsTargetListWindow);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void addList(engine::CCNode* node) override;
    void initList() override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    virtual void initItems(int perRow, const engine::CCSize& cellSize);

    // Battle characters of the array that match the type on the side (true: the allies).
    void addList(engine::CCArray* characters, int type, bool friendSide, bool unused);
    // Monster records that match the type (0 living, 1 fallen), always at the ally scale.
    void addList(const std::vector<savemonsterdata>& records, int type);
    // As the first form; with a caster, the icons coverswapJudge refuses are masked.
    void addList(engine::CCArray* characters, int type, bool friendSide, bool unused, int skillId,
                 BattleCharacter* caster);
    // True when the skill may not target the candidate.
    bool coverswapJudge(BattleCharacter* candidate, BattleCharacter* caster, int skillId);
    int getCount() const { return entryCount(); }
    void setString(const char* text);

private:
    static bool isSubstitute(int skillId);
    void addIcon(int monsterKind, float scale, bool masked);

    BoundMembers boundMembers();

    engine::CCLabelTTF* m_caption = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsTargetListWindowLoader, CCBScenePartsTargetListWindow, engine::CCLayerLoader);
