#pragma once
// The free match condition pop-up: three wrapping pickers over the PvP state's search
// parameters, the opponent's maximum level, the maximum level of the opponent's leader (0 is
// no limit) and the leader's rank, shown as a rank icon. Its timeline ends go to the delegate.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCEditBox.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
}
class CCSpriteButtonBase;

class CCBScenePartsPopPvpFreeMatchConditionDelegate {
public:
    virtual ~CCBScenePartsPopPvpFreeMatchConditionDelegate() = default;
    virtual void completedPopPvpFreeMatchConditionAnimationSequenceNamed(const char* name) = 0;
};

class CCBScenePartsPopPvpFreeMatchCondition : public engine::CCNode,
                                              public CCBSceneHandler,
                                              public engine::CCEditBoxDelegate,
                                              public SpriteButtonDelegate,
                                              public TouchLayerDelegate {
public:
    enum ButtonTag {
        kRankLeft = 1000,
        kRankRight = 1001,
        kLeaderLvLeft = 2000,
        kLeaderLvRight = 2001,
        kPlayerLvLeft = 3000,
        kPlayerLvRight = 3001,
    };
    static constexpr int kRankIconTag = 5;
    static constexpr int kRankIconCount = 8;

    CCBScenePartsPopPvpFreeMatchCondition() = default;
    ~CCBScenePartsPopPvpFreeMatchCondition() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopPvpFreeMatchCondition)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;
    // Every frame the OK button is enabled again.
    void update(float dt) override;

    void editBoxReturn(engine::CCEditBox* editBox) override { (void)editBox; }
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    // Not retained.
    void setDelegate(CCBScenePartsPopPvpFreeMatchConditionDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPopPvpFreeMatchConditionDelegate* getDelegate() const { return m_delegate; }

    void setSearchParam_();
    void scenePopIn();
    void scenePopPreOut();
    void scenePopOut();
    void setButtonsEnabled(bool enabled);
    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event);

    void updateDisplayRank(int tag);
    void updateDisplayMaxLeaderLv(int tag);
    void updateDisplayMaxPlayerLv(int tag);
    void setNextLeaderRank_() { step(m_leaderRankIndex, m_leaderRankList, 1); }
    void setPrevLeaderRank_() { step(m_leaderRankIndex, m_leaderRankList, -1); }
    void setNextLeaderLevel_() { step(m_leaderLevelIndex, m_leaderLevelList, 1); }
    void setPrevLeaderLevel_() { step(m_leaderLevelIndex, m_leaderLevelList, -1); }
    void setNextPlayerLevel_() { step(m_playerLevelIndex, m_playerLevelList, 1); }
    void setPrevPlayerLevel_() { step(m_playerLevelIndex, m_playerLevelList, -1); }
    void setLabelUserLv_();
    void setLabelLeaderLv_();
    void setIconLeaderRank_();

    // The chosen values: 0 for an empty list; the leader rank 1 for an empty list.
    int getMaxPlayerLv() const { return chosen(m_playerLevelList, m_playerLevelIndex, 0); }
    int getMaxLeaderLv() const { return chosen(m_leaderLevelList, m_leaderLevelIndex, 0); }
    int getLeaderRank() const { return chosen(m_leaderRankList, m_leaderRankIndex, 1); }
    int getUserRank() const { return 0; }

    const std::vector<int>& getPlayerLevelList() const { return m_playerLevelList; }
    engine::CCControlButton* getOkButton() const { return m_ccbButtonOk; }
    engine::CCLabelBMFont* getUserLvLabel() const { return _ccbLabelUserLv; }
    engine::CCLabelBMFont* getLeaderLvLabel() const { return _ccbLabelLeaderLv; }
    engine::CCNode* getRankNode() const { return _LeaderRankCenter; }

private:
    static void step(int& index, const std::vector<int>& list, int direction);
    static int chosen(const std::vector<int>& list, int index, int empty)
    {
        return list.empty() ? empty : list[static_cast<size_t>(index)];
    }
    void setLevelLabel(engine::CCLabelBMFont* label, const std::vector<int>& list, int index, const char* noLimitKey);
    BoundMembers boundMembers();

    CCBScenePartsPopPvpFreeMatchConditionDelegate* m_delegate = nullptr;
    engine::CCControlButton* m_ccbButtonOk = nullptr;  // bound members, retained
    engine::CCNode* _LeaderRankCenter = nullptr;
    CCSpriteButtonBase* _ccbSpriteRankLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRankRight = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeaderLvLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeaderLvRight = nullptr;
    CCSpriteButtonBase* _ccbSpritePlayerLvLeft = nullptr;
    CCSpriteButtonBase* _ccbSpritePlayerLvRight = nullptr;
    engine::CCLabelBMFont* _ccbLabelUserLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelLeaderLv = nullptr;
    engine::CCNode* m_ccbUserLvMin = nullptr;
    engine::CCNode* m_ccbUserLvMax = nullptr;
    engine::CCNode* m_ccbLeaderLvMin = nullptr;
    engine::CCNode* m_ccbLeaderLvMax = nullptr;
    std::vector<int> m_playerLevelList;
    std::vector<int> m_leaderLevelList;
    std::vector<int> m_leaderRankList;
    int m_playerLevelIndex = 0;
    int m_leaderLevelIndex = 0;
    int m_leaderRankIndex = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsPopPvpFreeMatchConditionLoader, CCBScenePartsPopPvpFreeMatchCondition,
                   engine::CCNodeLoader);
