#pragma once
// The tutorial departure's party page: the five members with HP and MP gauges and levels and
// the tutorial helper in the sixth slot. The arrows that would page the parties stay off.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLabelBMFont;
class CCSprite;
}
class CCSpriteButtonBase;
class SpriteButtonDelegate;
struct SavePartyData;

class CCBScenePartsTutorialQuestPartyPanel : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;
    static constexpr int kHelperSlot = 5;
    static constexpr int kTagLeftArrow = 10;
    static constexpr int kTagRightArrow = 11;

    CCBScenePartsTutorialQuestPartyPanel() = default;
    ~CCBScenePartsTutorialQuestPartyPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialQuestPartyPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;

    using engine::CCNode::init;
    void init(const SavePartyData& party, int partyIndex, SpriteButtonDelegate* scene);
    void refresh(const SavePartyData& party, int partyIndex);
    // Both arrows tappable and shown, or neither.
    void setEnabledChangeParty(bool enabled);

    CCSpriteButtonBase* getLeftArrow() const { return _ccbSpriteLeft; }
    CCSpriteButtonBase* getRightArrow() const { return _ccbSpriteRight; }
    engine::CCNode* getThumbnails() const { return _ccbThumbnails; }

private:
    bool showMember(int slot, int inventoryId);
    void showHelper();
    void clearNumbers();

    SpriteButtonDelegate* m_scene = nullptr;  // not owned
    std::vector<engine::CCNode*> m_numbers;  // what the last refresh added to the status frame

    BoundMembers boundMembers();

    engine::CCNode* _ccbThumbnails = nullptr;  // members, retained
    engine::CCNode* _ccbStatusFrame = nullptr;
    engine::CCNode* _ccbSkillFrame = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;
    engine::CCNode* _ccbLabelPartyNumber = nullptr;
    engine::CCNode* _ccbLevels = nullptr;
    engine::CCSprite* _ccbFriendRank = nullptr;
    engine::CCLabelBMFont* _ccbLabelPartyAvgLevel = nullptr;
    engine::CCNode* _ccbIconPartyNumber = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialQuestPartyPanelLoader, CCBScenePartsTutorialQuestPartyPanel,
                   engine::CCNodeLoader);
