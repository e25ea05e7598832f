#pragma once
// Tutorial quest start: the step's quest over its area map, the team slot's party with the
// tutorial helper and one start button under the guide cursor. The button sends
// "dungeon/start"; after the answer the music stops, the screen fades to white and the tutorial
// dungeon takes over (at steps 11 and 30 once the step request has gone through).

#include <string>

#include <picojson.h>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/SavePartyData.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayer;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;
class CCBScenePartsTutorialQuestPartyPanel;

class CCBSceneTutorialQuestStart : public CCBSceneLayer, public CCScrollLayerDelegate, public SpriteButtonDelegate {
public:
    static const char* const kFile;
    static constexpr int kPanelHolderTag = -99;
    static constexpr int kPagePanelTag = -90;
    static constexpr int kCursorTag = 100;
    static constexpr int kPhaseAnswered = -1;
    static constexpr int kPhaseSoundStopped = 2;

    CCBSceneTutorialQuestStart() = default;
    ~CCBSceneTutorialQuestStart() override;
    CREATE_FUNC(CCBSceneTutorialQuestStart);

    static int m_nSlot;
    static int m_nFirstSlot;
    static SavePartyData m_localPartyData[5];

    // The "dungeon/start" body for the saved selection and the slot.
    static picojson::object createPostData(int slot);
    // The tutorial helper's leader as "dungeon/start" sends it.
    static picojson::object helperLeaderObject(int helperUserId);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onHttpClientCallback(engine::CCNode* sender, void* response);

    void pressedQuestStart(engine::CCObject* sender, engine::CCControlEvent event);

    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    // ---- What tests read ----
    int getPhase() const { return m_phase; }
    bool isSceneTouchEnabled() const { return m_touch; }
    CCScrollLayer* getPager() const;
    CCBScenePartsTutorialQuestPartyPanel* getPanel() const;
    engine::CCControlButton* getStartButton() const { return _ccbButtonQuestStart; }
    engine::CCNode* getAreaMap() const { return m_areaMap; }

private:
    void setTouch(bool enabled);
    void setFooterEnabled(bool enabled);
    CCBScenePartsTutorialQuestPartyPanel* createPanel(int slot);
    void createPager();
    void sendStart();
    void checkSound(float dt);
    void openDungeon();
    void replaceByDungeon();

    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader", retained
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter", retained
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbAreaName = nullptr;
    engine::CCLabelBMFont* _ccbQuestName = nullptr;
    engine::CCLabelBMFont* _ccbMessage = nullptr;
    engine::CCNode* _ccbNodePanel = nullptr;
    engine::CCNode* _ccbButtonNode = nullptr;
    engine::CCControlButton* _ccbButtonQuestStart = nullptr;
    engine::CCNode* _ccbQuestStartNode = nullptr;
    engine::CCNode* _ccbPager = nullptr;
    engine::CCSprite* _ccbSpritePageOn[5] = {};
    engine::CCSprite* _ccbBg = nullptr;
    engine::CCNode* _ccbBgWhite = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCNode* _fellowLayer = nullptr;

    engine::CCNode* m_areaMap = nullptr;  // child of the world view node
    std::string m_locationId;
    bool m_leaving = false;
    bool m_scrolling = false;
    bool m_touch = false;
    int m_phase = 0;
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestStartLoader, CCBSceneTutorialQuestStart, engine::CCLayerLoader);
