#pragma once
// Magic-map skip: five map slots filled from the skip selection, the gold they need (500
// each) and a message line; "box/skip_map" uses the maps up without playing their quests and
// opens the skip result. The first visit shows a short guide.

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCArray;
class CCControlButton;
class CCLabelTTF;
}
class CCBScenePartsCaption;
class CCBScenePartsSupportMessage;

// The slots of a skip: -1 marks an empty slot.
struct ExtraMapSkipCompositeData {
    int baseInventoryId = -1;
    int slotInventoryId[5] = {-1, -1, -1, -1, -1};
    int reserved = 0;  // left untouched by the skip
    bool initialized = false;
};

class CCBSceneExtraMapSkip : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kCoinPerMap = 500;

    CCBSceneExtraMapSkip();
    ~CCBSceneExtraMapSkip() override;
    CREATE_FUNC(CCBSceneExtraMapSkip);

    inline static ExtraMapSkipCompositeData m_compositeData;
    // The skip selection: icon tags of the skip selection's grid, in the order of choice.
    inline static std::vector<int> m_SkipSelectList;
    // The monsters the last skip obtained (QuorvathAddCharacter), in reply order; null until
    // the first skip.
    inline static engine::CCArray* getCharacterData = nullptr;
    // The slot (0-4) whose button was pressed last; -1 until one is.
    static int getSelectIndex() { return s_selectIndex; }
    static void setSelectIndex(int index) { s_selectIndex = index; }

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void keyBackClicked() override;
    // The guide's targeted touch: each touch turns its page; never claimed.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override { ignore(sender, touch); }
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch) override { ignore(sender, touch); }
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override { ignore(sender, touch); }
    void eventLongTimeTouch(engine::CCObject* sender) override { (void)sender; }

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSelect(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSkip(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedRemove(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedIcon(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedFooterMenu(engine::CCObject* target) override;

    void refresh();
    // 500 gold for each slot that holds a map.
    static int calcNeedCoin();
    // The "box/skip_map" body: the slots' inventory ids, slot 1 first.
    static picojson::object createSkipBody();
    // Applies a "box/skip_map" reply to the save data and the obtained monsters.
    static void saveLocalData(KvHttpResponseData* response);

    engine::CCLabelTTF* getMessageLabel() const { return _ccbLabel; }
    engine::CCLabelTTF* getGoldLabel() const { return _ccbLabelGold; }
    engine::CCControlButton* getSkipButton() const { return _ccbButtonSkip; }
    engine::CCNode* getSlotNode(int slot) const { return _ccbNodeMat[slot]; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    static void ignore(engine::CCObject* sender, engine::CCTouch* touch)
    {
        (void)sender;
        (void)touch;
    }
    void setMaterilMonster(int slot);
    void showMessage();
    void changeScene(const char* file);
    void setButtonsEnabled(bool enabled);
    void initTutorial();
    void setGuideLocks(bool enabled);
    bool guideVisible() const;
    void pressedCaptionBack(engine::CCObject* sender);
    void onTutorialFlagCompleted(engine::CCNode* sender, void* response);

    inline static int s_selectIndex = -1;

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelTTF* _ccbMonsterName = nullptr;
    engine::CCNode* _ccbNodeMat[kSlotCount] = {};
    engine::CCLabelTTF* _ccbLabelGold = nullptr;
    engine::CCLabelTTF* _ccbLabel = nullptr;
    engine::CCControlButton* _ccbButtonSkip = nullptr;
    engine::CCControlButton* _ccbButtonSelect = nullptr;
    engine::CCNode* _ccbTutorialArrowNode1 = nullptr;
    engine::CCNode* _ccbTutorialArrowNode2 = nullptr;
    engine::CCLabelTTF* _text_Decide = nullptr;
    engine::CCNode* _ccbRemoveButtons = nullptr;
    engine::CCNode* _ccbNaviWindow = nullptr;

    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // child, made on first use
    int m_messageNumber = 78;
    bool m_touchHandler = false;
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSkipLoader, CCBSceneExtraMapSkip, engine::CCLayerLoader);
