#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingMenu.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemOptionToggleGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/PvpSceneOut.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/KvHttpClient.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "platform/android/Achievement.h"

using namespace engine;

const char* const CCBScenePvpRealTimeMatchingMenu::kBattleMenuFile = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const CCBScenePvpRealTimeMatchingMenu::kOfflineConfirmFile =
    "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";

#define MENU_KEY(n) "CCBSCENEPVPREALTIMEMATCHINGMENU_" n "_135"

namespace {

const char* const kDesignedButton = "interface/dialog/CCBDialogBtnDesignedObj.ccbi";
const char* const kToggleIds[3] = {"toggle1", "toggle2", "toggle3"};
const char* const kToggleTitles[3] = {MENU_KEY("448_0"), MENU_KEY("453_0"), MENU_KEY("458_0")};
const float kToggleX[3] = {-80.f, -70.f, -80.f};
constexpr int kPvpRealTimeMatchingMenuCaptionIcon = 96;
constexpr int kStyleRandom = 3;
constexpr int kStyleCondition = 4;
constexpr int kKindRandom = 10;
constexpr int kKindCondition = 11;

PvpSetupManager* session() { return PvpSetupManager::getInstance(); }

} // namespace

CCBScenePvpRealTimeMatchingMenu::~CCBScenePvpRealTimeMatchingMenu()
{
    CC_SAFE_RELEASE(m_selectDialog);
    CC_SAFE_RELEASE(m_conditionDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpRealTimeMatchingMenu::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
    };
}

bool CCBScenePvpRealTimeMatchingMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpRealTimeMatchingMenu::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpRealTimeMatchingMenu::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE");
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_144_0_135").c_str());
        _ccbCaption->setCaptionIcon(kPvpRealTimeMatchingMenuCaptionIcon);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpRealTimeMatchingMenu::pressedBack), nullptr,
                                     nullptr);
        _ccbCaption->setBackButtonEnabled(false);
    }
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
}

void CCBScenePvpRealTimeMatchingMenu::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpRealTimeMatchingMenu::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
    } else if (timeline == "SceneIdle") {
        openMatchingDialog_(kSelect);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        pvpscene::openNextScene(m_nextScene);
    }
}

void CCBScenePvpRealTimeMatchingMenu::setSceneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    pvpscene::playSceneOut(*this, _ccbCaption, m_nextScene);
}

void CCBScenePvpRealTimeMatchingMenu::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

void CCBScenePvpRealTimeMatchingMenu::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpRealTimeMatchingMenu::closeDialog_(DialogObj* dialog)
{
    if (dialog && dialog->isOpen()) {
        dialog->close();
    }
}

void CCBScenePvpRealTimeMatchingMenu::pressedBack(CCObject*)
{
    playSE("se_00003");
    if (m_conditionDialog && m_conditionDialog->isOpen()) {
        m_conditionDialog->close();
        setDefaultOptions_();
        openMatchingDialog_(kSelect);
        if (_ccbFooter) {
            _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE");
        }
        return;
    }
    closeDialog_(m_selectDialog);
    setSceneOut(kBattleMenuFile);
}

// ---- The dialogs ----

void CCBScenePvpRealTimeMatchingMenu::openMatchingDialog_(int type)
{
    if (type == kSelect) {
        openMatchingDialog_Select_();
    } else if (type == kCondition) {
        openMatchingDialog_Condition_();
    }
}

bool CCBScenePvpRealTimeMatchingMenu::initDialog_(DialogObj*& slot)
{
    setTouchEnabled(false);
    if (slot && slot->isOpen()) {
        return false;
    }
    newBaseDialog(slot);
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (height == 480.f || height == 568.f || height == 512.f) {
        slot->setPosition(CCPoint(160.f, height == 480.f ? 220.f : height == 568.f ? 264.f : 236.f));
    }
    return true;
}

CCBDialogBtnObj* CCBScenePvpRealTimeMatchingMenu::addDialogDesignedButton_(DialogObj* dialog, const std::string& title,
                                                                           const char* buttonName,
                                                                           const char* buttonFile, const char* icon)
{
    CCBDialogBtnObj* button = nullptr;
    const DialogCustomBtnSeting setting[] = {{title, buttonName, buttonFile}};
    dialog->addItemButtonGroupSetings(setting, 1, "button", &button);
    if (button && icon) {
        if (CCScale9Sprite* picture = CCScale9Sprite::create(icon)) {
            picture->setPosition(CCPoint(-85.f, 0.f));
            picture->setScale(0.75f);
            button->addChild(picture);
        }
    }
    return button;
}

void CCBScenePvpRealTimeMatchingMenu::openMatchingDialog_Select_()
{
    if (!initDialog_(m_selectDialog)) {
        return;
    }
    DialogObj* dialog = m_selectDialog;
    dialog->getParent()->reorderChild(dialog, 1);
    dialog->addItemTitleString(text(MENU_KEY("383_00")), "title");
    if (CCBDialogBtnObj* instant = addDialogDesignedButton_(dialog, text("DIALOGITEMTEXT_169_0_135"),
                                                            "pvp_instant_match", kDesignedButton,
                                                            "images/menu/icon_menu_71.png")) {
        instant->setStringColor(ccYELLOW);
    }
    dialog->addItemString(text(MENU_KEY("387_0")), "info_1");
    if (CCBDialogBtnObj* host = addDialogDesignedButton_(dialog, text("DIALOGITEMTEXT_170_0_135"),
                                                         "pvp_condition_match", kDesignedButton, nullptr)) {
        host->setPositionY(getPositionY() + 7.f);
    }
    if (CCBDialogBtnObj* join = addDialogDesignedButton_(dialog, text("DIALOGITEMTEXT_171_0_135"), "pvp_join_match",
                                                         kDesignedButton, nullptr)) {
        join->setPositionY(getPositionY() - 5.f);
    }
    dialog->setDelegate(this);
    dialog->open();
}

void CCBScenePvpRealTimeMatchingMenu::openMatchingDialog_Condition_()
{
    if (!initDialog_(m_conditionDialog)) {
        return;
    }
    DialogObj* dialog = m_conditionDialog;
    PvpSetupManager* setup = session();
    m_conditionText = dialog->addItemString(text(MENU_KEY("411_00")), "info_1");
    if (setup) {
        setup->setTimerCounter(30.f);
        setup->setLevelSyncVal(10.f);
    }
    m_timeItem = dialog->addItemCondition("info_1_1");
    m_timeItem->setMyType(kDialogConditionTimer);
    m_timeArrows = m_timeItem->getConditionObj();
    if (m_timeArrows) {
        m_timeArrows->setCcbTextVal(
            DataTextFormat::format(text(MENU_KEY("430_00")).c_str(), {int64_t{30}, text(MENU_KEY("430_02"))}).c_str());
    }
    m_ruleGroup = dialog->addItemOptionToggleGroupSetings_2(text(MENU_KEY("441_00")), "group_1", 25.f);
    for (int i = 0; i < 3; ++i) {
        m_toggles[i] = dialog->addItemToggleBoxSetingsPading(text(kToggleTitles[i]), kToggleIds[i], 15.f, "group_1",
                                                             i == 0);
        m_toggles[i]->setDelegate(this);
    }
    if (setup) {
        setup->setLevelSyncFlag(0);
    }
    m_levelItem = dialog->addItemCondition("info_3");
    m_levelItem->setMyType(kDialogConditionLevel);
    m_levelArrows = m_levelItem->getConditionObj();
    if (m_levelArrows) {
        m_levelArrows->setCcbTextVal("Lv10");
        m_levelArrows->setArrowsActive(false, false);
    }
    m_levelItem->setselectLv(false);
    m_boxGroup = dialog->addItemOptionToggleGroupSetings_2(std::string(), "group_2", 20.f);
    const double hpRate = (setup ? setup->adjustHp : 100.0) / 100.0;
    m_hpTwiceBox =
        dialog->addItemCheckBoxSetings(DataTextFormat::format(text(MENU_KEY("503_0")).c_str(), {hpRate}), "hp_twice",
                                       "group_2", false);
    m_duplicateBox = dialog->addItemCheckBoxSetings(text(MENU_KEY("518_0")), "block_duplicate", "group_2", false);
    for (DialogItemCheckBox* box : {m_hpTwiceBox, m_duplicateBox}) {
        box->setDelegate(this);
    }
    if (setup) {
        setup->setBlockNonFriend(false);
    }
    const DialogCustomBtnSeting start[] = {{text(MENU_KEY("546_00")), "DIALOG_BUTTON_START_SEARCH_FRIEND", kStrongButton}};
    m_startGroup = dialog->addItemButtonGroupSetings(start, 1, "button");
    dialog->open();
    // The layout of the opened dialog.
    for (int i = 0; i < 3; ++i) {
        m_toggles[i]->setPositionX(kToggleX[i]);
    }
    m_hpTwiceBox->setPositionX(-80.f);
    m_duplicateBox->setPositionX(-80.f);
    for (CCNode* node : {static_cast<CCNode*>(m_conditionText), static_cast<CCNode*>(m_ruleGroup),
                         static_cast<CCNode*>(m_timeArrows), static_cast<CCNode*>(m_toggles[0])}) {
        moveDialogNodeBy(node, 0.f, -30.f);
    }
    moveDialogNodeBy(m_toggles[1], 110.f, 12.5f);
    for (CCNode* node : {static_cast<CCNode*>(m_toggles[2]), static_cast<CCNode*>(m_levelItem),
                         static_cast<CCNode*>(m_boxGroup)}) {
        moveDialogNodeBy(node, 0.f, 10.f);
    }
    m_hpTwiceBox->setVisible(false);
    moveDialogNodeBy(m_duplicateBox, 0.f, 39.5f);
    moveDialogNodeBy(m_startGroup, 0.f, 25.f);
    const CCSize frame = dialog->getFrameSize();
    dialog->setFrameSize(CCSize(frame.width, frame.height - 60.f));
}

void CCBScenePvpRealTimeMatchingMenu::pressedDialogToggleBox(CCObject* box)
{
    m_levelItem->setselectLv(false);
    if (m_levelArrows) {
        m_levelArrows->setArrowsActive(false, false);
    }
    for (DialogItemToggleBox* toggle : m_toggles) {
        toggle->setCheck(false);
    }
    PvpSetupManager* setup = session();
    for (int i = 0; i < 3; ++i) {
        if (reinterpret_cast<CCObject*>(m_toggles[i]->getBox()) != box) {
            continue;
        }
        m_toggles[i]->setCheck(true);
        if (i == 2) {
            m_levelItem->setLevelArrow();
        }
        if (setup) {
            setup->setLevelSyncFlag(i);
        }
    }
}

void CCBScenePvpRealTimeMatchingMenu::pressedDialogCheckBox(CCObject* box)
{
    PvpSetupManager* setup = session();
    if (!setup) {
        return;
    }
    if (m_hpTwiceBox && reinterpret_cast<CCObject*>(m_hpTwiceBox->getBox()) == box) {
        setup->setTwiceHPFlag(m_hpTwiceBox->getCheck());
    } else if (m_duplicateBox && reinterpret_cast<CCObject*>(m_duplicateBox->getBox()) == box) {
        setup->setBlockDupulicateMonster(m_duplicateBox->getCheck());
    }
}

void CCBScenePvpRealTimeMatchingMenu::setDefaultOptions_()
{
    if (PvpSetupManager* setup = session()) {
        setup->setLevelSyncFlag(0);
        setup->setTwiceHPFlag(false);
        setup->setBlockNonFriend(false);
        setup->setBlockDupulicateMonster(false);
    }
}

void CCBScenePvpRealTimeMatchingMenu::connectionComplete_()
{
    if (m_cancelled) {
        return;
    }
    closeConnectionDialogWithBtn();
    setSceneOut("pvp/CCBScenePvpFriendsList.ccbi");
}

void CCBScenePvpRealTimeMatchingMenu::openConfirmation_()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(kOfflineConfirmFile, nullptr,
                                                        CCInteger::create(kConfirmParameter));
}

void CCBScenePvpRealTimeMatchingMenu::pressedDialogButtonName(const std::string& name)
{
    playSE("se_00001");
    PvpSetupManager* setup = session();
    if (name == "http_pvp_errdig_ok" || name == "http_errdig_ok") {
        closeConnectionErrorDialog();
    } else if (name == "http_conn_wait_cancel") {
        playSE("se_00001");
        m_cancelled = true;
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
        closeConnectionDialogWithBtn();
        openMatchingDialog_(kSelect);
    } else if (!setup) {
        return;
    } else if (name == "pvp_instant_match") {
        closeDialog_(m_selectDialog);
        setDefaultOptions_();
        setup->setBattleStyle(kStyleRandom);
        setup->battleKind = kKindRandom;
        setup->setBlockDupulicateMonster(true);
        setup->setTwiceHPFlag(false);
        openConfirmation_();
    } else if (name == "pvp_condition_match") {
        closeDialog_(m_selectDialog);
        setup->setBattleStyle(kStyleCondition);
        setup->battleKind = kKindCondition;
        setup->setIsAttackerSide(false);
        setup->initRules();
        openMatchingDialog_(kCondition);
        if (_ccbFooter) {
            _ccbFooter->setMarqueeText("MS_F_PVP_REALTIME_MATCHING_RULESETTING");
        }
    } else if (name == "pvp_join_match") {
        setDefaultOptions_();
        setup->setBattleStyle(kStyleCondition);
        setup->battleKind = kKindCondition;
        setup->setIsAttackerSide(true);
        setup->initRules();
        openConfirmation_();
    } else if (name == "DIALOG_BUTTON_START_SEARCH_FRIEND") {
        openConfirmation_();
    }
}
