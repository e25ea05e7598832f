#pragma once
// What a prize box draw brought. A single prize is shown large with its jingle; several come
// as a row of cards that open one after the other, every newly obtained map monster shown
// large in between until a touch. Gold and friend points that do not come by letter are added
// to the saved player; each drawn map's monster enters the library. Left returns to the box,
// right draws again; a draw that emptied the box first resets it on the server.

#include <string>
#include <vector>

#include "battle/pvp/PvpGachaManager.h"
#include "ccb/obj/CCBMapIconObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCArray;
class CCControlButton;
class CCLabelBMFont;
class CCLayerColor;
class CCSprite;
}
class CCBPvpGetCardIconObj;
class CCBScenePartsCaption;
class DialogObj;

class CCBScenePvpGachaResult : public CCBSceneLayer, public CCBMapIconObjDelegate {
public:
    static constexpr const char* kMenu = "pvp/CCBScenePvpGachaMenu.ccbi";
    enum Phase {
        kPhaseEntering = 0,
        kPhaseStart = 1,
        kPhaseSingle = 3,
        kPhaseOpenCard = 4,
        kPhaseWaitCard = 5,
        kPhaseCheckCard = 6,
        kPhaseAdvance = 7,
        kPhaseShowFirstGet = 8,
        kPhaseFirstGetUp = 9,
        kPhaseCloseFirstGet = 10,
        kPhaseDone = 11,
    };
    static constexpr int kInputJingle = -1;
    static constexpr int kInputReady = 2;

    CCBScenePvpGachaResult() = default;
    ~CCBScenePvpGachaResult() override;
    CREATE_FUNC(CCBScenePvpGachaResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void update(float dt) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void pressedLeft(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedRight(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedNext(engine::CCObject*, engine::CCControlEvent) {}
    void pressedBack(engine::CCObject* sender);

    // The jingle of a magic map of a rarity, or of another prize of a prize order; "" for none.
    static const char* mapJingle(int rarity);
    static const char* prizeJingle(int prizeOrder);

    int getPhase() const { return m_phase; }
    int getInputState() const { return m_inputState; }
    int getCardIndex() const { return m_cardIndex; }
    engine::CCArray* getCards() const { return m_cards; }
    DialogObj* getResetNotice() const { return m_notice; }
    engine::CCControlButton* getLeftButton() const { return _ccbButtonLeft; }
    engine::CCControlButton* getRightButton() const { return _ccbButtonRight; }
    engine::CCSprite* getFrameSprite() const { return _ccbFrame; }
    engine::CCLabelBMFont* getItemName() const { return _ccbItemName; }
    engine::CCLabelBMFont* getMapName() const { return _ccbMapName; }
    engine::CCNode* getMapImageNode() const { return _ccbMapImageNode; }

private:
    void playJingle(const char* cue);
    void jingleEnded(float dt);
    // a: the map's monster id; r: the map's rarity, or minus the type of another prize.
    void showLargeView(int a, const std::string& name, int r, int k);
    void showNewText(bool flag);
    void setFirstGetScreen(bool on);
    void setButtonsEnabled(bool enabled);
    void addToPlayer(const PvpGachaResultRewardData& prize);
    void enterLibrary(int mapId);
    void createCards();
    void openNextCard();
    void openResetNotice();
    void onResetCompleted(engine::CCNode* sender, void* response);
    void leave(const std::string& file);
    void registerTouches(bool on);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    engine::CCLabelBMFont* _ccbMapName = nullptr;
    engine::CCLabelBMFont* _ccbItemName = nullptr;
    engine::CCSprite* _ccbFrame = nullptr;
    engine::CCSprite* _ccbMonster = nullptr;
    engine::CCSprite* _ccbRarityIcon = nullptr;
    engine::CCSprite* _ccbRankIcon = nullptr;
    engine::CCNode* _ccbMapImageNode = nullptr;
    engine::CCNode* _ccbMapListNode = nullptr;
    engine::CCNode* _ccbButtonLeftNode = nullptr;
    engine::CCNode* _ccbButtonRightNode = nullptr;
    engine::CCControlButton* _ccbButtonLeft = nullptr;
    engine::CCControlButton* _ccbButtonRight = nullptr;
    engine::CCLayerColor* _ccbBackLayer = nullptr;
    engine::CCNode* _ccbBackEffectNode = nullptr;

    std::vector<PvpGachaResultRewardData> m_prizes;
    std::vector<bool> m_openedAsMap;
    engine::CCArray* m_cards = nullptr;  // retained
    DialogObj* m_notice = nullptr;       // retained
    std::string m_nextScene;
    int m_phase = kPhaseEntering;
    int m_inputState = 0;
    int m_cardIndex = 0;
    float m_cardTimer = 0.f;
    bool m_noticeUp = false;
    bool m_leaving = false;
    bool m_touchRegistered = false;
};

CCB_DECLARE_LOADER(CCBScenePvpGachaResultLoader, CCBScenePvpGachaResult, engine::CCLayerLoader);
