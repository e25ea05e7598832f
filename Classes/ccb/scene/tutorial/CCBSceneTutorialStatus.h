#pragma once
// Tutorial monster status: one monster's figure, level, experience, five values, skills and
// description, with the favourite and sell buttons by the scene it returns to. Opened with the
// parameter dictionary of its factories.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/scene/SlowedPace.h"
#include "ccb/scene/StatusPages.h"
#include "data/MasterMonsterData.h"
#include "data/savemonsterdata.h"

namespace engine {
class CCDictionary;
}
class CharacterParameter;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

class CCBSceneTutorialStatus : public CCBSceneIconList {
public:
    static constexpr int kSoundReady = 2;
    static constexpr int kGoldCap = 9999999;
    static constexpr float kGaugeWidth = 136.f;

    CCBSceneTutorialStatus();
    ~CCBSceneTutorialStatus() override;
    CREATE_FUNC(CCBSceneTutorialStatus);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity

    // New autoreleased parameter dictionaries; a null back scene or timeline is written as "".
    static engine::CCDictionary* createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                const char* timeline, bool stopSe);
    static engine::CCDictionary* createParameterFromSerialId(int serialId, int level, const char* backScene,
                                                             const char* timeline);
    static engine::CCDictionary* createParameterFromSerialId(int serialId, const char* backScene,
                                                             const char* timeline);  // level 1
    static engine::CCDictionary* createParameterFromMonsterData(const savemonsterdata& data, const char* backScene,
                                                                const char* timeline);
    // Fills the card view by "initType" and reads the way back as entry does.
    void initParameter(CharacterParameter* character, const engine::CCDictionary* parameter);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    void refresh();
    void onCheckSound(float dt);
    void pressedButtonFavorite(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedButtonSell(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedBack(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void pressedClose(engine::CCObject* sender = nullptr, engine::CCControlEvent event = 0);
    void openRegistFavoriteDialog();
    void openReleaseFavoriteDialog();

    // What tests read.
    int getSoundState() const { return m_soundState; }
    int getSellValue() const;
    const status_pages::Nodes& getNodes() const { return m_nodes; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getSellDialog() const { return m_sellDialog; }
    DialogObj* getFinishDialog() const { return m_finishDialog; }

private:
    const engine::CCDictionary* parameter() const;
    void readWayBack(const engine::CCDictionary* parameter);
    void showValues();
    void showButtons();
    void showExperience();
    void showSkills();
    bool isInTeam() const;
    void openWarningDialog();
    void openSellDialog();
    void openFinishDialog();
    void openFavoriteDialog(const char* titleKey, const char* textKey);
    void sendFavorite(engine::SEL_CallFuncND completion);
    void leaveOrClearNew(engine::CCObject* sender);
    void playSceneOut();
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender); }
    void onSellCompleted(engine::CCNode* sender, void* response);
    void onFavoriteCompleted(engine::CCNode* sender, void* response) { (void)sender, (void)response; }
    void onNewClearCompleted(engine::CCNode* sender, void* response);
    // On an error: touch on, the guard not running and in error; true when the caller stops.
    bool replyFailed(void* response);

    status_pages::Nodes m_nodes;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound, retained
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;
    int m_step = 0;
    int m_soundState = -1;
    bool m_owned = false;  // shown from an inventory id
    savemonsterdata m_record;
    MasterMonsterData m_master;
    int m_realMaxLevel = 0;
    int m_needExp = 0;
    int m_skillIds[4] = {0, 0, 0, 0};
    int m_kindSellValue = 0;  // the per-kind sell value; nothing fills it
    int m_favoriteValue = 0;  // sent by "box/favorite"; nothing changes it
    std::string m_backScene;
    std::string m_timeline;
    bool m_pop = false;
    SlowedPace m_pace;  // the figure's slower pace, undone on leaving
    DialogObj* m_warningDialog = nullptr;   // retained
    DialogObj* m_sellDialog = nullptr;      // retained
    DialogObj* m_finishDialog = nullptr;    // retained
    DialogObj* m_favoriteDialog = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneTutorialStatusLoader, CCBSceneTutorialStatus, engine::CCLayerLoader);
