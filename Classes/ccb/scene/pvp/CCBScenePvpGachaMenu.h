#pragma once
// The PvP prize box: a box with a fixed stock of prizes, drawn with PvP points until it is
// empty or reset. Loads the league state and the box summary it lacks, refuses to show the
// box while the magic-map box is full, and offers draws by what the points and the stock
// allow. A draw leads to the draw stage; a reset rebuilds the scene from the stored state.
//
// The prize box: The league top's box row opens `CCBScenePvpGachaMenu`, which keeps what it learns
// in `PvpGachaManager` (its contents and last draw are static lists that outlive it) and lays the
// box out through `CCBScenePartsListPvpGacha` (the contents panel and the code-built box row). A
// draw answered by "pvp/gacha/execbox" goes through the capsule stage to `CCBScenePvpGachaResult`,
// which adds the gold and friend points not sent by letter to the save; its right button sets the
// retry flag that reopens the menu's draw dialog, and an emptied box is reset from there. The local
// game server keeps each user's box and points ("pvp_gacha_box").

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListPvpGacha.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogObj;

class CCBScenePvpGachaMenu : public CCBSceneLayer,
                             public engine::CCScrollViewDelegate,
                             public CCBScenePartsListPvpGachaDelegate {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpGachaMenu.ccbi";
    static constexpr const char* kStage = "pvp/CCBScenePvpGachaStage.ccbi";
    static constexpr const char* kLeagueTop = "pvp/CCBScenePvpDailyBattleMenu.ccbi";
    static constexpr int kFromGachaParameter = 999;
    static constexpr int kPointItemId = 808001;

    CCBScenePvpGachaMenu() = default;
    ~CCBScenePvpGachaMenu() override;
    CREATE_FUNC(CCBScenePvpGachaMenu);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { pressedBack(nullptr); }
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedBack(engine::CCObject* sender);

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    void pressedListBanner(const std::string&) override {}
    void pressedListPvpGachaButton(int buttonType, int cost, const std::string& buttonName,
                                   const std::string& gachaId) override;
    void pressedListOffer(const std::string&, const std::string&, const std::string&) override {}
    void pressedListDetail(int, int, const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&) override
    {
    }

    // k = min(points / cost, prizes left); 10 when k is above 9. No cost: no draw.
    static int calcDrawTimes();
    // Stores a summary object; a summary without layouts (of a draw or a reset) also mirrors
    // the points into the item count list.
    static void storeSummary(const picojson::object& summary, bool withLayout);
    // The body every box request carries: "viewer_id" the user id as a string, the open box's
    // "box_gacha_id" (0 without a box state) and "box_no" 1.
    static picojson::object boxRequestBody();

    CCBScenePartsListScrollView* getListView() const { return _ccbScrollView; }
    DialogObj* getDrawDialog() const { return m_drawDialog; }
    DialogObj* getResetDialog() const { return m_resetDialog; }
    DialogObj* getMapBoxDialog() const { return m_mapBoxDialog; }
    DialogObj* getErrorDialog() const { return m_errorDialog; }

private:
    void onLeagueInfoCompleted(engine::CCNode* sender, void* response);
    void onSummaryCompleted(engine::CCNode* sender, void* response);
    void onDrawCompleted(engine::CCNode* sender, void* response);
    void onResetCompleted(engine::CCNode* sender, void* response);
    // Result codes other than 1: the box's own dialog for 94 to 96, else the PvP error.
    void failed(KvHttpResponseData& reply);
    void sceneSetup();
    void buildList();
    void sendBoxRequest(const char* path, engine::SEL_CallFuncND completion, int times);
    void execDraw(int times);
    DialogObj* newDialog(DialogObj*& slot, int animeType);
    void closeDialog(DialogObj*& slot);
    void openDrawDialog();
    void openResetDialog();
    void openResetSuccessDialog();
    void openMapBoxDialog();
    void openErrorDialog(int code);
    void changeScene(const std::string& file);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;

    DialogObj* m_resetDialog = nullptr;  // retained while they exist
    DialogObj* m_drawDialog = nullptr;
    DialogObj* m_mapBoxDialog = nullptr;
    DialogObj* m_errorDialog = nullptr;
    std::string m_nextScene;
    bool m_busy = false;
    bool m_drawDialogMode = false;
    bool m_resetMode = false;
    bool m_idle = true;
    bool m_fromGacha = false;
    bool m_waiting = false;
    bool m_scrollBarReady = false;
};

CCB_DECLARE_LOADER(CCBScenePvpGachaMenuLoader, CCBScenePvpGachaMenu, engine::CCLayerLoader);
