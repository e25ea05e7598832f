#pragma once
// What the monster power-up scene and its magic-map twin share (the map scene works as the
// monster one in normal mode but for what it names): the static records of the power-up in
// preparation and of its last outcome, the members both scene files bind, their buttons'
// names, the base monster's column, the warning dialog, the status page of an icon and the
// reply's member records. Each scene keeps its entry, its presses and its request.

#include <picojson.h>

#include <cstddef>
#include <functional>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/savemonsterdata.h"
#include "sprite/SpriteButtonDelegate.h"

class CCBScenePartsCaption;
class CCSpriteMonsterIcon;
class DialogObj;

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;
}

// The static records of a power-up kind: the one in preparation (eight words: the base, five
// material slots with -1 for empty, a reserved word and the first-construction mark), the
// selected slot and the last outcome. The first scene constructed empties the slots once.
template <class Composite, class Result>
class PowerUpRecords {
public:
    static void getCompositeData(Composite* data)
    {
        if (data) {
            *data = m_compositeData;
        }
    }
    static void setCompositeData(const Composite& data) { m_compositeData = data; }
    static void initCompositeData()
    {
        m_compositeData.baseInventoryId = -1;
        emptySlots();
    }
    static int getCompositeMaterialNum()
    {
        int count = 0;
        for (int id : m_compositeData.materialInventoryIds) {
            count += id != -1 ? 1 : 0;
        }
        return count;
    }
    static int getSelectIndex() { return s_selectIndex; }
    static void setSelectIndex(int index) { s_selectIndex = index; }
    static void getCompositeResultData(Result* data)
    {
        if (data) {
            *data = m_compositeResultData;
        }
    }
    static void setCompositeResultData(const Result& data) { m_compositeResultData = data; }

protected:
    PowerUpRecords()
    {
        if (m_compositeData.initialized == 0) {
            m_compositeData.initialized = 1;
            emptySlots();
        }
    }
    static void emptySlots()
    {
        for (int& id : m_compositeData.materialInventoryIds) {
            id = -1;
        }
    }

    inline static Composite m_compositeData;
    inline static Result m_compositeResultData;
    inline static int s_selectIndex = -1;
};

class PowerUpSceneBase : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    ~PowerUpSceneBase() override;

    // The scene base's members, those both scene files carry, then the scene's own.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // "pressedBack:", "pressedSelect:", "pressedPowerUp:", "pressedRemove:" and "pressedIcon:".
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // The footer's observer goes.
    void onExit() override;

    virtual void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedSelect(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedPowerUp(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedRemove(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedIcon(engine::CCObject* sender, engine::CCControlEvent event) = 0;

protected:
    // A member name and the message label its label shows.
    struct Caption {
        const char* member;
        const char* key;
    };
    static constexpr int kIconTag = 0;

    // The members of the scene's own file after the shared ones; true when the name was one.
    virtual bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                 engine::CCNode* pNode) = 0;
    // Gives each captioned label bound under the name its message-label text.
    template <size_t N>
    void assignCaptions(const Caption (&captions)[N], engine::CCObject* pTarget, const char* pMemberVariableName,
                        engine::CCNode* pNode)
    {
        assignCaptions(captions, N, pTarget, pMemberVariableName, pNode);
    }
    void assignCaptions(const Caption* captions, size_t count, engine::CCObject* pTarget,
                        const char* pMemberVariableName, engine::CCNode* pNode);

    // The base's icon (none for -1), with this scene as its delegate.
    void placeBaseIcon(int baseInventoryId);
    // The icon in the holder's icon place (none when null), in the slot style.
    void placeIcon(engine::CCNode* holder, CCSpriteMonsterIcon* icon);
    // The owned base's name, six values, level or max level, experience, experience to the next
    // level and the bars with the gain of getExp; true when it is below its max level.
    bool showBaseColumn(int baseInventoryId, int getExp);
    // The remove button of the slot (tag slot + 1).
    void setRemoveEnabled(int slot, bool enabled);
    // The rare-material warning, made once: the yellow title and the text, "no" and "yes".
    void createWarningDialog(const char* titleKey, const char* textKey);
    // The icon's status page through "SceneToStatus", back to the scene file at "SceneIdle".
    void openStatusPage(CCSpriteMonsterIcon* icon, const char* sceneFile);

    // The request's base and filled material slots.
    static void putSlots(picojson::object& body, int baseInventoryId, const int (&materials)[5]);
    // The reply's root, or an empty object.
    static const picojson::object& replyOf(KvHttpResponseData* response);
    // Each member of the reply's "powerup" over its saved record (a fresh one at step 0 when
    // fresh is on or the record is unknown), filled by apply, with the gain time of after;
    // false when the reply carries none.
    static bool storeMembers(const picojson::object& reply, bool fresh, const savemonsterdata& after,
                             const std::function<void(const picojson::object&, savemonsterdata&)>& apply);
    // The success grade of the reply (2 great, 3 super) into the outcome's level and gain.
    static void gradeSuccess(int success, int& successLevel, int& getExp);

    bool m_iconEnabled = true;
    DialogObj* m_warningDialog = nullptr;               // a child of the scene
    engine::CCDictionary* m_statusParameter = nullptr;  // retained

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCSprite* _ccbSpriteNextExp1 = nullptr;
    engine::CCSprite* _ccbSpriteNextExp2 = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGoldText = nullptr;
    engine::CCLabelTTF* _ccbMonsterName = nullptr;
    engine::CCNode* _ccbBaseIcon = nullptr;
    engine::CCNode* _ccbNodeMat[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::CCScale9Sprite* _ccbSpriteGaugeExp = nullptr;
    engine::CCScale9Sprite* _ccbSpriteGaugeExpUp = nullptr;
    engine::CCLabelTTF* _ccbLabelHp = nullptr;
    engine::CCLabelTTF* _ccbLabelMp = nullptr;
    engine::CCLabelTTF* _ccbLabelAtk = nullptr;
    engine::CCLabelTTF* _ccbLabelDef = nullptr;
    engine::CCLabelTTF* _ccbLabelSpd = nullptr;
    engine::CCLabelTTF* _ccbLabelInt = nullptr;
    engine::CCLabelTTF* _ccbLabelLv = nullptr;
    engine::CCLabelTTF* _ccbLabelLvMax = nullptr;
    engine::CCLabelTTF* _ccbLabelExp = nullptr;
    engine::CCLabelTTF* _ccbLabelNextExp = nullptr;
    engine::CCLabelTTF* _ccbTextExp = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedGold = nullptr;
    engine::CCControlButton* _ccbButtonPowerUp = nullptr;
    engine::CCControlButton* _ccbButtonSelect = nullptr;
    engine::CCNode* _ccbRemoveButtons = nullptr;
};
