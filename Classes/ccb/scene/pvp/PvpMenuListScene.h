#pragma once
// What the PvP menus of large-button rows share (the top, league, league top, endless and free
// battle menus): the bound caption, list view, scroll bar and the two badge roots, the caption
// and list set up on entry, the scroll bar following the list, a row press and the list's layout,
// the footer's tabs, the two replies that load the PvP session and the party list, the ways out
// (by a row, by the footer, by a leave step) and the next scene opened after the out timeline.
// Each menu keeps its rows, its loading chain and what its Parts give it of its own.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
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
    // After the out timeline: `openNextScene`.
    void completedAnimationSequenceNamed(const char* name) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    bool isBusy() const { return m_busy; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextScene() const { return m_nextScene; }
    // The list's row button of the tag (the list's other items may carry the same tag).
    CCBObjButtonXL* getMenuButton(int tag) const;
    // The saved player's "first_pvp".
    static int firstPvpState();

protected:
    // The scene base's entry, the scene's timelines bound and the menus' music.
    void enterMenu();
    // The caption's text, no sort or reset, the back callback and the icon.
    void setUpCaption(const char* textKey, int icon, engine::SEL_MenuHandler back);
    // The footer calling `pressedFooterMenu`, its marquee (none for null) and its highlight.
    void watchFooter(const char* marquee, int animation);
    // The list view 292.8 points high.
    void setListViewHeight();
    // The pressed row's button; null while busy, or while the list is dragged or moved.
    engine::CCNode* pressedRow(engine::CCObject* sender) const;
    // The list laid out for its content height, the scroll bar ready; a saved offset (the
    // menu's own) is used once.
    void layOutList(float contentHeight, engine::CCPoint* savedOffset = nullptr, bool* saved = nullptr);
    // The list's offset saved for the next layout.
    void saveOffset(engine::CCPoint& offset, bool& saved) const;
    // The footer's tabs: all on, or all off but the PvP tab.
    void setFooterUsable(bool usable);
    // "pvp/load/getPvpInfo" with that first-PvP state.
    void sendPvpInfo(int state, engine::SEL_CallFuncND completion);
    // The "pvp/load/getPvpInfo" reply: false after an error, or with PvP closed (its dialog
    // open, the scene's touch, keypad and back given back).
    bool acceptPvpInfo(KvHttpResponseData& reply);
    // The caption's back given back with PvP closed.
    virtual void enableBackAfterPvpClosed();
    // The session's PvP state rebuilt from the "pvp/load/getPvpInfo" reply, then
    // "pvp/party/get_party_list" for its parties.
    void requestPartyList(const KvHttpResponseData& pvpInfo, engine::SEL_CallFuncND completion);
    // The "pvp/party/get_party_list" reply: false after an error; else the parties and the
    // user info are in the PvP session.
    bool acceptPartyList(KvHttpResponseData& reply);
    // A row's scene, once: the sound, no keypad (unless `rowLeavesBackKey`) or footer menu, the
    // caption out, "SceneOut".
    void changeScene(const std::string& file);
    // Whether a row's scene leaves the back key on while the out timeline plays.
    virtual bool rowLeavesBackKey() const { return false; }
    // The footer's file: it posts the name as a plain character string ("" for none).
    static std::string footerFile(engine::CCObject* target);
    // The footer's file as the next scene, once: no keypad or footer menu; false while
    // leaving already.
    bool takeFooterScene(engine::CCObject* target);
    // `takeFooterScene`, then the caption out and "SceneOut" ("SceneOutQuest" for the quest).
    void leaveByFooter(engine::CCObject* target);
    // The leave step, once: no back key, the out timeline and the caption's, no touch.
    void leave(const std::string& file);
    // The error dialogs' OK ("http_errdig_ok", "http_pvp_errdig_ok"): touch on, the footer
    // menu on (for the PvP one only unless `footerOnEither`), the dialog closed and the home
    // page opened; false for any other name.
    bool leaveOnErrorDialog(const std::string& name, bool footerOnEither);
    // The remembered scene opened; with no timeline or parameter unless a menu says otherwise.
    virtual void openNextScene();

    BoundMembers boundMembers();

    engine::CCNode* _friendList = nullptr;  // bound members, retained
    engine::CCNode* _mailList = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    bool m_scrollBarReady = false;
    bool m_busy = false;
    bool m_leaving = false;
    std::string m_nextScene;
};
