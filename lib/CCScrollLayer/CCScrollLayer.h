#pragma once
// A layer that pages horizontally over page layers laid side by side, one window width (less
// the gap) apart. A swipe that starts inside the collision rectangle drags the pages; on
// release it moves to the neighbouring page when it travelled at least the minimum touch
// length, else back to the current one, and reports the page it settles on. The arrow moves
// animate to a page and report it too; selectPage jumps without reporting.

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCLayer.h"

class CCScrollLayer;

class CCScrollLayerDelegate {
public:
    virtual ~CCScrollLayerDelegate() = default;
    virtual void scrollLayerScrollingStarted(CCScrollLayer* layer) { (void)layer; }
    virtual void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page)
    {
        (void)layer;
        (void)page;
    }
};

class CCScrollLayer : public engine::CCLayer {
public:
    static constexpr float kPageMoveSeconds = 0.3f;
    // How far a touch moves before it counts as a swipe.
    static constexpr float kSwipeStartDistance = 10.f;
    enum MoveDirection { kMoveNone, kMovePrevious, kMoveNext };

    // Set when the application resumes; the next isMoveScroll clears it with the move state.
    static bool m_bApplicationResume;

    CCScrollLayer() = default;
    ~CCScrollLayer() override;
    // Null without pages.
    static CCScrollLayer* nodeWithLayers(engine::CCArray* layers, int widthOffset);
    bool initWithLayers(engine::CCArray* layers, int widthOffset);

    void setDelegate(CCScrollLayerDelegate* delegate) { m_delegate = delegate; }
    CCScrollLayerDelegate* getDelegate() const { return m_delegate; }
    // The area (in window coordinates) in which a touch may start a swipe; all of it until set.
    void setCollisonRect(const engine::CCRect& rect)
    {
        m_collisionRect = rect;
        m_hasCollisionRect = true;
    }
    void setMinimumTouchLengthToChangePage(float length) { m_minimumTouchLength = length; }

    // Shows the page at once; a running move stops without a report.
    void selectPage(int page);
    // The same, and every other page shown or hidden.
    void selectPageVisible(int page, bool othersVisible);
    unsigned int getCurrentScreen() const { return m_currentScreen; }
    engine::CCArray* getPages() const { return m_layers; }
    unsigned int getTotalScreens() const { return m_layers ? m_layers->count() : 0; }
    float getPageWidth() const { return m_pageWidth; }

    bool isMoveScroll();
    MoveDirection getMoveDirection() const { return m_direction; }
    // Ignored while a move runs.
    void moveToPageWithPreviousPageAction(unsigned int page);
    void moveToPageWithNextPageAction(unsigned int page);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    enum TouchState { kTouchNone, kTouchWaiting, kTouchSliding };

    engine::CCPoint positionOfPage(unsigned int page) const;
    void moveToPage(unsigned int page);
    void moveToPageEnded();
    void startAction(unsigned int page, MoveDirection direction);

    CCScrollLayerDelegate* m_delegate = nullptr;
    engine::CCArray* m_layers = nullptr;  // retained
    float m_pageWidth = 0.f;
    unsigned int m_currentScreen = 0;
    unsigned int m_targetScreen = 0;
    engine::CCRect m_collisionRect;
    bool m_hasCollisionRect = false;
    float m_minimumTouchLength = 0.f;
    bool m_moving = false;
    MoveDirection m_direction = kMoveNone;
    TouchState m_state = kTouchNone;
    engine::CCTouch* m_touch = nullptr;  // the touch being followed (held by the dispatcher)
    float m_startX = 0.f;
};
