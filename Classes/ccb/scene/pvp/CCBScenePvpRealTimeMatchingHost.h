#pragma once
// Battle-code matching, the host: he sets the rules, publishes a code on the real-time channel
// and, once a rival typed it, fights as the attacking side. Entered with 0 it opens the rules
// dialog; with 1 (back from the party choice) it asks the game server for a code at once.
// The code is valid for the time the channel names, counted from the request.

#include <cstdint>

#include "ccb/scene/pvp/PvpRealTimeMatchingScene.h"

class DialogItemCheckBox;
class DialogItemCondition;
class DialogItemToggleBox;

class CCBScenePvpRealTimeMatchingHost : public PvpRealTimeMatchingScene {
public:
    static const TextKeys kTextKeys;

    CCBScenePvpRealTimeMatchingHost();
    ~CCBScenePvpRealTimeMatchingHost() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingHost);

    void pressedDialogCheckBox(engine::CCObject* box) override;
    void pressedDialogToggleBox(engine::CCObject* box) override;

    void selectParentSide_();
    void openDialogOption();
    void RequestPvpGetBattleCode();
    void onHttpRequestPvpGetBattleCode(engine::CCNode* node, void* response);
    void requestBattleCode();
    // The code right-aligned to 12 characters and its expiry (epoch seconds) in local time.
    void openDialogGetbattleCode(const std::string& code, int64_t expireDate);

    DialogItemToggleBox* getRuleToggle(int index) const { return m_toggles[index]; }
    DialogItemCondition* getLevelItem() const { return m_levelItem; }
    DialogItemCheckBox* getTwiceHpBox() const { return m_twiceHpBox; }
    DialogItemCheckBox* getDuplicateBox() const { return m_duplicateBox; }
    DialogItemCheckBox* getFriendsBox() const { return m_friendsBox; }
    DialogItemCheckBox* getVibrateBox() const { return m_vibrateBox; }
    bool isVibrate() const { return m_vibrate; }
    bool isExpiryWatched() const { return m_expiryWatch; }

protected:
    void enterRole() override;
    void openEntryDialog() override { openDialogOption(); }
    void watchRole() override;
    bool roleMessage(const std::string& uri, const picojson::object& message) override;
    void roleButton(const std::string& name) override;

private:
    void placeDialog(DialogObj* dialog);
    void codeReceived(const picojson::object& message);

    // Items of the rules and code dialogs; valid while their dialog is in its slot.
    DialogItemToggleBox* m_toggles[3] = {nullptr, nullptr, nullptr};
    DialogItemCondition* m_timeItem = nullptr;
    DialogItemCondition* m_levelItem = nullptr;
    DialogItemCheckBox* m_twiceHpBox = nullptr;
    DialogItemCheckBox* m_duplicateBox = nullptr;
    DialogItemCheckBox* m_friendsBox = nullptr;
    DialogItemCheckBox* m_vibrateBox = nullptr;
    float m_codeValidity = 0.f;     // ms
    float m_codeRequestTime = 0.f;  // ms
    bool m_expiryWatch = false;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingHostLoader, CCBScenePvpRealTimeMatchingHost, engine::CCLayerLoader);
