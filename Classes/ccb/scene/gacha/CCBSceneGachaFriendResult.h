#pragma once
// Map draw result: one map as a large picture with its jingle, several as a grid of map icons
// that open one after another, stopping full screen at each new map. The maps' monsters are
// marked obtained in the library and the draw's bonus message is shown once. Then: draw again,
// play the drawn map now (or open the map list), or skip all maps.

#include <string>
#include <vector>

#include "ccb/obj/CCBMapIconObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
} // namespace engine

class CCBScenePartsCaption;

class CCBSceneGachaFriendResult : public CCBSceneLayer, public CCBMapIconObjDelegate {
public:
    // The phases of the per-frame machine.
    enum Phase {
        kPhaseStart = 0,
        kPhaseBuildIcons = 1,
        kPhaseJingle = 3,
        kPhaseOpenIcon = 4,
        kPhaseIconWait = 5,
        kPhaseIconOpened = 6,
        kPhaseNextIcon = 7,
        kPhaseShowNew = 8,
        kPhaseNewShown = 9,
        kPhaseNewClosed = 10,
        kPhaseButtons = 11,
    };
    static constexpr int kInputJingle = -1;
    static constexpr int kInputReady = 2;

    CCBSceneGachaFriendResult() = default;
    ~CCBSceneGachaFriendResult() override;
    CREATE_FUNC(CCBSceneGachaFriendResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void setTouchEnabled(bool enabled) override;

    void pressedLeft(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedRight(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedAll(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedNext(engine::CCObject*, engine::CCControlEvent) {}
    void pressedBack(engine::CCObject* sender = nullptr);
    void setButtonEnable(bool enabled);
    void setSceneOut(const char* file);
    void soundCheck(float dt);
    // The play-now road of the drawn map(s): the quest info of the map (the last one drawn),
    // the helper scene's return scene, and the result marked shown.
    static void preparePlayNow(const char* returnScene);
    // Binds the "no" and "yes" captions of a result scene's buttons; false for other names.
    static bool bindAnswerLabels(CCBSceneLayer* scene, engine::CCObject* pTarget, const char* pMemberVariableName,
                                 engine::CCNode* pNode);

    // What tests read.
    int getPhase() const { return m_phase; }
    int getInputState() const { return m_inputState; }
    const std::vector<CCBMapIconObj*>& getIcons() const { return m_icons; }
    int getIconIndex() const { return m_iconIndex; }
    DialogObj* getOmakeDialog() const { return m_omakeDialog; }
    engine::CCLabelBMFont* getMapName() const { return _ccbMapName; }
    engine::CCSprite* getFrame() const { return _ccbFrame; }
    engine::CCNode* getMapImageNode() const { return _ccbMapImageNode; }
    engine::CCControlButton* getButtonLeft() const { return _ccbButtonLeft; }
    bool isLeaving() const { return m_sceneOut; }
    float getJingleWait() const { return m_jingleWait; }

private:
    // The large view of one map.
    void showSingleMap(int monsterId, const std::string& name, int rarity);
    void addNewMark();
    void setFullScreenView(bool on);
    void setCountLine(const char* key);
    void markObtained(int monsterId);
    void openOmakeDialog(const std::string& message);
    bool isOmakeVisible() const;
    // Left and Back by the draw kind; false when nothing happened (a refresh in flight).
    bool drawAgain();
    bool sendLayoutRefresh();
    void onLayoutRefreshCompleted(engine::CCNode* sender, void* response);
    void startListening();
    void stopListening();
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbMapName = nullptr;
    engine::CCSprite* _ccbFrame = nullptr;
    engine::CCSprite* _ccbMonster = nullptr;
    engine::CCSprite* _ccbRarityIcon = nullptr;
    engine::CCNode* _ccbMapImageNode = nullptr;
    engine::CCNode* _ccbMapListNode = nullptr;
    engine::CCNode* _ccbButtonLeftNode = nullptr;
    engine::CCNode* _ccbButtonRightNode = nullptr;
    engine::CCNode* _ccbButtonAllNode = nullptr;
    engine::CCControlButton* _ccbButtonLeft = nullptr;
    engine::CCControlButton* _ccbButtonRight = nullptr;
    engine::CCControlButton* _ccbButtonAll = nullptr;
    engine::CCLayerColor* _ccbBackLayer = nullptr;
    engine::CCNode* _ccbBackEffectNode = nullptr;
    engine::CCLabelBMFont* _text_All = nullptr;

    int m_phase = kPhaseStart;
    int m_inputState = 0;
    float m_jingleWait = 0.f;
    float m_iconWait = 0.f;
    int m_iconIndex = 0;
    std::vector<CCBMapIconObj*> m_icons;  // retained
    DialogObj* m_omakeDialog = nullptr;
    engine::CCNode* m_newMark = nullptr;  // held by the map image node
    bool m_sceneOut = false;
    bool m_listening = false;
};

CCB_DECLARE_LOADER(CCBSceneGachaFriendResultLoader, CCBSceneGachaFriendResult, engine::CCLayerLoader);
