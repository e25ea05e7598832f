#pragma once
// What the four medal exchange panels share: their members, the yes and no buttons passed to
// the delegate, the in and out timelines, and the chosen reward read on entering. A panel
// names which members and buttons its file has and fills itself in setRewardData.

#include <cstring>
#include <string>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "data/MedalRewardData.h"
#include "data/MedalRewardDataList.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/labels/CCLabelTTF.h"

struct MedalPanelLook {
    bool monster;   // binds _ccbMonsterRank, shows the monster picture, two spaces before the name
    bool noButton;  // resolves "pressedConfirmNo:"
    int captions;   // _ccbCaption1 up to this
};

// Cost line of the confirm panels: caption x positions in English and other languages.
struct MedalCostLayout {
    float caption1X;
    const char* caption2Key;
    float caption2English;
    float caption2Other;
    float caption3English;  // plus 11 points a digit of the cost
    float caption3Other;
};

namespace medalreward {
// 1 to 5 digits of a medal cost.
int costDigits(int requiredMedal);
void fillCostLine(const MedalRewardData& reward, const MedalCostLayout& layout, engine::CCLabelTTF* const captions[4]);
// The reward picture of the normal panels (none for a monster reward).
void showNormalPicture(const MedalRewardData& reward, engine::CCNode* icon);
// A monster reward's picture and its rarity icon beside the name; nothing for other types.
void showMonsterPicture(const MedalRewardData& reward, engine::CCNode* icon, engine::CCNode* rank,
                        engine::CCLabelTTF* name);
// The name as the panel shows it.
std::string panelName(const MedalRewardData& reward, bool monster);
} // namespace medalreward

template <class Base>
class MedalPanel : public Base {
public:
    using Delegate = typename Base::Delegate;

    ~MedalPanel() override { releaseBoundMembers(boundMembers()); }

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override
    {
        CCB_MEMBER_TABLE_GLUE(this, boundMembers());
        return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override
    {
        if (pTarget == this && std::strcmp(pSelectorName, "pressedConfirmYes:") == 0) {
            return cccontrol_selector(MedalPanel::pressedButtonYes);
        }
        if (m_look.noButton && pTarget == this && std::strcmp(pSelectorName, "pressedConfirmNo:") == 0) {
            return cccontrol_selector(MedalPanel::pressedButtonNo);
        }
        return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
    }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }

    void sceneIn() override { runTimeline("SceneIn"); }
    void sceneIdle() override {}
    void sceneOut() override { runTimeline("SceneOut"); }

    void pressedButtonYes(engine::CCObject* sender, unsigned int controlEvent)
    {
        if (this->m_delegate && m_enabled) {
            this->m_delegate->pressedItemButtonYes(sender, controlEvent);
        }
    }
    void pressedButtonNo(engine::CCObject* sender, unsigned int controlEvent)
    {
        if (this->m_delegate) {
            this->m_delegate->pressedItemButtonNo(sender, controlEvent);
        }
    }
    void completedAnimationSequenceNamed(const char* name) override
    {
        CCBSceneHandler::completedAnimationSequenceNamed(name);
        if (this->m_delegate) {
            this->m_delegate->completedAnimationSequenceNamed(name);
        }
    }

    // Binds the timeline manager, then shows the reward the list selected (nothing when the
    // selection is outside the list).
    void onEnter() override
    {
        engine::CCNode::onEnter();
        this->setAnimationManager(this->getUserObject(), this);
        enterCaptions();
        const int index = MedalRewardDataList::selectedIndex;
        if (index >= 0 && index < static_cast<int>(MedalRewardDataList::rewardList.size())) {
            this->setRewardData(MedalRewardDataList::rewardList[index]);
        }
    }
    void onExit() override
    {
        this->releaseAnimationManager();
        engine::CCNode::onExit();
    }

    engine::CCNode* getRewardIcon() const { return _ccbRewardIcon; }
    engine::CCNode* getMonsterRank() const { return _ccbMonsterRank; }
    engine::CCLabelTTF* getName() const { return _ccbName; }
    engine::CCLabelTTF* getCaption(int n) const { return n >= 1 && n <= 4 ? m_captions[n - 1] : nullptr; }

protected:
    explicit MedalPanel(const MedalPanelLook& look) : m_look(look) {}

    virtual void enterCaptions() {}
    void showName(const MedalRewardData& reward)
    {
        if (_ccbName) {
            _ccbName->setString(medalreward::panelName(reward, m_look.monster).c_str());
        }
    }
    void showPicture(const MedalRewardData& reward)
    {
        if (m_look.monster) {
            medalreward::showMonsterPicture(reward, _ccbRewardIcon, _ccbMonsterRank, _ccbName);
        } else {
            medalreward::showNormalPicture(reward, _ccbRewardIcon);
        }
    }

    engine::CCNode* _ccbRewardIcon = nullptr;  // members, retained
    engine::CCNode* _ccbMonsterRank = nullptr;
    engine::CCLabelTTF* _ccbName = nullptr;
    engine::CCLabelTTF* m_captions[4] = {};

private:
    // The members the panel's look has.
    BoundMembers boundMembers()
    {
        BoundMembers table = {
            boundMember("_ccbRewardIcon", _ccbRewardIcon),
            boundMember("_ccbName", _ccbName),
        };
        if (m_look.monster) {
            table.push_back(boundMember("_ccbMonsterRank", _ccbMonsterRank));
        }
        for (int i = 0; i < m_look.captions && i < 4; ++i) {
            table.push_back(boundMember(numberedMemberName("_ccbCaption%d", i + 1), m_captions[i]));
        }
        return table;
    }

    void runTimeline(const char* name)
    {
        if (auto* manager = this->getAnimationManager()) {
            manager->runAnimationsForSequenceNamed(name);
        }
    }

    MedalPanelLook m_look;
    bool m_enabled = true;
};
