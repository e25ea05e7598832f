#pragma once
// one owned character becomes the character its recipe names, using owned items
// and gold. The records are computed on entry; the start of "SceneSave" sends the request and its reply
// writes the result into the save data before the staging opens.
//
// Evolution: Evolution (`CCBSceneEvolution`, not in the loader table) computes
// `EvolutionResultData` from the character, its recipe and the owned items on entry, sends it as
// "SceneSave" starts to the path of the setting `EvolutionPath` and writes the save from the same record
// before `CCBSceneEvolutionStage` shows it. `CCBSceneEvolutionBaseSelect` (registered beside the
// stage, list kind 400) writes the pick into `CCBSceneEvolution::m_evomat` and carries the
// evolution tutorial's steps 36 and 40.

#include <map>
#include <string>
#include <vector>

#include <picojson.h>

#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"
#include "data/SaveCharacterData.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}
class CCBScenePartsCaption;
class DialogObj;
class ThumbnailSprite;

struct EvolveMaterialData {
    std::vector<int> inventoryIds;  // the kind's owned items not marked favourite, in save order
    int count = 0;                  // every owned item of the kind
    int favoriteCount = 0;
};

struct EvolutionResultData {
    SaveCharacterData beforeData;
    SaveCharacterData afterData;
    // Per recipe slot: the item to use, -1 no material, -2 not enough owned, -3 only favourites left.
    int materialInventoryIds[5] = {0, 0, 0, 0, 0};
    int materialNum = 0;
    int needCoin = 0;
    bool notMaxLevel = false;
    bool favoriteOnly = false;
    bool materialMissing = false;
    bool coinShort = false;
};

class CCBSceneEvolution : public CCBSceneLayer,
                          public SpriteButtonDelegate,
                          public CCBScenePartsPopItemStatusDelegate,
                          public CCBNaviCharaControlerDelegate {
public:
    static constexpr int kMaterialNone = -1;
    static constexpr int kMaterialShort = -2;
    static constexpr int kMaterialFavoriteOnly = -3;
    static const char* const kStageScene;  // "interface/evolution/CCBSceneEvolutionStage.ccbi"

    CCBSceneEvolution() = default;
    ~CCBSceneEvolution() override;
    CREATE_FUNC(CCBSceneEvolution);

    static int m_evomat;
    static std::map<std::string, EvolveMaterialData> m_materialMap;
    static EvolutionResultData m_evolutionResultData;

    static void calcMaterialList();
    static bool isGetMaterial(const std::string& kind);
    // -1 for "null", 0 for a kind not owned, else the owned count.
    static int getMaterialNum(const std::string& kind);
    static void calcEvolutionResultData();
    static picojson::object createPostData();
    static void saveLocalData();
    // The warning's text key for the record, or null when evolution may go ahead.
    static const char* warningKey();

    // ---- Scene file ----
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event = 0);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }
    void pressedNext(engine::CCObject* sender, engine::CCControlEvent event = 0);
    void changeScene(const char* file);

    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchEnd(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    void completedPopItemStatusAnimationSequenceNamed(const char*) override {}
    void pressedItemButtonTop(engine::CCObject*, engine::CCControlEvent) override {}
    void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void completeNaviCharaControlerClose() override;

    bool isSceneTouchEnabled() const { return m_touchEnabled; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    engine::CCControlButton* getNextButton() const { return _ccbButtonNext; }

private:
    void fillScreen();
    void openWarningDialog();
    void startTutorial();
    void sendEvolution();
    // The favourite mark for a slot left with favourites only, grey for a slot that cannot be
    // filled, and the owned count under the icon.
    static void setDecorationItemThumbnail(ThumbnailSprite* icon, int slotId, int owned);

    bool m_touchEnabled = false;
    DialogObj* m_warningDialog = nullptr;  // retained
    CCBTutorialNaviControler* m_navigator = nullptr;

    BoundMembers boundMembers();

    // Members, retained.
    engine::CCNode* _ccbNodeThumbnailSrcPos = nullptr;
    engine::CCNode* _ccbNodeThumbnailDstPos = nullptr;
    engine::CCLabelBMFont* _ccbLabelSrcLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelSrcLvMax = nullptr;
    engine::CCLabelBMFont* _ccbLabelSrcSkillLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelSrcSkillLvMax = nullptr;
    engine::CCLabelBMFont* _ccbLabelSrcHp = nullptr;
    engine::CCLabelBMFont* _ccbLabelSrcAtk = nullptr;
    engine::CCLabelBMFont* _ccbLabelSrcHeal = nullptr;
    engine::CCLabelBMFont* _ccbLabelDstLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelDstLvMax = nullptr;
    engine::CCLabelBMFont* _ccbLabelDstSkillLv = nullptr;
    engine::CCLabelBMFont* _ccbLabelDstSkillLvMax = nullptr;
    engine::CCLabelBMFont* _ccbLabelDstHp = nullptr;
    engine::CCLabelBMFont* _ccbLabelDstAtk = nullptr;
    engine::CCLabelBMFont* _ccbLabelDstHeal = nullptr;
    engine::CCNode* _ccbNodeMat[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::CCLabelBMFont* _ccbLabelNeedCoin = nullptr;
    engine::CCControlButton* _ccbButtonNext = nullptr;
    engine::CCControlButton* _ccbButtonBack = nullptr;
    engine::CCNode* _ccbTutorialArrowNode = nullptr;
    // Both sides' skill-level caption and colon, skill icon and leader-skill icon, held only.
    engine::CCNode* m_skillParts[8] = {};
    CCBScenePartsPopItemStatus* _ccbScenePartsPopItemStatus = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneEvolutionLoader, CCBSceneEvolution, engine::CCLayerLoader);
