#pragma once
// The home page's carousel of banners: one banner at a time, the next when the display
// timelines end, flicks to the previous or next, page dots and arrows, and a tap that opens
// the banner's web page or asks the delegate to open a screen.

#include <string>
#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/TouchLayer.h"
#include "data/BannerData.h"
#include "engine/ccb/CCNodeLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCSprite;
}

class RotationBannerDelegate {
public:
    virtual ~RotationBannerDelegate() = default;
    // A scene file name, or "openStampOverview".
    virtual void eventBannerTouchEnded(const std::string& text) = 0;
};

struct BannerConfig {
    bool loop = true;
    int flickDistance = 19;  // percent of the window width
    int flickTime = 999999;  // milliseconds from the touch's start
    int tapTolerance = 4;    // percent
    bool naturalDirection = true;
};

class CCBScenePartsRotationBanner : public engine::CCLayer, public TouchLayerDelegate, public CCBSceneHandler {
public:
    CCBScenePartsRotationBanner() = default;
    ~CCBScenePartsRotationBanner() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsRotationBanner)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;
    // Switches the bound touch layer.
    void setTouchEnabled(bool enabled) override;

    void touchLayerBegin(engine::CCPoint point) override;
    void touchLayerMove(engine::CCPoint point) override;
    void touchLayerEnd(engine::CCPoint point) override;

    void setDelegate(RotationBannerDelegate* delegate) { m_delegate = delegate; }  // not retained
    RotationBannerDelegate* getDelegate() const { return m_delegate; }
    void cue();
    void configure(const BannerConfig& config) { m_config = config; }
    const BannerConfig& getConfig() const { return m_config; }
    void ignoreTouch() { m_acceptTaps = false; }
    void considerTouch() { m_acceptTaps = true; }
    bool isAcceptingTaps() const { return m_acceptTaps; }

    void playBannerIn() { play("BannerIn"); }
    void playBannerIdle() { play("BannerIdle"); }
    void playBannerOut() { play("BannerOut"); }
    void playFlickLeft() { play("FlickLeft"); }
    void playFlickRight() { play("FlickRight"); }
    void playRotationStopIn() { play("RotationStopIn"); }
    void playRotationStopIdle() { play("RotationStopIdle"); }

    // Acts on a banner destination.
    void toThe(const std::string& destination);

    int getIndex() const { return m_index; }
    int getBannerCount() const { return m_count; }
    int getShownBannerId() const { return m_shownId; }
    bool isTurning() const { return m_turning; }
    engine::CCSprite* getBanner() const { return m_ccbBanner; }
    engine::CCSprite* getFlickCopy() const { return m_ccbBannerWillBeFlicked; }
    TouchLayer* getTouchLayer() const { return m_ccbTouchLayer; }
    engine::CCNode* getPagingGroup() const { return m_ccbPagingGroup; }
    engine::CCNode* getNodePaging() const { return m_ccbNodePaging; }
    engine::CCSprite* getArrowLeft() const { return m_ccbArrowLeft; }
    engine::CCSprite* getArrowRight() const { return m_ccbArrowRight; }
    engine::CCNode* getGuideLeft() const { return m_ccbArrowGuideLeft; }

private:
    void play(const char* timeline);
    void loadBanner();
    // Shows the list's state at the index: nothing, one banner or several with the pager.
    void showCurrent(bool withTimeline);
    void swapBanner(const BannerData& banner);
    void swapPager();
    bool forceRotate(int direction);
    bool turn(int direction);
    void departure();
    void goToQuest(const std::string& destination);
    void tell(const std::string& text);

    RotationBannerDelegate* m_delegate = nullptr;
    BannerConfig m_config;
    std::vector<BannerData> m_list;
    int m_index = 0;
    int m_count = 0;
    int m_shownId = 0;
    float m_touchBeganMillis = 0.f;
    engine::CCPoint m_touchBegan;
    bool m_turning = false;
    bool m_moved = false;
    bool m_acceptTaps = false;
    BoundMembers boundMembers();

    engine::CCSprite* m_ccbBanner = nullptr;  // members, retained
    engine::CCSprite* m_ccbBannerWillBeFlicked = nullptr;
    TouchLayer* m_ccbTouchLayer = nullptr;
    engine::CCNode* m_ccbPagingGroup = nullptr;
    engine::CCNode* m_ccbNodePaging = nullptr;
    engine::CCSprite* m_ccbArrowLeft = nullptr;
    engine::CCSprite* m_ccbArrowRight = nullptr;
    engine::CCNode* m_ccbArrowGuideLeft = nullptr;
    engine::CCNode* m_ccbArrowGuideRight = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsRotationBannerLoader, CCBScenePartsRotationBanner, engine::CCNodeLoader);
