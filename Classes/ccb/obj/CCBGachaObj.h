#pragma once
// The hands-on gacha machine, read from a stage file ("interface/scene/CCBRareGacha0%d.ccbi",
// "interface/scene/CCBFriendGacha00.ccbi") or an intro file. Members, each optional: the
// banner "_ccbNobori", the holder of the drag arrow "_ccbArrow" and the holder of the prize
// flights "_ccbSoulNode".
//
// While its touch is on, a drag that ends at least 40 points below where it began pulls the
// trigger: touch off, the arrow hides, the flights rise, and "SceneAction" runs when the file
// has it. Its end (or, without it, the end of the flights) tells the delegate actionEnd, once
// per pull. The scene hands its touches over unchanged.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCTouch.h"

#include <vector>

class CCBGachaObj;
namespace engine {
class CCSprite;
}

class CCBGachaObjDelegate {
public:
    virtual ~CCBGachaObjDelegate() = default;
    virtual void actionEnd(CCBGachaObj* gacha) = 0;
};

class CCBGachaObj : public TimelineHandlerNode, public engine::CCTouchDelegate {
public:
    static const char* const kSoulFile;
    static const char* const kArrowPicture;
    static const char* const kNoboriPicture;  // "images/gacha/gacha_nobori_%02d.png" of the draw kind
    static const char* const kActionTimeline;
    static constexpr float kPullDistance = 40.f;
    static constexpr float kFlightSeconds = 1.f;
    static constexpr float kFlightRise = 160.f;

    CCBGachaObj() = default;
    ~CCBGachaObj() override;
    CCB_CREATE_WITHOUT_INIT(CCBGachaObj)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void setStageNo(int stage) { m_stageNo = stage; }
    int getStageNo() const { return m_stageNo; }
    // Not retained.
    void setDelegate(CCBGachaObjDelegate* delegate) { m_delegate = delegate; }
    CCBGachaObjDelegate* getDelegate() const { return m_delegate; }
    // The timeline manager of the file (before entry too); null when the file has none.
    engine::CCBAnimationManager* getTimelineManager() const;

    // One hidden flight per prize of the last draw (at least one), each a soul read from
    // kSoulFile (a plain node without it), replacing those made before.
    void makeJumpSoul();
    const std::vector<engine::CCNode*>& getJumpSouls() const { return m_souls; }
    // The drag arrow, bobbing downwards; shown while the touch is on.
    void setArrow();
    engine::CCSprite* getArrow() const { return m_arrow; }
    // The banner of the draw kind; false (unchanged) without a banner or its picture.
    bool setNoboriFromButtonType(int type);
    void setTouchEnable(bool enable);
    bool isTouchEnable() const { return m_touchEnable; }
    bool isActing() const { return m_acting; }

    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

private:
    void startAction();
    void endAction();

    CCBGachaObjDelegate* m_delegate = nullptr;
    BoundMembers boundMembers();

    engine::CCSprite* m_nobori = nullptr;  // members, retained
    engine::CCNode* m_arrowHolder = nullptr;
    engine::CCNode* m_soulHolder = nullptr;
    engine::CCSprite* m_arrow = nullptr;  // a child, not retained
    std::vector<engine::CCNode*> m_souls;  // children, not retained
    engine::CCTouch* m_touch = nullptr;    // the followed touch, not retained
    engine::CCPoint m_touchStart;
    int m_stageNo = 0;
    bool m_touchEnable = true;
    bool m_acting = false;
};

CCB_DECLARE_LOADER(CCBGachaObjLoader, CCBGachaObj, engine::CCNodeLoader);
