#include "ccb/scene/pvp/CCBScenePvpBattleOfflinePlayerConfirm.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogSlot.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/pvp/PvpPartyPager.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "common/ServerNumbers.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCLog.h"
#include "engine/engine.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;
using dialog_slot::closeDialog;
using dialog_slot::isOpen;

const char* const CCBScenePvpBattleOfflinePlayerConfirm::kFile = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";

SavePvpTeamData CCBScenePvpBattleOfflinePlayerConfirm::m_localPartyData[kSlotCount];
int CCBScenePvpBattleOfflinePlayerConfirm::m_nSlot = 0;

namespace {

using pvpparty::partyOf;
using pvpparty::tagOf;
using pvpparty::validSlot;

using Confirm = CCBScenePvpBattleOfflinePlayerConfirm;

const char* const kBattleStart = "pvp/CCBScenePvpBattleStart.ccbi";
const char* const kMatchingHost = "pvp/CCBScenePvpRealTimeMatchingHost.ccbi";
const char* const kMatchingClient = "pvp/CCBScenePvpRealTimeMatchingClient.ccbi";
const char* const kMatching = "pvp/CCBScenePvpRealTimeMatching.ccbi";
const char* const kOnlineFriends = "pvp/CCBScenePvpOnlineFriendsList.ccbi";
const char* const kRealTimeMenu = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const kMatchingMenu = "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi";
const char* const kFriendsList = "pvp/CCBScenePvpFriendsList.ccbi";
const char* const kFreeBattleMenu = "pvp/CCBScenePvpFreeBattleMenu.ccbi";
const char* const kFreeSetting = "pvp/CCBScenePvpFreeSetting.ccbi";
const char* const kDailyBattleMenu = "pvp/CCBScenePvpDailyBattleMenu.ccbi";
const char* const kEndlessDetailMenu = "pvp/CCBScenePvpEndlessDetailMenu.ccbi";
const char* const kMyPage = "CCBSceneMyPage.ccbi";
const char* const kStatus = "CCBSceneStatus.ccbi";
const char* const kTicketPicture = "images/layout/icon_login_809001.png";
constexpr int kBattleStartParameter = 1234;
constexpr int kTicketDialogZ = 10000;
constexpr float kPageStepSeconds = 0.1f;
const ccColor3B kRed = {255, 0, 0};
constexpr int kCentre = 1;

std::string formatted(const char* key, std::initializer_list<int64_t> values)
{
    return KvMacro::formatCounted(text(key), std::vector<DataTextFormat::Arg>(values.begin(), values.end()));
}

float designHeight() { return CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height; }

// Leader of a side of the confirm reply; its user info takes the rank and averages.
Confirm::confirmInfoData readSide(const picojson::object& root, const char* leaderKey, const char* userKey,
                                  pvpbattledata::pvpbattleuserinfo& user)
{
    const picojson::object& leader = JsonRead::object(root, leaderKey);
    const picojson::object& info = JsonRead::object(root, userKey);
    user.pvpRank = JsonRead::num(info, "pvp_rank");
    user.averageMonsterLevel = JsonRead::num(info, "average_mon_level");
    user.leaderStep = JsonRead::num(info, "leader_mon_step");
    return {JsonRead::num(leader, "serialid"), JsonRead::num(leader, "lv")};
}

MonsterParameter* leaderParameter(const Confirm::confirmInfoData& leader)
{
    auto* parameter = new MonsterParameter();
    parameter->autorelease();
    parameter->getMonsterParameterFromSerialId(leader.leaderSerialId, leader.leaderLevel);
    return parameter;
}

void addButtons(DialogObj* dialog, const char* noLabel, const char* no, const char* yesLabel, const char* yes)
{
    DialogCustomBtnSeting buttons[] = {{text(noLabel), no, kBlueButton}, {text(yesLabel), yes, kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
}

void addOkButton(DialogObj* dialog, const char* name)
{
    DialogCustomBtnSeting ok[] = {{"OK", name, kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
}

void addLine(DialogObj* dialog, const std::string& line, const ccColor3B& colour, const char* itemId, float inset)
{
    DialogItemTextObj* item = dialog->addItemString(line, kCentre, kCentre, colour, itemId);
    if (item && inset > 0.f) {
        item->setInsetSpade(inset, item->getInsetTop(), inset, item->getInsetBottom());
    }
}

// A row's height in the dialog's stacking, its insets included.
float ticketRowHeight(DialogItemBaseObj* item)
{
    return item->getItemContentSize().height + item->getInsetTop() + item->getInsetBottom();
}

// Lengthens the second spacer below so that the two spacers meet at the picture's height above the
// dialog's centre, and the picture stands between them, clear of the title.
void centreTicketPictureBetweenSpacers(DialogObj* dialog, DialogItemBaseObj* secondSpacer, float pictureY)
{
    float above = 0.f, below = 0.f;
    bool past = false;
    for (DialogItemBaseObj* item : dialog->getContents()) {
        past = past || item == secondSpacer;
        (past ? below : above) += ticketRowHeight(item);
    }
    const float extra = 2.f * pictureY - (below - above);
    if (secondSpacer && extra > 0.f) {
        secondSpacer->setInsetSpade(secondSpacer->getInsetLeft(), secondSpacer->getInsetTop(),
                                    secondSpacer->getInsetRight(), secondSpacer->getInsetBottom() + extra);
    }
}

int rawNumber(const savemonsterdata& member)
{
    if (member.inventoryId == -1) {
        return 0;
    }
    const int serialId = KvSaveDataManager::sharedSaveDataManager()->getSerialIdFromInventoryId(member.inventoryId);
    return serialId == 0 ? 0 : KvMasterDataManager::sharedMasterDataManager()->getMonsterDataRawNo(serialId);
}

} // namespace

void CCBScenePvpBattleOfflinePlayerConfirm::loadParties(CCObject* parameter)
{
    auto* integer = dynamic_cast<CCInteger*>(parameter);
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!integer || integer->getValue() != kReloadParameter || !setup) {
        return;
    }
    m_nSlot = validSlot(setup->partySlot) ? setup->partySlot : 0;
    for (int i = 0; i < 5; ++i) {
        m_localPartyData[i] = setup->playerParties[i];
    }
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isExistLeader_(int slot)
{
    return validSlot(slot) && m_localPartyData[slot].members[0].inventoryId != -1;
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isSingleParty_(int slot)
{
    if (!validSlot(slot)) {
        return false;
    }
    int numbers[5];
    for (int i = 0; i < 5; ++i) {
        numbers[i] = rawNumber(m_localPartyData[slot].members[i]);
    }
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            if (numbers[i] != 0 && numbers[i] == numbers[j]) {
                return false;
            }
        }
    }
    return true;
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isDuplicateChecked()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        return true;
    }
    const bool attacker = setup->getIsAttackerSide();
    const bool blocked = setup->getBlockDupulicateMonster();
    if (setup->battleKind == 11) {
        return !attacker && blocked;
    }
    if (setup->battleKind == 1) {
        return attacker && blocked;
    }
    return true;
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isEnableParty(int slot)
{
    if (!isExistLeader_(slot)) {
        return false;
    }
    return !isDuplicateChecked() || isSingleParty_(slot);
}

void CCBScenePvpBattleOfflinePlayerConfirm::setSlotMsg_(CCLabelBMFont* label, int slot)
{
    if (!label) {
        return;
    }
    label->stopAllActions();
    label->setOpacity(255);
    const char* warning = nullptr;
    if (!isExistLeader_(slot)) {
        warning = "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2309_0_135";
    } else if (isDuplicateChecked() && !isSingleParty_(slot)) {
        warning = "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2350_0_135";
    }
    if (warning) {
        label->setString(CCLocalizedString(warning, ""));
        label->setColor(ccc3(255, 0, 57));
        label->runAction(CCRepeatForever::create(CCSequence::create(CCFadeIn::create(0.2f), CCDelayTime::create(0.75f),
                                                                    CCFadeOut::create(0.2f),
                                                                    CCDelayTime::create(0.75f), nullptr)));
        return;
    }
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const char* key = setup && setup->battleKind == 7 ? "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2374_0_135"
                                                      : "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2368_0_135";
    label->setString(DataTextFormat::format(CCLocalizedString(key, ""), {static_cast<int64_t>(slot + 1)}).c_str());
    label->setColor(ccc3(255, 255, 255));
}

void CCBScenePvpBattleOfflinePlayerConfirm::setSlotMsg_(int slot) { setSlotMsg_(_ccbConfirmChangeMessage, slot); }

// ---- Binding and lifecycle ----

CCBScenePvpBattleOfflinePlayerConfirm::~CCBScenePvpBattleOfflinePlayerConfirm()
{
    for (DialogObj** slot : {&m_confirmDialog, &m_changedDialog, &m_ticketDialog, &m_staminaDialog}) {
        dropDialog(*slot);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpBattleOfflinePlayerConfirm::boundMembers()
{
    return {
        boundMember("_txt_buttonNext", _txt_buttonNext),
        boundMember("_backGround", _backGround),
    };
}

bool CCBScenePvpBattleOfflinePlayerConfirm::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                      const char* pMemberVariableName, CCNode* pNode)
{
    if (PvpPartyConfirmScene::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

int CCBScenePvpBattleOfflinePlayerConfirm::battleKind() const
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    return setup ? setup->battleKind : 0;
}

bool CCBScenePvpBattleOfflinePlayerConfirm::isAttacker() const
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    return setup && setup->getIsAttackerSide();
}

void CCBScenePvpBattleOfflinePlayerConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    const int kind = battleKind();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(kind != 6);
        _ccbFooter->setMenuItemEnabledForButton(kind != 6);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpBattleOfflinePlayerConfirm::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_MANUAL_PARTY_SELECT");
        _ccbFooter->setAnimation(4);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpBattleOfflinePlayerConfirm::pressedBack), nullptr,
                                     nullptr);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        const char* caption = nullptr;
        int icon = 0;
        if (kind == 1 || kind == 10 || kind == 11) {
            caption = "CCBSCENEPARTSCAPTION_138_0_135";
            icon = kind == 1 ? 77 : 96;
        } else if (kind >= 2 && kind <= 4) {
            caption = "CCBSCENEPARTSCAPTION_137_0_135";
            icon = 73;
        } else if (kind >= 5 && kind <= 7) {
            caption = "CCBSCENEPARTSCAPTION_137_0_135";
            icon = 66;
        } else if (kind == 9) {
            _ccbCaption->setCaptionBoard(1);
            PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
            pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
            _ccbCaption->setCaptionText(event ? event->info.name.c_str() : "");
            icon = 95;
        }
        if (caption) {
            _ccbCaption->setCaptionText(text(caption).c_str());
        }
        if (icon) {
            _ccbCaption->setCaptionIcon(icon);
        }
        _ccbCaption->setGuideText("MS_T_PVP_SELECT_PARTY");
        _ccbCaption->setGuideVisible(true);
    }
    if (kind == 11 && !isAttacker() && _txt_buttonNext) {
        _txt_buttonNext->setString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_289_0_135").c_str());
        _txt_buttonNext->setScale(0.8f);
    }
    loadParties(getSceneParameter());
    updatePageInfo(m_nSlot);
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        Log::writef(LogLevel::Info, "pvp", "confirmation of battle kind %d, style %d, party %d", kind,
                    setup->getBattleStyle(), m_nSlot + 1);
    }
    setNextEnabled(false);
    placeSinglePanel();
    finishEntry();
}

void CCBScenePvpBattleOfflinePlayerConfirm::onExit()
{
    unschedule(schedule_selector(CCBScenePvpBattleOfflinePlayerConfirm::playPageStep));
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpBattleOfflinePlayerConfirm::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (CCScrollLayer* pager = getScrollLayer()) {
        pager->setTouchEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
        _ccbCaption->setBackButtonEnabled(enabled);
        _ccbCaption->setPartyTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled && battleKind() != 6);
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::setBackButtonEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::updateNextButton(int slot)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    setNextEnabled(isEnableParty(slot) && (!setup || setup->getMonserDerrorCode() == -1));
}

void CCBScenePvpBattleOfflinePlayerConfirm::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (timeline == "SceneIdle") {
        if (!m_keepPager && _ccbPanels && !getScrollLayer()) {
            if (_ccbNodePanel) {
                _ccbNodePanel->removeChildByTag(kPanelTag, true);
            }
            if (CCScrollLayer* pager = createScrollPanel(m_nSlot)) {
                _ccbPanels->addChild(pager, 0, kPanelTag);
            }
            if (_ccbFooter) {
                _ccbFooter->setZOrder(1);
            }
        }
        m_keepPager = false;
        setKeypadEnabled(true);
        setTouchEnabled(true);
        setSlotMsg_(m_nSlot);
        updateNextButton(m_nSlot);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (m_nextSceneName == kMatchingHost) {
            manager->openScene(m_nextSceneName.c_str(), nullptr, CCInteger::create(m_backToHost ? 0 : 1));
        } else {
            manager->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
        }
    } else if (timeline == "SceneToStatus") {
        manager->openScene(kStatus, nullptr, m_statusParameter);
    } else if (timeline == "SceneSave") {
        sendStart();
    }
}

// ---- Panels and the pager ----

CCBScenePartsPvpPartySelectPanel* CCBScenePvpBattleOfflinePlayerConfirm::getStaticPanel() const
{
    return pvpparty::panelAt(_ccbNodePanel, nullptr, m_nSlot, m_nSlot);
}

template <class F> void CCBScenePvpBattleOfflinePlayerConfirm::forEachPanel(F apply) const
{
    if (!getScrollLayer()) {
        return;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (CCBScenePartsPvpPartySelectPanel* panel = getPanel(slot)) {
            apply(panel);
        }
    }
}

CCBScenePartsPvpPartySelectPanel* CCBScenePvpBattleOfflinePlayerConfirm::createTopPanel(int slot)
{
    return pvpparty::createPanel(m_localPartyData, slot, this);
}

CCScrollLayer* CCBScenePvpBattleOfflinePlayerConfirm::createScrollPanel(int slot)
{
    return pvpparty::createPager(_ccbNodePanel, m_localPartyData, slot, this, this);
}

void CCBScenePvpBattleOfflinePlayerConfirm::refreshScrollPanel()
{
    for (int slot = 0; getScrollLayer() && slot < kSlotCount; ++slot) {
        if (CCBScenePartsPvpPartySelectPanel* panel = getPanel(slot)) {
            panel->init(&m_localPartyData[slot], slot, this);
        }
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::updatePageInfo(int page)
{
    showPageMarker(page);
    setSlotMsg_(page);
}

void CCBScenePvpBattleOfflinePlayerConfirm::setPanelsConfirmMode(bool on)
{
    forEachPanel([on](CCBScenePartsPvpPartySelectPanel* panel) { panel->setConfirmMode(on); });
}

void CCBScenePvpBattleOfflinePlayerConfirm::leaveConfirmMode()
{
    setPanelsConfirmMode(false);
    for (int slot : {0, kSlotCount - 1}) {
        if (CCBScenePartsPvpPartySelectPanel* panel = getPanel(slot)) {
            CCSpriteButtonBase* arrow = slot == 0 ? panel->getLeftArrow() : panel->getRightArrow();
            if (arrow) {
                arrow->setVisible(false);
                arrow->setTapEnable(false);
            }
        }
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::scrollLayerScrollingStarted(CCScrollLayer*)
{
    m_swiping = true;
    setNextEnabled(false);
    forEachPanel([](CCBScenePartsPvpPartySelectPanel* panel) {
        panel->setLeftArrowVisible(false);
        panel->setRightArrowVisible(false);
    });
}

void CCBScenePvpBattleOfflinePlayerConfirm::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page)
{
    const int p = static_cast<int>(page);
    if (m_arrowMove) {
        setTouchEnabled(true);
    } else {
        const int steps = p > m_nSlot ? p - m_nSlot : m_nSlot - p;
        if (steps > 0) {
            m_pageSteps = steps;
            schedule(schedule_selector(CCBScenePvpBattleOfflinePlayerConfirm::playPageStep), kPageStepSeconds);
        }
    }
    m_nSlot = validSlot(p) ? p : 0;
    m_swiping = m_arrowMove = false;
    updatePageInfo(m_nSlot);
    setTouchEnabled(true);
    if (CCBScenePartsPvpPartySelectPanel* panel = getPanel(m_nSlot)) {
        panel->setLeftArrowVisible(m_nSlot != 0);
        panel->setRightArrowVisible(m_nSlot != kSlotCount - 1);
        panel->setAverageLevelText();
    }
    updateNextButton(m_nSlot);
}

void CCBScenePvpBattleOfflinePlayerConfirm::playPageStep(float)
{
    playSE("se_00001");
    if (--m_pageSteps <= 0) {
        unschedule(schedule_selector(CCBScenePvpBattleOfflinePlayerConfirm::playPageStep));
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::movePage(int tag)
{
    CCScrollLayer* pager = getScrollLayer();
    if (!pager || !isTouchEnabled() || m_swiping || m_arrowMove || !pvpparty::canMovePage(pager, tag)) {
        return;
    }
    scrollLayerScrollingStarted(pager);
    pvpparty::movePage(pager, tag);
    setTouchEnabled(false);
    m_arrowMove = true;
    playSE("se_00001");
}

bool CCBScenePvpBattleOfflinePlayerConfirm::memberTouchAllowed() const
{
    return isTouchEnabled() && !m_leaving && !m_battleStarting && !m_leavingByFooter && !m_statusOpening;
}

void CCBScenePvpBattleOfflinePlayerConfirm::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (partyOf(sender) != m_nSlot) {
        return;
    }
    const int tag = tagOf(sender);
    if (pvpparty::isArrow(tag)) {
        movePage(tag);
        return;
    }
    if (!m_swiping && memberTouchAllowed()) {
        openStatus(tag);
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::eventLongTimeTouch(CCObject* sender)
{
    const int tag = tagOf(sender);
    if (partyOf(sender) != m_nSlot || pvpparty::isArrow(tag) || !memberTouchAllowed()) {
        return;
    }
    openStatus(tag);
}

void CCBScenePvpBattleOfflinePlayerConfirm::openStatus(int member)
{
    if (member < 0 || member >= kSlotCount || !validSlot(m_nSlot)) {
        return;
    }
    const savemonsterdata& record = m_localPartyData[m_nSlot].members[member];
    if (record.serialid == 0) {
        return;
    }
    setNextEnabled(false);
    setBackButtonEnabled(false);
    m_statusOpening = true;
    runToStatus(CCBSceneStatus::createParameterFromInventoryId(record.inventoryId, kFile, "SceneIdle", false));
}

void CCBScenePvpBattleOfflinePlayerConfirm::changeScene(const char* file)
{
    // Without the pager (still entering or leaving) the scene stays.
    if (getScrollLayer()) {
        leaveWithChosenPage(file);
    }
}

// ---- Next, back, footer and the back key ----

void CCBScenePvpBattleOfflinePlayerConfirm::pressedNext(CCObject*, CCControlEvent)
{
    if (m_leaving || m_statusOpening || m_leavingByFooter) {
        return;
    }
    if (!isEnableParty(m_nSlot)) {
        openInvalidPartyDialog();
        return;
    }
    setBackButtonEnabled(false);
    setKeypadEnabled(false);
    setNextEnabled(false);
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        setBackButtonEnabled(true);
        setKeypadEnabled(true);
        setNextEnabled(true);
        return;
    }
    const int kind = setup->battleKind;
    auto toMatching = [this, setup](const char* file) {
        setup->setSelectedSlot(m_nSlot);
        setup->setNowPartyDuplicateMonster(!isSingleParty_(m_nSlot));
        changeScene(file);
    };
    switch (kind) {
    case 1:
        toMatching(isAttacker() ? kMatchingHost : kMatchingClient);
        break;
    case 2:
    case 3:
    case 4:
        playSE("se_00001");
        setup->setSelectedSlot(m_nSlot);
        sendConfirm();
        break;
    case 5:
    case 6:
        openTicketWarningDialog_();
        break;
    case 7:
        playSE("se_00001");
        setTouchEnabled(false);
        setKeypadEnabled(false);
        setNextEnabled(false);
        m_battleStarting = true;
        m_nextSceneName = kBattleStart;
        setup->setSelectedSlot(m_nSlot);
        runTimeline("SceneSave");
        break;
    case 9:
        playSE("se_00001");
        openStaminaDialog();
        break;
    case 10:
        setBackButtonEnabled(false);
        toMatching(kMatching);
        break;
    case 11:
        setBackButtonEnabled(false);
        toMatching(isAttacker() ? kOnlineFriends : kMatching);
        break;
    default:
        CCBSceneManager::sharedCCBSceneManager()->openScene(kMyPage, nullptr, nullptr);
        break;
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::pressedBack(CCObject*)
{
    if (m_battleStarting || m_leavingByFooter || m_statusOpening) {
        return;
    }
    playSE("se_00003");
    setBackButtonEnabled(false);
    setKeypadEnabled(false);
    setNextEnabled(false);
    setTouchEnabled(false);
    m_leaving = true;
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const char* back = kMyPage;
    switch (battleKind()) {
    case 1:
        m_backToHost = isAttacker();
        back = m_backToHost ? kMatchingHost : kRealTimeMenu;
        break;
    case 3:
        back = kFreeSetting;
        break;
    case 4:
        back = setup && setup->getIsInstantly() ? kFriendsList : kMyPage;
        break;
    case 5:
        back = kFriendsList;
        break;
    case 6:
    case 7:
        back = kDailyBattleMenu;
        break;
    case 9:
        back = kEndlessDetailMenu;
        break;
    case 10:
    case 11:
        back = kMatchingMenu;
        break;
    default:
        break;
    }
    changeScene(back);
}

void CCBScenePvpBattleOfflinePlayerConfirm::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (isOpen(m_confirmDialog)) {
        pressedDialogButtonName("confirm_no");
    } else if (isOpen(m_changedDialog)) {
        pressedDialogButtonName(m_changedKind == kLeaderChanged ? "diffconfirm_yes" : "dupulicateconfirm_yes");
    } else {
        pressedBack(nullptr);
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    if (!file || !isTouchEnabled() || m_statusOpening || m_leaving || m_battleStarting) {
        return;
    }
    m_leavingByFooter = true;
    setNextEnabled(false);
    setBackButtonEnabled(false);
    changeScene(file);
}

// ---- Dialogs ----

void CCBScenePvpBattleOfflinePlayerConfirm::placeByHeight(DialogObj* dialog, float y480, float y568, float y512)
{
    const float height = designHeight();
    if (height == 480.f) {
        dialog->setPosition(CCPoint(160.f, y480));
    } else if (height == 568.f) {
        dialog->setPosition(CCPoint(160.f, y568));
    } else if (height == 512.f) {
        dialog->setPosition(CCPoint(160.f, y512));
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::showDialog(DialogObj* dialog)
{
    dialog->open();
    setTouchEnabled(false);
    setNextEnabled(false);
    setPanelsConfirmMode(true);
}

void CCBScenePvpBattleOfflinePlayerConfirm::completeDialogClose(CCObject*) {}

void CCBScenePvpBattleOfflinePlayerConfirm::pressedDialogToggleBox(CCObject*) {}

void CCBScenePvpBattleOfflinePlayerConfirm::openPartyConfirmDialog()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    DialogObj* dialog = setup ? openDialogIn(m_confirmDialog) : nullptr;
    if (!dialog) {
        return;
    }
    placeByHeight(dialog, 196.f, 282.f, 212.f);
    dialog->addItemTitleString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2712_00_135"), "title");
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->getPlayerData(&player);
    setup->attackerUserInfo.name = player.name;
    setup->attackerUserInfo.rank = player.rank;
    const std::string pause = save->getPuseMessage();
    setup->attackerUserInfo.comment = pause.empty() ? text("PVPBATTLEINFODATASTRUCT_127_0_135") : pause;
    const bool levelSync = setup->getLevelSyncFlag() != 0;
    dialog->addItemPVPUserInfoBar(setup->defenderUserInfo, m_rivalLeader.leaderLevel, 0, 0,
                                  leaderParameter(m_rivalLeader), nullptr, "info_1", levelSync,
                                  setup->getIsFirstMatch());
    if (CCSprite* vs = CCSprite::create("images/layout/icon_vs.png")) {
        dialog->addPvpVSSprite(vs, "vs");
    }
    dialog->addItemPVPUserInfoBar(setup->attackerUserInfo, m_ownLeader.leaderLevel, 0, 0,
                                  leaderParameter(m_ownLeader), nullptr, "info_1", levelSync, false);
    std::string rule;
    switch (setup->getLevelSyncFlag()) {
    case 0:
        rule = text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_1639_0");
        break;
    case 1:
        rule = text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_1641_0");
        break;
    case 2:
        rule = formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_1643_0",
                         {static_cast<int64_t>(static_cast<int>(setup->getLevelSyncVal()))});
        break;
    default:
        rule = text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_1646_0");
        break;
    }
    dialog->addItemString(rule, kCentre, kCentre, ccWHITE, "info_2");
    addButtons(dialog, "DIALOGITEMTEXT_132_0", "confirm_no", "DIALOGITEMTEXT_131_0", "confirm_yes");
    showDialog(dialog);
}

void CCBScenePvpBattleOfflinePlayerConfirm::openInvalidPartyDialog()
{
    DialogObj* dialog = openDialogIn(m_confirmDialog);
    if (!dialog) {
        return;
    }
    placeByHeight(dialog, 196.f, 282.f, 212.f);
    dialog->addItemTitleString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2655_00_135"), "title");
    dialog->addItemString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2657_0_135"), kCentre, kCentre, ccWHITE,
                          "info_2");
    addOkButton(dialog, "invalidparty_yes");
    showDialog(dialog);
}

void CCBScenePvpBattleOfflinePlayerConfirm::openTicketWarningDialog_()
{
    playSE("se_00001");
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->setSelectedSlot(m_nSlot);
    }
    setTouchEnabled(false);
    DialogObj* dialog = openDialogIn(m_ticketDialog);
    if (!dialog) {
        return;
    }
    placeByHeight(dialog, 220.f, 284.f, 246.f);
    reorderChild(dialog, kTicketDialogZ);
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    const int held = league ? league->ticketCount : 0;
    const int cost = league ? league->useTicketCount : 0;
    const int daily = league ? league->dailyTicketCount : 0;
    const bool enough = held - cost >= 0;
    dialog->addItemTitleString(text(enough ? "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3043_00_135"
                                           : "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3082_00_135"),
                               "title");
    // The two spacer lines keep the room the ticket picture stands in.
    const float pictureY = enough ? 50.f : 60.f;
    dialog->addItemString(DIALOG_SPACER_MARKER, kCentre, kCentre, ccWHITE, "info_test");
    dialog->addIconSpriteWithPoint(kTicketPicture, CCPoint(0.f, pictureY));
    DialogItemTextObj* secondSpacer =
        dialog->addItemString(DIALOG_SPACER_MARKER, kCentre, kCentre, ccWHITE, "info_test");
    if (enough) {
        addLine(dialog, formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3055_0_135", {held, held - cost}), ccYELLOW,
                "info_1", 30.f);
        addLine(dialog, formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3063_0_135", {cost}), ccWHITE, "info_2",
                30.f);
        addButtons(dialog, "DIALOGITEMTEXT_132_0", "key_pvp_ticket_no", "DIALOGITEMTEXT_131_0", "key_pvp_ticket_yes");
    } else {
        addLine(dialog, formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3088_0_135", {held}), kRed, "info_1", 40.f);
        addLine(dialog, formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3093_0_135", {cost}), ccWHITE, "info_2",
                40.f);
        addLine(dialog, formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3098_0_135", {daily}), ccYELLOW, "info_3",
                40.f);
        addOkButton(dialog, "key_pvp_noticket");
    }
    centreTicketPictureBetweenSpacers(dialog, secondSpacer, pictureY);
    showDialog(dialog);
}

void CCBScenePvpBattleOfflinePlayerConfirm::openStaminaDialog()
{
    DialogObj* dialog = openDialogIn(m_staminaDialog);
    if (!dialog) {
        return;
    }
    dialog->setPosition(CCPoint(160.f, 240.f));
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    const int first = endless ? endless->startBattleNum : 0;
    const int wins = event && !event->rewards.empty() ? event->rewards.begin()->first : 1;
    const int gold = event ? event->useGold : 0;
    dialog->addItemTitleString(formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3166_0_135", {first, first + wins - 1}),
                               "title");
    dialog->addItemString(formatted("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3170_0_135", {gold}), kCentre, kCentre,
                          ccYELLOW, "info_1");
    dialog->addItemString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3173_0_135"), kCentre, kCentre, ccWHITE,
                          "info_2");
    addButtons(dialog, "DIALOGITEMTEXT_132_0", "use_stamina_no", "DIALOGITEMTEXT_131_0", "use_stamina_yes");
    showDialog(dialog);
}

void CCBScenePvpBattleOfflinePlayerConfirm::openChangedDialog(ChangedKind kind)
{
    DialogObj* dialog = openDialogIn(m_changedDialog);
    if (!dialog) {
        return;
    }
    m_changedKind = kind;
    dialog->setPosition(CCPoint(160.f, 240.f));
    if (kind == kLeaderChanged) {
        dialog->addItemTitleString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2401_00_135"), "title");
        dialog->addItemString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_1536_0"), kCentre, kCentre, ccWHITE,
                              "info_1");
        addButtons(dialog, "DIALOGITEMTEXT_134_0", "diffconfirm_no", "DIALOGITEMTEXT_131_0", "diffconfirm_yes");
    } else {
        dialog->addItemTitleString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2446_00_135"), "title");
        dialog->addItemString(text("CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2447_0_135"), kCentre, kCentre, ccWHITE,
                              "info_1");
        DialogCustomBtnSeting ok[] = {{text("DIALOGITEMTEXT_131_0"), "dupulicateconfirm_yes", kStrongButton}};
        dialog->addItemButtonGroupSetings(ok, 1, "button");
    }
    showDialog(dialog);
}

void CCBScenePvpBattleOfflinePlayerConfirm::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_conn_wait_cancel") {
        closeConnectionDialogWithBtn();
        CCBSceneManager::sharedCCBSceneManager()->openScene(kRealTimeMenu, nullptr, nullptr);
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (name == "http_errdig_ok") {
        if (!setup || setup->getBattleStyle() != 2) {
            runTimeline("SceneIn");
            setNextEnabled(true);
        }
    } else if (name == "tutorialButton") {
    } else if (name == "ok") {
        playSE("se_00001");
    } else if (name == "yes" || name == "no") {
        playSE(name == "yes" ? "se_00002" : "se_00003");
        refreshScrollPanel();
    } else if (name == "confirm_yes") {
        closeDialog(m_confirmDialog);
        setTouchEnabled(false);
        m_nextSceneName = kBattleStart;
        runTimeline("SceneSave");
        playSE("se_00001");
    } else if (name == "confirm_no") {
        playSE("se_00003");
        m_battleStarting = false;
        closeDialog(m_confirmDialog);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (setup && setup->getBattleStyle() == 2) {
            setPanelsConfirmMode(false);
        } else {
            leaveConfirmMode();
        }
        setNextEnabled(true);
    } else if (name == "key_pvp_noticket" || name == "key_pvp_ticket_no") {
        closeDialog(m_ticketDialog);
        setNextEnabled(true);
        setKeypadEnabled(true);
        setTouchEnabled(true);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(battleKind() != 6);
        }
        leaveConfirmMode();
        playSE(name == "key_pvp_noticket" ? "se_00001" : "se_00003");
    } else if (name == "key_pvp_ticket_yes") {
        closeDialog(m_ticketDialog);
        playSE("se_00001");
        enterLeagueBattle();
    } else if (name == "invalidparty_yes") {
        closeDialog(m_confirmDialog);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        leaveConfirmMode();
    } else if (name == "dupulicateconfirm_yes") {
        closeDialog(m_changedDialog);
        setTouchEnabled(false);
        setBackButtonEnabled(false);
        setKeypadEnabled(false);
        setNextEnabled(false);
        m_leaving = true;
        const int kind = battleKind();
        changeScene(kind == 2 || kind == 4 ? kFriendsList : kind == 3 ? kFreeBattleMenu : kMyPage);
    } else if (name == "diffconfirm_yes") {
        closeDialog(m_changedDialog);
        playSE("se_00001");
        m_battleStarting = false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        leaveConfirmMode();
        setNextEnabled(true);
        m_keepPager = true;
        runTimeline("SceneIdle");
    } else if (name == "diffconfirm_no") {
        closeDialog(m_changedDialog);
        setTouchEnabled(false);
        m_nextSceneName = kBattleStart;
        runTimeline("SceneSave");
        playSE("se_00001");
    } else if (name == "use_stamina_no") {
        closeDialog(m_staminaDialog);
        setNextEnabled(true);
        setKeypadEnabled(true);
        setTouchEnabled(true);
        leaveConfirmMode();
        playSE("se_00003");
    } else if (name == "use_stamina_yes") {
        closeDialog(m_staminaDialog);
        setTouchEnabled(false);
        setKeypadEnabled(false);
        setNextEnabled(false);
        m_battleStarting = true;
        m_nextSceneName = kBattleStart;
        if (setup) {
            setup->setSelectedSlot(m_nSlot);
        }
        runTimeline("SceneSave");
    } else {
        playSE("se_00001");
    }
}

// ---- Requests and replies ----

PvpSetupManager* CCBScenePvpBattleOfflinePlayerConfirm::acceptReply(KvHttpResponseData& reply)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (checkResponsePvpError(&reply) || !setup) {
        setTouchEnabled(false);
        return nullptr;
    }
    updateServerData(&reply);
    return setup;
}

void CCBScenePvpBattleOfflinePlayerConfirm::applyStartReply(PvpSetupManager* setup, const KvHttpResponseData& reply)
{
    setup->setStartBattleInfo(reply);
    if (PvpRewardManager* reward = PvpRewardManager::getInstance()) {
        reward->setRewardListFromResponse(reply, true);
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::enterLeagueBattle()
{
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->setBattleStyle(6);
        setup->battleKind = 6;
        setup->setIsAttackerSide(true);
        setup->setLevelSyncFlag(0);
    }
    setKeypadEnabled(false);
    setTouchEnabled(false);
    picojson::object body;
    httpRequest("pvp/battle/enterLeagueBattle", &body, this,
                callfuncND_selector(CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestEnterLeagueBattle));
}

void CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestEnterLeagueBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!acceptReply(reply)) {
        return;
    }
    if (PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance()) {
        league->setTicketCount(reply);
    }
    changeScene(kFriendsList);
}

void CCBScenePvpBattleOfflinePlayerConfirm::sendConfirm()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    picojson::object body;
    setup->createBattleDataForConfirmBattleRealTime(body, setup->getSelectedSlot(), setup->defenderUserInfo);
    setNextEnabled(false);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_battleStarting = true;
    httpRequest("pvp/battle/confirmBattle", &body, this,
                callfuncND_selector(CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestCompletedConfirmBattle));
}

void CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestCompletedConfirmBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    closePvpConnectionDialog();
    PvpSetupManager* setup = acceptReply(reply);
    if (!setup) {
        return;
    }
    setup->setConfirmBattleInfo(reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    m_ownLeader = readSide(root, "atk_leader", "atk_user_info", setup->attackerUserInfo);
    m_rivalLeader = readSide(root, "def_leader", "def_user_info", setup->defenderUserInfo);
    closeConnectionDialogWithBtn();
    openPartyConfirmDialog();
}

void CCBScenePvpBattleOfflinePlayerConfirm::sendStart()
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        return;
    }
    picojson::object body;
    setup->createBattleDataForStartBattle(body, setup->getSelectedSlot());
    switch (setup->getBattleStyle()) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
        httpRequest("pvp/battle/startBattle", &body, this,
                    callfuncND_selector(CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestCompletedManualBattle));
        break;
    case 9:
        if (PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance()) {
            endless->createStartEndlessEventReq(body, true);
        }
        httpRequest("pvp/battle/startBattleEndless", &body, this,
                    callfuncND_selector(CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestCompletedEndlessBattle));
        break;
    default:
        break;
    }
}

void CCBScenePvpBattleOfflinePlayerConfirm::writeResumeFile()
{
    PvpRetryManager::createInstance()->writeStartBattleDataPvp(
        PvpSetupManager::getInstance(), PvpEndlessBattleInfoManager::getInstance(),
        PvpRankLeagueInfoManager::getInstance(), PvpRewardManager::getInstance());
}

void CCBScenePvpBattleOfflinePlayerConfirm::openIntro(const char* timeline)
{
    CriManager::sharedCriManager()->stopADXBGM(0.2f);
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), timeline,
                                                        CCInteger::create(kBattleStartParameter));
}

void CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestCompletedManualBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    PvpSetupManager* setup = acceptReply(reply);
    if (!setup) {
        return;
    }
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    if (const picojson::value* changed = JsonRead::get(root, "changed_leader");
        changed && changed->is<picojson::object>()) {
        const picojson::object& leader = changed->get<picojson::object>();
        // The level under either of the two names the server has used for it.
        const int level = JsonRead::has(leader, "def_leader_level") ? JsonRead::num(leader, "def_leader_level")
                                                                     : JsonRead::num(leader, "def_leader_lv");
        setup->updateRivalInfo(JsonRead::num(leader, "def_leader_sid"), level);
        openChangedDialog(kLeaderChanged);
        return;
    }
    if (JsonRead::num(root, "changed_party") == 1) {
        openChangedDialog(kDuplicate);
        return;
    }
    applyStartReply(setup, reply);
    writeResumeFile();
    openIntro(setup->battleKind == 7 ? "SceneIn_promote" : "SceneIn");
}

void CCBScenePvpBattleOfflinePlayerConfirm::onHttpRequestCompletedEndlessBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    PvpSetupManager* setup = acceptReply(reply);
    if (!setup) {
        return;
    }
    applyStartReply(setup, reply);
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (endless) {
        endless->loadTemporaryMonsterData(reply);
    }
    writeResumeFile();
    pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    if (save->getPlayerData(&player)) {
        player.coin = ServerNumbers::pay(player.coin, event ? event->useGold : 0);
        save->setPlayerData(&player);
        CCBScenePartsHeader::setFixingPlayerData(player);
    }
    if (endless) {
        endless->runCounter = 0;
    }
    openIntro("SceneIn");
}
