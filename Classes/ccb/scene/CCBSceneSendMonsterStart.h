#pragma once
// Expedition start: the map's name and experience and the monster's status panel with that
// experience previewed. Start plays the out timeline and then "SceneSave"; no request is sent
// from here. The body builder and the reply handler are kept for the expedition request.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/savemonsterdata.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCDictionary;
class CCLabelTTF;
}
class CCBScenePartsCaption;
class CCBScenePartsMonsterStatus;

struct SendMonsterCompositeData {
    int inventoryId = -1;
    int mapId = -1;
};

// What an expedition did to its monster.
struct SendMonsterResultData {
    int inventoryId = -1;
    int mapId = -1;
    int confirmedMapId = -1;  // the map id of the reply
    savemonsterdata before;
    savemonsterdata after;
    int getExp = 0;
};

class CCBSceneSendMonsterStart : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    CCBSceneSendMonsterStart() = default;
    ~CCBSceneSendMonsterStart() override;
    CREATE_FUNC(CCBSceneSendMonsterStart);

    inline static SendMonsterCompositeData m_compositeData;
    inline static SendMonsterResultData m_compositeResultData;
    static SendMonsterResultData getCompositeResultData() { return m_compositeResultData; }
    // {"inventoryId", "mapId"}, autoreleased.
    static engine::CCDictionary* createParameterFromInventoryId(int inventoryId, int mapId);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override { (void)name; }
    void keyBackClicked() override { pressedBack(nullptr); }
    // The expedition reply: the result filled, then the result scene through a 1 s fade.
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override { ignore(sender, touch); }
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch) override { ignore(sender, touch); }
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override { ignore(sender, touch); }
    void eventLongTimeTouch(engine::CCObject* sender) override { (void)sender; }

    void pressedSendMonsterStart(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void pressedFooterMenu(engine::CCObject* target) override;

    // The expedition body: {"mapid", "inventoryid"}.
    picojson::object createPostData() const;
    void setPowerUpInfo(engine::CCObject* parameter);

    CCBScenePartsMonsterStatus* getStatusWindow() const { return _ccbStatusWindow; }

private:
    static void ignore(engine::CCObject* sender, engine::CCTouch* touch)
    {
        (void)sender;
        (void)touch;
    }
    void setSeneOut(const char* file);
    void saveLocalData(KvHttpResponseData* response);
    void calcCompositeBaseResultData();
    int calcGetExp() const;

    BoundMembers boundMembers();

    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCLabelTTF* _ccbQuestName = nullptr;
    engine::CCLabelTTF* _ccbExpText = nullptr;
    CCBScenePartsMonsterStatus* _ccbStatusWindow = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;

    int m_mapId = -1;
    int m_inventoryId = -1;
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneSendMonsterStartLoader, CCBSceneSendMonsterStart, engine::CCLayerLoader);
