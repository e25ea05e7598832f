#pragma once
// The master-monster pop-up of the rebirth tree: a monster kind with its library number,
// attribute picture and six parameters beside its description and where it is found.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopItemPart.h"

namespace engine {
class CCSprite;
}

class CCBScenePartsPopMonsterStatusDelegate {
public:
    virtual ~CCBScenePartsPopMonsterStatusDelegate() = default;
    virtual void completedPopMonsterStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedItemButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopMonsterStatus
    : public PopDelegatePart<CCBScenePartsPopMonsterStatusDelegate, PopItemPart> {
public:
    CCBScenePartsPopMonsterStatus() = default;
    ~CCBScenePartsPopMonsterStatus() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopMonsterStatus)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override
    {
        forwardCompletion(&CCBScenePartsPopMonsterStatusDelegate::completedPopMonsterStatusAnimationSequenceNamed,
                          name);
    }
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override
    {
        forwardPress(&CCBScenePartsPopMonsterStatusDelegate::pressedItemButtonTop, sender, event);
    }
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override
    {
        forwardPress(&CCBScenePartsPopMonsterStatusDelegate::pressedItemButtonBottom, sender, event);
    }

    void setParameterFromSerialId(int monsterId);
    // An owned item; the acquisition text stays where the scene file put it.
    void setParameter(int inventoryId);

protected:
    BoundMembers memberSlots() override;

private:
    BoundMembers monsterSlots();

    engine::CCLabelBMFont* _ccbNo = nullptr;  // members, retained
    engine::CCLabelBMFont* _ccbType = nullptr;
    engine::CCSprite* _ccbTypeIcon = nullptr;
    engine::CCLabelBMFont* _ccbHp = nullptr;
    engine::CCLabelBMFont* _ccbMp = nullptr;
    engine::CCLabelBMFont* _ccbAttack = nullptr;
    engine::CCLabelBMFont* _ccbDefense = nullptr;
    engine::CCLabelBMFont* _ccbSpeed = nullptr;
    engine::CCLabelBMFont* _ccbInt = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPopMonsterStatusLoader, CCBScenePartsPopMonsterStatus, engine::CCNodeLoader);
