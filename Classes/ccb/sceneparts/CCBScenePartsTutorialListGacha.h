#pragma once
// The tutorial draw menu's list: one row per draw on offer now, from the layout the server
// announced (the server-clock window; open-dated draws only alone in their group; type 1
// never), built from the last row up, with the guide cursor on the tutorial rare draw's row.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsTutorialGachaMenuItem;

class CCBScenePartsTutorialListGachaDelegate {
public:
    virtual ~CCBScenePartsTutorialListGachaDelegate() = default;
    virtual void pressedListGachaButoon(int buttonType, const std::string& buttonName) = 0;
};

class CCBScenePartsTutorialListGacha : public CCBScenePartslListContainer, public CCBScenePartsListButtonDelegate {
public:
    static constexpr int kCursorTag = 100;

    CCBScenePartsTutorialListGacha() = default;
    ~CCBScenePartsTutorialListGacha() override { m_delegate = nullptr; }
    CREATE_FUNC(CCBScenePartsTutorialListGacha);

    // Not retained.
    void setDelegate(CCBScenePartsTutorialListGachaDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsTutorialListGachaDelegate* getDelegate() const { return m_delegate; }
    // The rare-draw row's cursor; null when no row is of type 9.
    engine::CCNode* getNaviCursor() const { return m_naviCursor; }
    CCBScenePartsTutorialGachaMenuItem* getRow(int index) const;

    void contentMakeData() override;
    void reloadContentSize() override;
    void createAllCell() override;
    void setInitOffset() override;
    void setTouchEnabled(bool enabled) override { engine::CCLayer::setTouchEnabled(enabled); }
    void menuSceneIdleAnimetion(engine::CCNode*, engine::CCObject*) override {}
    void menuSceneInAnimetion(engine::CCNode*, engine::CCObject*) override {}
    void menuSceneOutAnimetion(engine::CCNode*, engine::CCObject*) override {}
    void menuControleEnable(bool) override {}

    void pressedListButton(CCBScenePartsListButton*) override {}
    // A row's press; only the draw button's reaches the delegate.
    void pressedListButton(engine::CCDictionary* dict) override;

private:
    CCBScenePartsTutorialListGachaDelegate* m_delegate = nullptr;
    engine::CCNode* m_naviCursor = nullptr;  // in its row
    float m_cellHeight = 0.f;
    int m_barPosition = -1;  // of the first "|" in the first entry's period text
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialListGachaLoader, CCBScenePartsTutorialListGacha, engine::CCLayerLoader);
