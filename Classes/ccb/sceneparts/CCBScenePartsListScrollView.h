#pragma once
// The scroll view under every list: a touch must travel 2 points vertically before the list
// follows it, a touch lock makes the list ignore touches, and getMoveFlag tells whether it is
// still gliding or scrolling by animation (a tap on a moving list is to be ignored).

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/ListColorProtocol.h"
#include "engine/ccb/CCScrollViewLoader.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsListScrollView : public ListColorProtocol<engine::CCScrollView> {
public:
    CCBScenePartsListScrollView() = default;
    ~CCBScenePartsListScrollView() override = default;
    CREATE_FUNC(CCBScenePartsListScrollView);

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

    bool getMoveFlag() const { return isScrolling(); }
    bool getTouchLockFlag() const { return m_touchLock; }
    void setTouchLockFlag(bool locked) { m_touchLock = locked; }
    void stopScroll() {}
    // The size of the visible window (the content size is the container's).
    const engine::CCSize& getViewContentSize() const { return engine::CCLayer::getContentSize(); }

private:
    bool m_moved = false;
    bool m_touchLock = false;
    engine::CCPoint m_touchBegan;
};

CCB_DECLARE_LOADER(CCBScenePartsListScrollViewLoader, CCBScenePartsListScrollView, engine::CCScrollViewLoader);

