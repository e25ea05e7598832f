#pragma once
// PvP top menu: loads the PvP session ("pvp/load/getPvpInfo", the party list, the endless
// events), rebuilds the PvP managers and lays out the mode rows (party editing, league, live
// battles, endless battles while any are open, the record) under an optional campaign banner.
// On the first visits the navigator explains PvP, then endless battles, before the menu is
// usable; until then only party editing is enabled.
//
// The PvP top menu: The footer's PvP tab opens `CCBScenePvpTrialMenu`, which loads the PvP session
// ("pvp/load/getPvpInfo" with the saved "first_pvp", the party list, the endless events), rebuilds
// the PvP managers and lays out its `CCBObjButtonXL` rows under the campaign banner row
// (`CCBScenePartsPvpCampaignMenuItem`). Before the PvP explanation (first-PvP state 20) only party
// editing is enabled; the navigator's last page saves the next state and sends it. The banner leads
// to `CCBScenePvpCampaignInfo`; the record row to `CCBScenePvpRecord`, whose panel
// (`CCBScenePartsPvpRecord`) shows the totals under the display flags kept in the option record
// (`SaveOptionData::pvpRecordFilter`); a reset or a change of flags reopens the scene. The menu
// logs its rows, navigator pages and readiness under "pvp". The local server answers these paths
// from its fixtures and clears a player's totals on "pvp/battle/resetTotalResult".

#include <string>
#include <vector>

#include "ccb/scene/pvp/PvpMenuListScene.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"

class CCBObjButtonXL;
class CCBScenePartsPvpCampaignMenuItem;
class CCBScenePartsSupportMessage;

class CCBScenePvpTrialMenu : public PvpMenuListScene, public CCBScenePartsListButtonDelegate {
public:
    static const char* const kFile;
    static const char* const kPartyEditFile;
    static const char* const kCampaignInfoFile;
    static constexpr int kPartyEditParameter = 10;
    static constexpr int kPvpMessage = 69;
    static constexpr int kEndlessMessage = 70;
    static constexpr float kExplanationEndDelay = 0.5f;

    // One mode row.
    struct MenuItemStruct {
        int itemId = 0;
        std::string name;
        std::string icon;
        CCBObjButtonXL* button = nullptr;  // in the list
    };

    CCBScenePvpTrialMenu() = default;
    ~CCBScenePvpTrialMenu() override;
    int getFooterTab() const override;
    CREATE_FUNC(CCBScenePvpTrialMenu);

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onApplicationResume() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void pressedListButton(CCBScenePartsListButton*) override {}
    void pressedListButton(engine::CCDictionary* dict) override;

    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);

    void onHttpRequestPvpInfo(engine::CCNode* sender, void* response);
    void onHttpRequestPartyList(engine::CCNode* sender, void* response);
    void onHttpRequestEndlessInfo(engine::CCNode* sender, void* response);
    void onHttpRequestExplanationEnd(engine::CCNode* sender, void* response);
    // 0.5 s after the navigator's last page: the new first-PvP state is saved and sent.
    void explanationEnd(float dt);

    const std::vector<MenuItemStruct>& getMenuItems() const { return m_items; }
    CCBObjButtonXL* getRowButton(int itemId) const;
    CCBScenePartsPvpCampaignMenuItem* getBannerRow() const { return m_banner; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }
    CCBScenePartsSupportMessage* getNavigator() const { return m_navi; }
    int getRowCount() const { return m_rowCount; }
    int getEndlessCount() const { return m_endlessCount; }
    bool isReady() const { return m_ready; }

private:
    bool bannerCondition() const;
    bool challengerCondition() const;
    bool listMoving() const;
    bool naviShown() const;
    // The navigator's page on show in the log: its text and its place among the pages.
    void logNaviPage() const;
    void createMenuList();
    void layoutList();
    void runFirstPvpBranch();
    void becomeReady();

    bool m_ready = false;
    int m_rowCount = 0;
    int m_endlessCount = 0;
    int m_firstPvp = 0;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_navi = nullptr;  // a child
    size_t m_naviPages = 0;                         // the pages of the message on show
    CCBScenePartsPvpCampaignMenuItem* m_banner = nullptr;  // in the list
    std::vector<MenuItemStruct> m_items;
};

CCB_DECLARE_LOADER(CCBScenePvpTrialMenuLoader, CCBScenePvpTrialMenu, engine::CCLayerLoader);
