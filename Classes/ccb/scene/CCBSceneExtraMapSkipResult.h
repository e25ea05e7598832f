#pragma once
// Magic-map skip result: the monster-get part, a message, and one card per monster the skip
// obtained, opened one after the other; once all are open, next returns to the map list.
// The state machine stands still while music plays.

#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "sprite/ThumbnailSpriteDelegate.h"

namespace engine {
class CCArray;
class CCControlButton;
class CCLabelTTF;
}
class CCBScenePartsMessageText;

class CCBSceneExtraMapSkipResult : public CCBSceneLayer,
                                   public CCBCountNumObjDelegate,
                                   public CCBGaugeBarObjDelegate,
                                   public CCBGetCardIconObjDelegate,
                                   public ThumbnailSpriteDelegate,
                                   public CCBNaviCharaControlerDelegate {
public:
    static constexpr int kIdleState = 9;
    static constexpr float kOpenDelay = 2.46f;

    CCBSceneExtraMapSkipResult();
    ~CCBSceneExtraMapSkipResult() override;
    CREATE_FUNC(CCBSceneExtraMapSkipResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void update(float dt) override;

    void compCharacterOpen(CCBGetCardIconObj* card) override;
    void getNewCharacter(CCBGetCardIconObj* card) override { (void)card; }
    void thumbnailTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override { ignore(sender, touch); }
    void thumbnailLongTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) override { ignore(sender, touch); }

    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event);

    int getState() const { return m_state; }
    float getWaitTime() const { return m_waitTime; }
    engine::CCArray* getCards() const { return m_cards; }
    CCBScenePartsMessageText* getMessage() const { return _ccbMessage; }

private:
    static void ignore(ThumbnailSprite* sender, engine::CCTouch* touch)
    {
        (void)sender;
        (void)touch;
    }
    static int obtainedCount();
    void showMonsterGet();
    void setGetCharacter();
    void openNextCard();
    void onOpenDelay(float dt);

    BoundMembers boundMembers();

    engine::CCControlButton* _ccbMenuItemBG = nullptr;
    engine::CCNode* _ccbGetWarriorNode = nullptr;
    engine::CCNode* _ccbMessageArea = nullptr;
    CCBScenePartsMessageText* _ccbMessage = nullptr;
    engine::CCLabelTTF* m_ccbLabelCaption = nullptr;
    engine::CCNode* _ccbWarriorNode = nullptr;
    engine::CCNode* _ccbBg = nullptr;

    int m_state = 0;
    int m_nextCard = 0;
    float m_waitTime = 0.f;
    bool m_delayPending = false;
    engine::CCArray* m_cards = nullptr;  // retained
    engine::CCNode* m_monsterGet = nullptr;  // child
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSkipResultLoader, CCBSceneExtraMapSkipResult, engine::CCLayerLoader);
