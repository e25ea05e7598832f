#pragma once
// One page of the total login stamp card: up to ten cells of master total rows, each with the
// day number and the day's reward pictures, taken days blank. Stamp taps go to the delegate.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "data/MasterLoginBonusData.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCArray;
}

class CCBScenePartsStampScrollPartDelegate {
public:
    virtual ~CCBScenePartsStampScrollPartDelegate() = default;
    virtual void eventTouchEnd(engine::CCObject* object) = 0;
};

class CCBScenePartsStampScrollPart : public engine::CCNode,
                                     public CCBSceneHandler,
                                     public CCBScenePartsLoginStampDelegate {
public:
    static constexpr int kDaysPerPage = 10;

    CCBScenePartsStampScrollPart() = default;
    ~CCBScenePartsStampScrollPart() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsStampScrollPart)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void onEnter() override;

    // Fills the cells of the page; true when a day on it is today's or still to come.
    bool init(std::vector<MasterLoginBonusData> rows, int page, int totalCount);
    void eventTouchEnd(engine::CCObject* object) override;
    virtual CCBScenePartsStampScrollPartDelegate* getDelegate() const { return m_delegate; }
    // Not retained.
    virtual void setDelegate(CCBScenePartsStampScrollPartDelegate* delegate) { m_delegate = delegate; }

    engine::CCNode* getRewards() const { return _ccbRewards; }
    // The stamp of the cell with the tag (1 to 10), or null.
    CCBScenePartsLoginStamp* getStamp(int cellTag) const;
    engine::CCArray* getStamps() const { return m_stamps; }

private:
    using CCNode::init;

    BoundMembers boundMembers();

    engine::CCNode* _ccbRewards = nullptr;  // retained
    engine::CCArray* m_stamps = nullptr;    // retained
    CCBScenePartsStampScrollPartDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsStampScrollPartLoader, CCBScenePartsStampScrollPart, engine::CCNodeLoader);
