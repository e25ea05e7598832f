#pragma once
// The gem product list: one row per product of the master data and an extra hidden,
// disabled row at the end. Presses on product rows go to the delegate.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListShopGemDelegate {
public:
    virtual ~CCBScenePartsListShopGemDelegate() = default;
    virtual void pressedListButton(CCBScenePartsListButton* button) = 0;
};

class CCBScenePartsListShopGem : public CCBScenePartslListContainer, public CCBScenePartsListButtonDelegate {
public:
    static const float kRowHeight;

    CCBScenePartsListShopGem() = default;
    ~CCBScenePartsListShopGem() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsListShopGem);

    // Not retained.
    void setDelegate(CCBScenePartsListShopGemDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsListShopGemDelegate* getDelegate() const { return m_delegate; }
    // The row of that index.
    engine::CCNode* getButtonTag(int tag) { return getChildByTag(tag); }
    void setTouchEnabled(bool enabled) override;
    void menuControleEnable(bool) override {}

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void menuSceneIdleAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneInAnimetion(engine::CCNode* node, engine::CCObject* data) override;
    void menuSceneOutAnimetion(engine::CCNode* node, engine::CCObject* data) override;

    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;

private:
    // Runs the timeline on the row the element's "index" names; shows it when asked.
    void runRow(engine::CCObject* data, const char* timeline, bool show);

    CCBScenePartsListShopGemDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsListShopGemLoader, CCBScenePartsListShopGem, engine::CCLayerLoader);
