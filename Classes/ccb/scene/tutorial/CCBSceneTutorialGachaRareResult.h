#pragma once
// Tutorial rare-draw result: the drawn map's frame, monster, icon, name and owned count, a
// jingle by rarity, then six navigator pages; the seventh tap prepares the map's quest and
// opens the tutorial helper selection.

#include <string>

#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
} // namespace engine

class CCBIconTap;
struct GachaMapData;
class CCBScenePartsCaption;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

class CCBSceneTutorialGachaRareResult : public CCBSceneLayer, public CCBGetCardIconObjDelegate {
public:
    static constexpr int kSoundJingle = -1;
    static constexpr int kSoundReady = 2;
    static constexpr int kLastPage = 7;

    CCBSceneTutorialGachaRareResult() = default;
    ~CCBSceneTutorialGachaRareResult() override;
    CREATE_FUNC(CCBSceneTutorialGachaRareResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void onCheckSound(float dt);
    void pressedGoMyself(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedRight(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedNext(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0)
    {
        (void)sender;
        (void)event;
    }
    void pressedBack();
    void setSeneOut(const char* file);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // What tests read.
    int getSoundState() const { return m_soundState; }
    float getWaitTime() const { return m_waitTime; }
    int getPage() const { return m_page; }
    bool isLeaving() const { return m_sceneOut; }
    engine::CCLabelBMFont* getNaviLabel() const { return _ccbLabel; }
    engine::CCLabelBMFont* getCount() const { return _ccbResultText; }
    engine::CCLabelBMFont* getMapName() const { return _mapName; }
    engine::CCSprite* getFrame() const { return _ccbFrame; }
    engine::CCSprite* getMapIcon() const { return _mapIcon; }
    engine::CCNode* getNaviWindow() const { return _ccbNaviWindow; }

private:
    void showMap(const GachaMapData& map);
    // Taps wait until the jingle of that length and 300 ms are over.
    void waitForSound(int jingleMilliseconds);

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbResultText = nullptr;  // members, retained
    engine::CCLabelBMFont* _mapName = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;
    engine::CCSprite* _ccbFrame = nullptr;
    engine::CCSprite* _ccbMonster = nullptr;
    engine::CCSprite* _ccbRarityIcon = nullptr;
    engine::CCLabelBMFont* _ccbLabel = nullptr;
    engine::CCSprite* _windowBase = nullptr;
    engine::CCNode* _ccbNaviWindow = nullptr;
    CCBIconTap* _ccbIconTap = nullptr;
    engine::CCControlButton* _buttonGoMyself = nullptr;
    engine::CCControlButton* _buttonSendMonster = nullptr;
    engine::CCNode* _popupWindow = nullptr;
    engine::CCSprite* _mapIcon = nullptr;
    engine::CCLayerColor* _ccbBackLayer = nullptr;

    int m_soundState = kSoundJingle;
    float m_waitTime = 0.f;
    int m_page = 0;
    int m_serialId = 0;    // of the last drawn map
    int m_mapKey = -1;     // of the last drawn map
    int m_updateState = 0;
    bool m_listening = false;
    bool m_sceneOut = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaRareResultLoader, CCBSceneTutorialGachaRareResult, engine::CCLayerLoader);
