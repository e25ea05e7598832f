#pragma once
// What the PvP top menu and the free battle menu share: the bound caption, list view, scroll
// bar and the two badge roots, the scroll bar following the list, the footer's tabs, the two
// replies that load the PvP session and the party list, and the way out by a row. Each menu
// keeps its rows, its loading chain and its own leaving by the footer.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;
class KvHttpResponseData;

class PvpMenuListScene : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    ~PvpMenuListScene() override;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // The footer's observer given back.
    void onExit() override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    bool isBusy() const { return m_busy; }

protected:
    // The footer's tabs: all on, or all off but the PvP tab.
    void setFooterUsable(bool usable);
    // The "pvp/load/getPvpInfo" reply: false after an error, or with PvP closed (its dialog
    // open, the scene's touch, keypad and back given back).
    bool acceptPvpInfo(KvHttpResponseData& reply);
    // The "pvp/party/get_party_list" reply: false after an error; else the parties and the
    // user info are in the PvP session.
    bool acceptPartyList(KvHttpResponseData& reply);
    // A row's scene, once: the sound, no keypad or footer menu, the caption out, "SceneOut".
    void changeScene(const std::string& file);
    // The footer's file (a plain character string) as the next scene, once: no keypad or
    // footer menu; false while leaving already.
    bool takeFooterScene(engine::CCObject* target);

    BoundMembers boundMembers();

    engine::CCNode* _friendList = nullptr;  // bound members, retained
    engine::CCNode* _mailList = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    bool m_scrollBarReady = false;
    bool m_busy = false;
    std::string m_nextScene;
};
