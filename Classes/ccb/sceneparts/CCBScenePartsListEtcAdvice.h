#pragma once
// The help topics of the advice scene: one row per advice of the current level that has a
// title (a list) or a subtitle (a page), in key order.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsButtonEtc;

class CCBScenePartsListEtcAdviceDelegate {
public:
    virtual ~CCBScenePartsListEtcAdviceDelegate() = default;
    virtual void focusDialMenu(engine::CCDictionary*) {}
    virtual void selectDialMenu(engine::CCDictionary*) {}
    virtual void pressedListButton(CCBScenePartsListButton*) {}
};

class CCBScenePartsListEtcAdvice : public CCBScenePartslListContainer,
                                   public CCBScenePartsListButtonDelegate,
                                   public engine::CCBAnimationManagerDelegate {
public:
    CCBScenePartsListEtcAdvice() = default;
    ~CCBScenePartsListEtcAdvice() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListEtcAdvice);

    // Not retained.
    void setDelegate(CCBScenePartsListEtcAdviceDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListEtcAdviceDelegate* getDelegate() const { return m_delegate; }
    // Shows or hides the icons of every row.
    void setAllButtonIconVisible(bool visible);
    CCBScenePartsButtonEtc* getRow(int index) const;

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuControleEnable(bool) override {}
    void completedAnimationSequenceNamed(const char*) override {}

    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;

private:
    CCBScenePartsListEtcAdviceDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcAdviceLoader, CCBScenePartsListEtcAdvice, engine::CCLayerLoader);
