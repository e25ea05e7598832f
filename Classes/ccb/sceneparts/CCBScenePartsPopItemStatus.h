#pragma once
// The item pop-up: an owned item, or a monster kind by its id, described by its master data
// (icon, name, description and where it is found) over two buttons whose captions and meaning
// are the holder's.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PopItemPart.h"

class CCBScenePartsPopItemStatusDelegate {
public:
    virtual ~CCBScenePartsPopItemStatusDelegate() = default;
    virtual void completedPopItemStatusAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedItemButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPopItemStatus : public PopDelegatePart<CCBScenePartsPopItemStatusDelegate, PopItemPart> {
public:
    CCBScenePartsPopItemStatus() = default;
    ~CCBScenePartsPopItemStatus() override { m_delegate = nullptr; }
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopItemStatus)

    void completedAnimationSequenceNamed(const char* name) override
    {
        forwardCompletion(&CCBScenePartsPopItemStatusDelegate::completedPopItemStatusAnimationSequenceNamed, name);
    }
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override
    {
        forwardPress(&CCBScenePartsPopItemStatusDelegate::pressedItemButtonTop, sender, event);
    }
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override
    {
        forwardPress(&CCBScenePartsPopItemStatusDelegate::pressedItemButtonBottom, sender, event);
    }

    // An owned item; an unknown inventory id changes nothing.
    void setParameter(int inventoryId);
    // A monster kind; the second value is not used.
    void setParameterFromSerialId(int monsterId, int unused);
};

CCB_DECLARE_LOADER(CCBScenePartsPopItemStatusLoader, CCBScenePartsPopItemStatus, engine::CCNodeLoader);
