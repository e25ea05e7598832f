#pragma once
// One row of the medal exchange list: the reward's name, picture (with the time-limited badge
// when it has an exchange period), medal cost, taken count out of the limit, last exchange
// date and the exchange button. A press stores the row's index as the selected reward.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

struct MedalRewardData;
namespace engine {
class CCControlButton;
class CCLabelTTF;
}

class CCBScenePartsMedalRewardDelegate {
public:
    virtual ~CCBScenePartsMedalRewardDelegate() = default;
    virtual void completedMedalRewardAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedItemButtonYes(engine::CCObject* sender, unsigned int controlEvent) = 0;
};

class CCBScenePartsMedalReward : public engine::CCNode, public CCBSceneHandler {
public:
    static const char* const kFile;

    CCBScenePartsMedalReward() = default;
    ~CCBScenePartsMedalReward() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalReward)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;

    // Fills the row; the exchange button is enabled unless the reward's limit is reached.
    void setRewardData(const MedalRewardData& reward);
    void setCountCountText(const std::string& text);
    void pressedButtonYes(engine::CCObject* sender, unsigned int controlEvent);

    // Not retained.
    void setDelegate(CCBScenePartsMedalRewardDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsMedalRewardDelegate* getDelegate() const { return m_delegate; }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

    engine::CCLabelTTF* getRewardName() const { return _ccbRewardName; }
    engine::CCLabelTTF* getCountCount() const { return _ccbCountCount; }
    engine::CCLabelTTF* getDateDate() const { return _ccbDateDate; }
    engine::CCLabelTTF* getMedalMedal() const { return _ccbMedalMedal; }
    engine::CCNode* getRewardIcon() const { return _ccbRewardIcon; }
    engine::CCControlButton* getButtonYes() const { return m_ccbButtonYes; }

private:
    CCBScenePartsMedalRewardDelegate* m_delegate = nullptr;
    BoundMembers boundMembers();

    engine::CCLabelTTF* _ccbRewardName = nullptr;  // members, retained
    engine::CCLabelTTF* _ccbCountCount = nullptr;
    engine::CCLabelTTF* _ccbDateDate = nullptr;
    engine::CCLabelTTF* _ccbMedalMedal = nullptr;
    engine::CCNode* _ccbRewardIcon = nullptr;
    engine::CCControlButton* m_ccbButtonYes = nullptr;
    int m_index = 0;
    bool m_enabled = true;
};

CCB_DECLARE_LOADER(CCBScenePartsMedalRewardLoader, CCBScenePartsMedalReward, engine::CCNodeLoader);
