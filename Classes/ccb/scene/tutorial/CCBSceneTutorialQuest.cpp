#include "ccb/scene/tutorial/CCBSceneTutorialQuest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBPartyObject.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestMenuArrow.h"
#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/obj/CCBQuestWorld.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/scene/tutorial/TutorialBars.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "ccb/sceneparts/CCBScenePartsTutorialQuestMenuDial.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/KvSettings.h"
#include "common/LocalizedText.h"
#include "common/QuorvathCommon.h"
#include "common/TexturePhaseOuter.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterAreaData.h"
#include "data/MasterCoinCostData.h"
#include "data/MasterQuestData.h"
#include "data/SaveAreaData.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/pdkt.h"

using namespace engine;

const char* const CCBSceneTutorialQuest::kFile = "CCBSceneTutorialQuest.ccbi";
const char* const CCBSceneTutorialQuest::kHelperScene = "CCBSceneTutorialQuestFriendsHelp.ccbi";

namespace {

const char* const kLogTag = "tutorial";
const ccColor3B kTitleGold = {255, 240, 0};
constexpr int kArea = CCBScenePartsTutorialQuestMenuDial::kArea;
constexpr float kOverview = 0.7f;
constexpr float kCloseUp = 1.f;
constexpr float kLeaveFadeSeconds = 0.2f;
constexpr int kHealCostRecord = 1;
constexpr int kNoNeedStaminaMax = 5;

picojson::value number(double v) { return picojson::value(v); }

SavePlayerData player()
{
    SavePlayerData p;
    save()->getPlayerData(&p);
    return p;
}

// The window of a world location, narrowed or widened for the five that sit near an edge.
CCSize windowFor(const std::string& locationId)
{
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (locationId == "LO100001") {
        win.width -= 80.f;
        win.height -= 120.f;
    } else if (locationId == "LO100007") {
        win.height += 50.f;
    } else if (locationId == "LO100018") {
        win.height -= 60.f;
    } else if (locationId == "LO100026") {
        win.width += 50.f;
    } else if (locationId == "LO100029") {
        win.height -= 100.f;
    }
    return win;
}

} // namespace

CCBSceneTutorialQuest::~CCBSceneTutorialQuest()
{
    if (m_dialog && m_dialog->getDelegate() == this) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
    if (m_party) {
        m_party->deleteInstance();
    }
    CC_SAFE_RELEASE(m_party);
    CC_SAFE_RELEASE(m_worldMap);
    CC_SAFE_RELEASE(m_areaMap);
    delete m_phaseOuter;
    CC_SAFE_RELEASE(_ccbHeaderTutorial);
    CC_SAFE_RELEASE(_ccbFooterTutorial);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneTutorialQuest::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbDialMenu", _ccbDialMenu),
        boundMember("_ccbDialCursor", _ccbDialCursor),
        boundMember("_ccbMapCursor", _ccbMapCursor),
        boundMember("_ccbCursorNode", _ccbCursorNode),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbDialBtnSprite", _ccbDialBtnSprite),
        boundMember("_ccbForcusButton", _ccbForcusButton),
        boundMember("_ccbDialButtonOn", _ccbDialButtonOn),
        boundMember("_ccbDialButtonOff", _ccbDialButtonOff),
        boundMember("_ccbDialArrowUp", _ccbDialArrowUp),
        boundMember("_ccbDialArrowDown", _ccbDialArrowDown),
    };
}

bool CCBSceneTutorialQuest::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    if (tutorialbars::bind(this, pTarget, pMemberVariableName, pNode, _ccbHeaderTutorial, _ccbFooterTutorial)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneTutorialQuest::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                         const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDialMenu:", CCBSceneTutorialQuest::pressedDialMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDialButton:", CCBSceneTutorialQuest::pressedDialButton);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Small switches ----

void CCBSceneTutorialQuest::setFooterEnabled(bool enabled)
{
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMenuItemEnabled(enabled);
    }
}

void CCBSceneTutorialQuest::setDialTouch(bool enabled)
{
    m_dialTouchEnabled = enabled;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

void CCBSceneTutorialQuest::arrowsFor(int rows, int focus, bool* up, bool* down)
{
    CCBSceneQuest::dialArrowsFor(rows, focus, up, down);
}

void CCBSceneTutorialQuest::updateArrows()
{
    CCBSceneQuest::showDialArrows(_ccbDialArrowUp, _ccbDialArrowDown, m_dial ? m_dial->getRowCount() : 0,
                                  m_dial ? m_dial->getFocusIndex() : 0);
}

void CCBSceneTutorialQuest::switchDial(bool on)
{
    CCBSceneQuest::switchDialControls(on, _ccbScrollView, _ccbDialButtonOn, _ccbDialButtonOff, _ccbDialBtnSprite,
                                      _ccbForcusButton);
    if (on) {
        updateArrows();
    } else {
        CCBSceneQuest::setDialArrowsVisible(_ccbDialArrowUp, _ccbDialArrowDown, false);
    }
}

// ---- Entry ----

void CCBSceneTutorialQuest::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    CCBScenePartsQuestMenuDial::setUpScrollView(_ccbScrollView, this);
    if (_ccbCursorNode) {
        m_cursorHome = _ccbCursorNode->getPosition();
    }
    if (!m_party) {
        m_party = new CCBPartyObject();
        m_party->createInstance(player().teamSlot);
    }
    createMaps(false);
    if (_ccbFooterTutorial) {
        _ccbFooterTutorial->setMarqueeText("MS_F_TUTORIAL_QUEST_AREA");
        _ccbFooterTutorial->setAnimation(CCBScenePartsTutorialFooter::kQuest);
        _ccbFooterTutorial->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setCaptionIcon(46);
    }
    m_state = 0;
    CCBSceneQuest::setDialArrowsVisible(_ccbDialArrowUp, _ccbDialArrowDown, false);
    scheduleUpdate();
}

void CCBSceneTutorialQuest::onExit()
{
    setAnimationManager(nullptr, nullptr);
    closeDialog();
    unscheduleAllSelectors();
    if (m_phaseOuter) {
        m_phaseOuter->phaseBack();
        delete m_phaseOuter;
        m_phaseOuter = nullptr;
    }
    CCBSceneLayer::onExit();
}

void CCBSceneTutorialQuest::createMaps(bool area)
{
    char path[64];
    if (area) {
        std::snprintf(path, sizeof path, "interface/worldmap/CCBMapArea%03d.ccbi", m_areaId);
        CCBSceneQuest::replaceMap(m_areaMap, path, _ccbWorldViewNode, 1);
    } else {
        std::snprintf(path, sizeof path, "interface/worldmap/CCBMapWorld%02d.ccbi", 1);
        CCBSceneQuest::replaceMap(m_worldMap, path, _ccbWorldViewNode, 2);
    }
    if (area && m_areaMap && getTutorialStep() == 40) {
        m_areaMap->runActionSceneIdle(CCBScenePartsTutorialQuestMenuDial::kSecondQuest);
    }
}

// ---- Map movement ----

void CCBSceneTutorialQuest::moveViewLocation(const std::string& locationId, float duration, float scale)
{
    QuestMapNode* map = m_dialMode == 0 ? static_cast<QuestMapNode*>(m_worldMap) : static_cast<QuestMapNode*>(m_areaMap);
    CCBQuestPointDataObj* point = map ? map->findLocationPoint(locationId) : nullptr;
    if (!point) {
        return;
    }
    const CCPoint p = point->getPosition();
    CCPoint target;
    if (scale == kOverview) {
        const CCSize win = windowFor(locationId);
        target = CCPoint(win.width / 2 - scale * p.x, win.height / 2 - scale * p.y);
        if (_ccbCursorNode) {
            _ccbCursorNode->setPosition(CCPoint(target.x + scale * p.x, target.y + scale * p.y + 21.f));
        }
    } else {
        target = CCPoint(m_cursorHome.x - scale * p.x, m_cursorHome.y - scale * p.y);
        if (_ccbCursorNode) {
            _ccbCursorNode->setPosition(CCPoint(m_cursorHome.x, m_cursorHome.y + 30.f * scale));
        }
    }
    map->stopAllActions();
    if (duration <= 0.f) {
        map->setScale(scale);
        map->setPosition(target);
    } else {
        map->runAction(CCEaseOut::create(
            CCSpawn::create(CCScaleTo::create(duration, scale), CCMoveTo::create(duration, target), nullptr), 1.f));
    }
    m_selectDelay = scale == kCloseUp ? 2.f : -1.f;
}

// ---- States ----

void CCBSceneTutorialQuest::buildDial(int mode)
{
    m_dialMode = mode;
    m_dial = _ccbScrollView ? dynamic_cast<CCBScenePartsTutorialQuestMenuDial*>(_ccbScrollView->getContainer())
                            : nullptr;
    if (!m_dial) {
        return;
    }
    m_dial->reloadContainer();
    if (mode == 0) {
        m_dial->initTutorialAreaMenu();
    } else {
        m_dial->initTutorialQuestMenu(getTutorialStep());
    }
    m_dial->reloadContentSize();
    m_dial->runAnimationMenuIn();
    m_dial->setFocusButtonEnable();
    m_focusIndex = -1;
    updateArrows();
    Log::writef(LogLevel::Info, kLogTag, "tutorial %s dial: %d row(s)", mode == 0 ? "area" : "quest",
                m_dial->getRowCount());
}

void CCBSceneTutorialQuest::update(float dt)
{
    switch (m_state) {
    case 0:
        showAreaDial();
        m_state = 1;
        break;
    case 1:
        if (!m_dial || !m_dial->isAnimation(0)) {
            m_state = 2;
        }
        break;
    case 2:
        if (_ccbMapCursor) {
            _ccbMapCursor->setVisible(true);
        }
        if (m_worldMap) {
            m_worldMap->runActionSelectArea(1);
        }
        m_state = kStateAreaIdle;
        break;
    case kStateAreaIdle:
    case kStateQuestIdle:
        followDial(dt);
        break;
    case kStateOpenArea:
        openArea();
        m_state = 5;
        break;
    case 5:
        if ((!m_dial || !m_dial->isAnimation(m_savedIndex)) && m_focusDone) {
            m_state = 7;
        }
        break;
    case 7:
        showQuestDial();
        m_state = 8;
        break;
    case 8:
        if (!m_dial || !m_dial->isAnimation(m_dial->getFocusIndex())) {
            m_state = 9;
        }
        break;
    case 9:
        questDialReady();
        m_state = kStateQuestIdle;
        break;
    case kStateLeave:
        CCBSceneQuest::runDialLeaveStep(this, _ccbCaption, m_dial, m_leaving);
        m_state = kStateIdle;
        break;
    default:
        break;
    }
    if (m_dial) {
        m_dial->update(dt);
        if (!m_cursorStopping) {
            CCBSceneQuest::followDialCursor(_ccbDialCursor, m_dial, _ccbScrollView, m_lastDialY);
        }
    }
}

void CCBSceneTutorialQuest::showAreaDial()
{
    buildDial(0);
    CCBScenePartsQuestMenu* row = m_dial ? m_dial->getFocusMenuIndex(0) : nullptr;
    if (row) {
        m_focusLocation = row->m_locationId;
    }
    if (_ccbScrollView) {
        _ccbScrollView->setContentOffset(CCPoint(0.f, m_savedOffset), false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_18_0").c_str());
        _ccbCaption->sceneIn();
    }
    if (m_party && m_worldMap && !m_party->getParent()) {
        m_worldMap->addChild(m_party, 10);
    }
    if (m_party && m_worldMap) {
        if (CCBQuestPointDataObj* point = m_worldMap->findLocationPoint(m_focusLocation)) {
            m_party->jump(point->getPosition());
        }
    }
    moveViewLocation(m_focusLocation, 0.f, kOverview);
    switchDial(true);
}

void CCBSceneTutorialQuest::openArea()
{
    if (m_dial) {
        m_savedIndex = m_dial->getFocusIndex();
        m_dial->runAnimationMenuOut();
    }
    if (_ccbScrollView) {
        m_savedOffset = _ccbScrollView->getContentOffset().y;
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneQuestSelect");
    m_dialMode = 1;
    createMaps(true);
    if (m_areaMap) {
        const CCPoint centre = m_areaMap->getCenterPoint();
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        m_areaMap->setScale(kOverview);
        m_areaMap->setPosition(CCPoint((win.width - 80.f) / 2 - kOverview * centre.x,
                                       (win.height - 120.f) / 2 - kOverview * centre.y));
    }
    SaveAreaData area;
    if (save()->getAreaData(m_areaId, &area) && area.state == 9) {
        area.state = 1;
        save()->setAreaData(m_areaId, &area);
    }
    m_focusDone = !m_worldMap;
    if (m_worldMap) {
        m_worldMap->stopAllActions();
        m_worldMap->runAction(CCSequence::create(
            CCSpawn::create(CCFadeOut::create(0.5f), CCScaleTo::create(0.5f, 2.f), nullptr),
            CCCallFuncN::create(this, callfuncN_selector(CCBSceneTutorialQuest::fadeDone)), nullptr));
    }
    if (_ccbMapCursor) {
        _ccbMapCursor->setVisible(false);
    }
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

void CCBSceneTutorialQuest::showQuestDial()
{
    if (!m_phaseOuter) {
        m_phaseOuter = new TexturePhaseOuter(CCTextureCache::sharedTextureCache());
        m_phaseOuter->setPhaseList(const_cast<const char**>(CCBSceneQuest::kWorldTextures),
                                   CCBSceneQuest::kWorldTextureCount);
        m_phaseOuter->phaseOut(this);
    }
    if (m_worldMap) {
        m_worldMap->setVisible(false);
    }
    buildDial(1);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(m_areaName.c_str());
        _ccbCaption->sceneIn();
    }
    if (m_dial && _ccbScrollView) {
        m_dial->fitScrollView(_ccbScrollView, m_dial->getFocusMenuIndex(m_dial->getRowCount() - 1), false);
    }
}

void CCBSceneTutorialQuest::questDialReady()
{
    if (_ccbMapCursor) {
        _ccbMapCursor->setVisible(true);
    }
    if (m_party && m_areaMap) {
        m_party->removeFromParentAndCleanup(false);
        m_areaMap->addChild(m_party, 10);
    }
    setTouchEnabled(true);
    setDialTouch(true);
}

void CCBSceneTutorialQuest::followDial(float dt)
{
    if (!m_dial) {
        return;
    }
    const int focus = m_dial->getFocusIndex();
    if (focus != m_focusIndex) {
        m_focusIndex = focus;
        if (CCBScenePartsQuestMenu* row = m_dial->getFocusMenuIndex(focus)) {
            m_focusLocation = row->m_locationId;
            moveViewLocation(m_focusLocation, 0.4f, kOverview);
        }
        updateArrows();
        playSE("se_00105");
    }
    if (m_selectDelay > 0.f) {
        m_selectDelay -= dt;
        if (m_selectDelay <= 0.f) {
            moveViewLocation(m_zoomLocation, 0.4f, kOverview);
        }
    }
}

// ---- The dial ----

void CCBSceneTutorialQuest::scrollViewDidTouchMode(CCScrollView*)
{
    if (m_state == kStateAreaIdle || m_state == kStateQuestIdle) {
        CCBSceneQuest::startCursorSpin(m_dial, m_cursorSpinning, m_lastDialY);
    }
}

void CCBSceneTutorialQuest::scrollViewDidStopScroll(CCScrollView* view)
{
    if (m_dial) {
        m_dial->fitScrollView(view);
    }
    CCBScenePartsQuestMenu* row = m_dial ? m_dial->getFocusMenuIndex(m_dial->getFocusIndex()) : nullptr;
    if ((m_state == kStateAreaIdle || m_state == kStateQuestIdle) && row && row->m_locationId != m_zoomLocation) {
        m_zoomLocation = row->m_locationId;
        moveViewLocation(m_zoomLocation, 0.4f, kCloseUp);
    }
    CCBSceneQuest::stopCursorSpin(_ccbDialCursor, m_cursorSpinning, m_cursorStopping, this,
                                  callfuncN_selector(CCBSceneTutorialQuest::cursorStopDone));
}

void CCBSceneTutorialQuest::cursorStopDone(CCNode*) { m_cursorStopping = false; }

void CCBSceneTutorialQuest::fadeDone(CCNode*) { m_focusDone = true; }

void CCBSceneTutorialQuest::pressedDialButton(CCObject* sender, CCControlEvent)
{
    if (m_state != kStateAreaIdle && m_state != kStateQuestIdle) {
        return;
    }
    auto* node = dynamic_cast<CCNode*>(sender);
    const int tag = node ? node->getTag() : -1;
    if (tag == 0 || tag == 1) {
        switchDial(tag == 0);
        CCBSceneQuest::turnDialRows(this, m_dial, tag == 0);
    }
    playSE("se_00001");
}

void CCBSceneTutorialQuest::pressedDialMenu(CCObject*, CCControlEvent)
{
    if (!m_dialTouchEnabled) {
        return;
    }
    CCBScenePartsQuestMenu* row = m_dial ? m_dial->getFocusMenuIndex(m_dial->getFocusIndex()) : nullptr;
    if (m_state == kStateAreaIdle && row) {
        MasterAreaData area;
        m_areaName = master()->getAreaData(row->m_id, &area) ? area.name : "";
        m_areaId = row->m_id;
        m_state = kStateOpenArea;
        setTouchEnabled(false);
        setDialTouch(false);
    } else if (m_state == kStateQuestIdle && row) {
        const int step = getTutorialStep();
        if (!(step == 40 && row->m_id == CCBScenePartsTutorialQuestMenuDial::kFirstQuest)) {
            Log::writef(LogLevel::Info, kLogTag, "tutorial quest %d chosen", row->m_id);
            SaveQuestInfoData info;
            save()->initQuestInfoData(&info);
            info.area = kArea;
            info.quest = row->m_id;
            info.selectFriend = 0;
            save()->setQuestInfoData(&info);
            chooseQuest();
        }
    }
    playSE("se_00001");
}

void CCBSceneTutorialQuest::chooseQuest()
{
    SaveQuestInfoData info;
    save()->initQuestInfoData(&info);
    save()->getQuestInfoData(&info);
    MasterQuestData quest;
    master()->getQuestData(info.quest, &quest);
    const SavePlayerData p = player();
    if (p.staminaMax < quest.stamina_cost) {
        openMessage("DIALOGITEMTEXT_29_0", "DIALOGITEMTEXT_63_0", "StaminaUpperShortage_Ok");
    } else if (save()->getStamina() < quest.stamina_cost) {  // the live stamina
        openHealConfirm();
    } else {
        setTouchEnabled(false);
        setDialTouch(false);
        leaveFor(kHelperScene);
    }
}

// ---- Stamina dialogs and the heal ----

void CCBSceneTutorialQuest::closeDialog()
{
    dropDialog(m_dialog);
}

void CCBSceneTutorialQuest::openMessage(const char* title, const char* body, const char* buttonName)
{
    DialogObj* dialog = newBaseDialog(m_dialog);
    if (title) {
        dialog->addItemTitleString(text(title), kTitleGold, "title");
    }
    dialog->addItemString(text(body), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
    setFooterEnabled(false);
    setDialTouch(false);
}

void CCBSceneTutorialQuest::openHealConfirm()
{
    DialogObj* dialog = newBaseDialog(m_dialog);
    dialog->addItemTitleString(text("DIALOGITEMTEXT_28_0"), kTitleGold, "title");
    MasterCoinCostData cost;
    master()->getCoinCostData(kHealCostRecord, &cost);
    dialog->addItemString(
        KvMacro::formatCounted(text("DIALOGITEMTEXT_52_0"), {QuorvathCommon::calcViewCoins(cost.cost)}), ccWHITE,
        "info_1");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_128_0"), "buttonStaminaHealCancel", kBlueButton},
        {text("DIALOGITEMTEXT_141_0"), "buttonStaminaHealConfirm", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    setFooterEnabled(false);
    setDialTouch(false);
}

void CCBSceneTutorialQuest::requestStaminaHeal()
{
    setFooterEnabled(false);
    picojson::object body;
    body["player"] = picojson::value(picojson::object());
    body["item_id"] = number(KvSettings::getNumber(KvSetting::PublisherItemId));
    body["item_quantity"] = number(1);
    body["access_token"] = picojson::value(pdkt::getLoginToken());
    body["platform"] = number(pdkt::getPlatform());
    body["client_type"] = number(2);
    body["app_id"] = number(KvSettings::getNumber(KvSetting::PublisherAppId));
    body["uid"] = picojson::value(KvCommon::getUserId());
    httpRequest("update/stamina_heal", &body, this,
                callfuncND_selector(CCBSceneTutorialQuest::onStaminaHealCompleted));
}

void CCBSceneTutorialQuest::onStaminaHealCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    SavePlayerData p = player();
    p.stone -= 1;
    save()->setPlayerData(&p);
    save()->setStamina(p.staminaMax);
    openMessage(nullptr, "DIALOGITEMTEXT_72_0", "buttonStaminaHealSuccess");
    playSE("se_00001");
}

void CCBSceneTutorialQuest::pressedDialogButtonName(const std::string& name)
{
    if (name == "buttonStaminaHealConfirm") {
        playSE("se_00001");
        closeDialog();
        const SavePlayerData p = player();
        if (p.staminaMax <= kNoNeedStaminaMax) {
            openMessage(nullptr, "DIALOGITEMTEXT_74_0", "buttonStaminaHealNoneed");
        } else if (p.stone == 0) {
            openMessage(nullptr, "DIALOGITEMTEXT_54_0", "buttonStaminaHealGoGemShop");
        } else {
            requestStaminaHeal();
        }
    } else if (name == "buttonStaminaHealCancel" || name == "buttonStaminaHealNoneed" ||
               name == "buttonStaminaHealSuccess" || name == "StaminaUpperShortage_Ok") {
        playSE("se_00001");
        closeDialog();
        setFooterEnabled(true);
        setDialTouch(true);
    } else if (name == "buttonStaminaHealGoGemShop") {
        playSE("se_00001");
        closeDialog();
        leaveFor("CCBSceneShopGem.ccbi");
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        leaveFor("CCBSceneMyPage.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

// ---- Leaving ----

void CCBSceneTutorialQuest::leaveFor(const char* file)
{
    m_nextSceneName = file;
    m_state = kStateLeave;
}

void CCBSceneTutorialQuest::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (name && std::strcmp(name, "SceneOut") == 0) {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        if (CCScene* next = manager->createScene(manager->getSceneFilePath(m_nextSceneName.c_str()), nullptr, nullptr)) {
            CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kLeaveFadeSeconds, next));
        }
    }
}
