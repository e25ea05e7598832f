#pragma once
// One party's page before departure: the five members with HP and MP gauges and levels, the
// borrowed helper in a sixth slot at a level corrected to the party's rounded-up average and
// the quest's cap, the leader skills of the leader and the helper on a second page, the helper
// level limit and the arrows that page between the five parties.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}
class CCBSceneQuestStart;
class CCSpriteButtonBase;
struct SavePartyData;

class CCBScenePartsQuestPartyPanel : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;
    static constexpr int kPartyCount = 5;
    static constexpr int kTagLeftArrow = 10;
    static constexpr int kTagRightArrow = 11;

    CCBScenePartsQuestPartyPanel() = default;
    ~CCBScenePartsQuestPartyPanel() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestPartyPanel)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;

    using engine::CCNode::init;
    void init(const SavePartyData& party, int partyIndex, CCBSceneQuestStart* scene, int levelCap);
    // levelCap -1: no cap.
    void refresh(const SavePartyData& party, int partyIndex, int levelCap);
    void computeSupporterLevelMax(const SavePartyData& party);
    int getCorrectedSupporterLevelMax() const { return m_levelLimit; }
    void setCorrectedSupporterLevelMax(int limit) { m_levelLimit = limit; }
    bool getIsCorrectedLevel() const { return m_corrected; }
    void setIsCorrectedLevel(bool corrected) { m_corrected = corrected; }

    void pressedSkill(engine::CCObject* sender, unsigned int controlEvent);
    void pressedStatus(engine::CCObject* sender, unsigned int controlEvent);
    void setTouchEnable(bool enable);
    void setDisableWindowVisible(bool visible);
    void setLeftArrowVisible(bool visible);
    void setRightArrowVisible(bool visible);
    // An HP gauge, an MP gauge and the level label under a slot at slotX, added to the frame.
    static std::vector<engine::CCNode*> placeNumbers(engine::CCNode* frame, float slotX, int hp, int mp,
                                                     engine::CCLabelBMFont* level);

    BoundMembers boundMembers();

    engine::CCNode* _ccbThumbnails = nullptr;  // members, retained
    engine::CCNode* _ccbStatusFrame = nullptr;
    engine::CCNode* _ccbSkillFrame = nullptr;
    engine::CCNode* _ccbLevels = nullptr;
    engine::CCNode* _ccbLabelPartyNumber = nullptr;
    engine::CCNode* _ccbDisablePTWindow = nullptr;
    engine::CCSprite* _ccbFriendRank = nullptr;
    engine::CCSprite* _ccbFriendStep = nullptr;
    engine::CCSprite* _ccbSpriteMySkillIcon = nullptr;
    engine::CCSprite* _ccbSpriteFriendSkillIcon = nullptr;
    engine::CCSprite* _ccbMySkillTypeIcon = nullptr;
    engine::CCSprite* _ccbFriendSkillTypeIcon = nullptr;
    engine::CCLabelBMFont* _ccbMySkillName = nullptr;
    engine::CCLabelBMFont* _ccbMySkillDetail = nullptr;
    engine::CCLabelBMFont* _ccbFriendSkillName = nullptr;
    engine::CCLabelBMFont* _ccbFriendSkillDetail = nullptr;
    engine::CCLabelBMFont* _ccbLabelPartyAvgLevel = nullptr;
    engine::CCControlButton* _ccbStatusButton = nullptr;
    engine::CCControlButton* _ccbSkillButton = nullptr;
    engine::CCNode* _ccbIconPartyNumber = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;

private:
    // The icon, gauges and level of a party monster; false for an empty entry.
    bool showMember(int slot, int inventoryId, int levelCap);
    void showHelper(int levelCap);
    // Name, description and family icon of a leader skill; whether it was found.
    bool showLeaderSkill(int skillId, engine::CCLabelBMFont* name, engine::CCLabelBMFont* detail,
                         engine::CCSprite* familyIcon, float nameX, bool& familyFlag);
    void addNumbers(float slotX, int hp, int mp, engine::CCLabelBMFont* level);
    void showPage(bool skillPage);
    void setArrow(CCSpriteButtonBase* arrow, bool visible);

    CCBSceneQuestStart* m_scene = nullptr;
    int m_levelLimit = 1;
    bool m_corrected = false;
    bool m_leaderFamily = false;
    bool m_helperFamily = false;
    bool m_namesPlaced = false;  // the skill names' places in the file are remembered
    float m_myNameX = 0.f;
    float m_friendNameX = 0.f;
    std::vector<engine::CCNode*> m_numbers;  // what the last refresh added to the status frame
};

CCB_DECLARE_LOADER(CCBScenePartsQuestPartyPanelLoader, CCBScenePartsQuestPartyPanel, engine::CCNodeLoader);
