#pragma once
// Area quest check: the selected dungeon's area with its background, advantage picture and
// names, and the player's five teams as pages. The challenge button reports the finished area
// step animations ("dungeon/stepanime") and leaves for the area story; a long tap on a team
// member opens its status page. At tutorial step 40 only the challenge button takes touches.

#include <string>

#include "CCScrollLayer/CCScrollLayer.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/ThumbnailSpriteDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
}

class CCBSceneQuestStartCheck : public CCBSceneLayer, public CCScrollLayerDelegate, public ThumbnailSpriteDelegate {
public:
    static constexpr int kPanelTag = -99;
    static constexpr int kPageTag = -90;
    static constexpr int kTutorialStep = 40;
    static const char* const kAdvantagePicture;  // "images/advantage/L/adv_%s_%s_l.png"

    CCBSceneQuestStartCheck() = default;
    ~CCBSceneQuestStartCheck() override;
    CREATE_FUNC(CCBSceneQuestStartCheck);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override { (void)dialog; }

    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void thumbnailTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}
    void thumbnailLongTapEvent(ThumbnailSprite* thumbnail, engine::CCTouch* touch) override;

    // In tutorial mode only a forced change reaches the touches.
    virtual void setTouchEnabled(bool enabled, bool force);
    void setTouchEnabled(bool enabled) override { setTouchEnabled(enabled, false); }

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedChallenge(engine::CCObject* sender, engine::CCControlEvent event);
    void onStepAnimeCompleted(engine::CCNode* sender, void* response);

    int getSlot() const { return m_slot; }
    CCScrollLayer* getScrollLayer() const { return m_scrollLayer; }
    engine::CCLabelBMFont* getQuestNameLabel() const { return _ccbLabelQuestName; }
    engine::CCLabelBMFont* getAreaNameLabel() const { return _ccbLabelAreaName; }
    engine::CCLabelBMFont* getConditionsLabel() const { return _ccbLabelConditions; }
    engine::CCControlButton* getBackButton() const { return m_ccbBackButton; }
    engine::CCControlButton* getChallengeButton() const { return m_ccbButtonChallenge; }
    engine::CCNode* getTutorialArrow() const { return m_tutorialArrow; }
    engine::CCNode* getPageMark(int page) const { return page >= 0 && page < 5 ? m_pageMarks[page] : nullptr; }

private:
    void showPageMark(int page);
    void addSinglePanel(int slot);
    CCScrollLayer* createScrollPanel(int slot);
    engine::CCNode* createPanel(int slot);
    void changeScene(const char* file, const char* timeline);
    void sendStepAnime();
    void setFooterMenuEnabled(bool enabled);
    void saveTeamSlot();

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabelQuestName = nullptr;  // bound members, retained
    engine::CCLabelBMFont* _ccbLabelAreaName = nullptr;
    engine::CCLabelBMFont* _ccbLabelConditions = nullptr;
    engine::CCNode* _ccbNodePanel = nullptr;
    engine::CCLayerColor* _ccbLayerBlack = nullptr;
    engine::CCNode* m_ccbDeckNode = nullptr;
    engine::CCControlButton* m_ccbBackButton = nullptr;
    engine::CCControlButton* m_ccbButtonChallenge = nullptr;
    engine::CCSprite* m_ccbAreaBg = nullptr;
    engine::CCSprite* _ccbSpriteAreaAdv = nullptr;
    engine::CCSprite* m_pageMarks[5] = {};
    engine::CCNode* m_ccbNodeTutorialArrow1 = nullptr;

    int m_slot = 0;
    bool m_scrolling = false;
    bool m_leaving = false;
    bool m_tutorial = false;
    bool m_waitShown = false;  // the resend's delayed wait indicator is open
    int m_tutorialStep = -1;
    engine::CCNode* m_tutorialArrow = nullptr;  // a child of the arrow node
    CCScrollLayer* m_scrollLayer = nullptr;      // a child of the deck node
    engine::CCObject* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneQuestStartCheckLoader, CCBSceneQuestStartCheck, engine::CCLayerLoader);
