#pragma once
// The login stamp cards to look at: the eight-day consecutive card with the days of the current
// card taken, and the total card as pages of ten days with arrows and a page marker. A tapped
// stamp asks the host for that day's reward; the close button asks the host to close.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "ccb/sceneparts/CCBScenePartsStampScrollPart.h"
#include "data/LoginBonusData.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCArray;
class CCControlButton;
class CCLabelBMFont;
}
class CCSpriteButtonBase;

class CCBScenePartsStampOverviewDelegate {
public:
    virtual ~CCBScenePartsStampOverviewDelegate() = default;
    virtual void closeStampOverview() = 0;
    virtual void showRewardDetail(CCBScenePartsLoginStamp* stamp) = 0;
};

class CCBScenePartsStampOverview : public engine::CCNode,
                                   public CCBSceneHandler,
                                   public SpriteButtonDelegate,
                                   public CommonScrollDelegate,
                                   public CCBScenePartsLoginStampDelegate,
                                   public CCBScenePartsStampScrollPartDelegate {
public:
    static constexpr int kLeftArrow = 1000;
    static constexpr int kRightArrow = 1001;
    static const char* const kPageFile;

    CCBScenePartsStampOverview() = default;
    ~CCBScenePartsStampOverview() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsStampOverview)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;

    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch*) override { eventTouchEnd(sender); }
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    // Arrows, and stamps from the consecutive card or a total page.
    void eventTouchEnd(engine::CCObject* object) override;
    void scrollEnded(int page) override;
    virtual CCBScenePartsStampOverviewDelegate* getDelegate() const { return m_delegate; }
    // Not retained.
    virtual void setDelegate(CCBScenePartsStampOverviewDelegate* delegate) { m_delegate = delegate; }

    void init(const LoginBonusData& data);
    void removeDelegate();
    void setEnableCloseButton(bool enabled);
    // Thai keeps the scene file's text.
    void setRushIterationNum(int number);
    void setPaging(int page);
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);

    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    engine::CCArray* getRushStamps() const { return m_rushStamps; }
    engine::CCLabelBMFont* getIterationNum() const { return _ccbIterationNum; }
    CCSpriteButtonBase* getLeftArrow() const { return _ccbSpriteLeft; }
    CCSpriteButtonBase* getRightArrow() const { return _ccbSpriteRight; }
    CCBScenePartsCommonListView* getScrollView() const { return _ccbScrollView; }
    engine::CCNode* getPagingNode() const { return _ccbPagingNode; }
    engine::CCControlButton* getCloseButton() const { return _ccbCloseButton; }

private:
    using CCNode::init;
    void showArrows(int page);

    CCBScenePartsStampOverviewDelegate* m_delegate = nullptr;
    engine::CCArray* m_rushStamps = nullptr;  // retained
    int m_pageCount = 0;
    int m_currentPage = -1;
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbIterationNum = nullptr;  // members, retained
    engine::CCNode* _ccbRushRewards = nullptr;
    CCSpriteButtonBase* _ccbSpriteLeft = nullptr;
    CCSpriteButtonBase* _ccbSpriteRight = nullptr;
    engine::CCLabelBMFont* _ccbDebugRushDays = nullptr;
    engine::CCLabelBMFont* _ccbDebugTotalDays = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    engine::CCNode* _ccbPagingNode = nullptr;
    engine::CCControlButton* _ccbCloseButton = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsStampOverviewLoader, CCBScenePartsStampOverview, engine::CCNodeLoader);
