#include "ccb/scene/pvp/CCBScenePvpFreeSetting.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/CCBDialogConditionObj.h"
#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemOptionToggleGroupObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/LocalizedText.h"
#include "engine/base/CCValue.h"


using namespace engine;

namespace {

constexpr int kPvpFreeSettingCaptionIcon = 73;
constexpr float kToggleIndent = 15.f;
constexpr float kToggleX = -80.f;
const char* const kGroup = "group_1";
const char* const kToggleIds[3] = {"toggle1", "toggle2", "toggle3"};
const char* const kToggleTitles[3] = {"CCBSCENEPVPFREESETTING_312_0", "CCBSCENEPVPFREESETTING_317_0",
                                      "CCBSCENEPVPFREESETTING_322_0"};

} // namespace

CCBScenePvpFreeSetting::~CCBScenePvpFreeSetting() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePvpFreeSetting::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBScenePvpFreeSetting::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpFreeSetting::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpFreeSetting::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePvpFreeSetting::onEnter()
{
    CCBSceneLayer::onEnter();
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpFreeSetting::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
        _ccbFooter->setMarqueeText(pvp && pvp->battleKind == 3 ? "MS_F_PVP_FREE_BATTLE_ID_SELECT"
                                                               : "MS_F_PVP_FREE_BATTLE_RIVAL_SELECT");
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpFreeSetting::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionIcon(kPvpFreeSettingCaptionIcon);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_139_0_135").c_str());
        _ccbCaption->setGuideVisible(false);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
    }
    openDialogOption();
}

void CCBScenePvpFreeSetting::onExit()
{
    if (m_dialog) {
        m_dialog->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpFreeSetting::openDialogOption()
{
    if (m_dialog) {
        m_dialog->removeFromParentAndCleanup(true);
        m_dialog = nullptr;
    }
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->setTimerCounter(30);
        pvp->setLevelSyncVal(10);
        pvp->setLevelSyncFlag(0);
    }
    m_dialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_dialog->setDelegate(this);
    m_dialog->addItemTitleString(text("CCBSCENEPVPFREESETTING_301_0"), ccc3(255, 255, 0), "title");
    m_dialog->addItemOptionToggleGroupSetings_2_NoLine(text("CCBSCENEPVPFREESETTING_305_0"), kGroup, 25.f)
        ->setInsetSpade(15.f, 0.f, 25.f, 0.f);
    for (int i = 0; i < 3; ++i) {
        m_toggles[i] =
            m_dialog->addItemToggleBoxSetingsPading(text(kToggleTitles[i]), kToggleIds[i], kToggleIndent, kGroup, i == 0);
        m_toggles[i]->setDelegate(this);
    }
    m_levelPicker = m_dialog->addItemCondition("info_3");
    m_levelPicker->setMyType(kDialogConditionLevel);
    m_levelLabel = m_levelPicker->getConditionObj();
    if (m_levelLabel) {
        const CCSize toggle = m_toggles[2]->getItemContentSize();
        m_levelLabel->setPosition(CCPoint(50.f + toggle.width / 2, m_levelLabel->getPositionY() + toggle.height / 2 - 17.f));
    }
    m_levelPicker->disbaleAllArrow();
    m_levelPicker->setselectLv(false);
    const DialogCustomBtnSeting ok[] = {
        {text("CCBSCENEPVPFREESETTING_362_0"), "level_ok", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_dialog->addItemButtonGroupSetings(ok, 1, "button")->setInsetSpade(45.f, 0.f, 0.f, 0.f);
    addChild(m_dialog);
    m_dialog->setPosition(CCPoint(160.f, 190.f));
    m_dialog->open();
    for (DialogItemToggleBox* toggle : m_toggles) {
        toggle->setPositionX(kToggleX);
    }
    const CCSize frame = m_dialog->getFrameSize();
    m_dialog->setFrameSize(CCSize(frame.width, frame.height - 25.f));
    if (DialogFrameObj* frameNode = m_dialog->getFrameNode()) {
        frameNode->setPositionY(frameNode->getPositionY() + 10.f);
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
}

void CCBScenePvpFreeSetting::pressedDialogToggleBox(CCObject* box)
{
    m_levelPicker->setselectLv(false);
    for (DialogItemToggleBox* toggle : m_toggles) {
        toggle->setCheck(false);
    }
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    for (int i = 0; i < 3; ++i) {
        if (reinterpret_cast<CCObject*>(m_toggles[i]->getBox()) != box) {
            continue;
        }
        if (i == 2) {
            m_levelPicker->setLevelArrow();
        } else {
            m_levelPicker->disbaleAllArrow();
        }
        m_toggles[i]->setCheck(true);
        if (pvp) {
            pvp->setLevelSyncFlag(i);
        }
    }
}

void CCBScenePvpFreeSetting::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "level_ok") {
        setKeypadEnabled(false);
        if (m_dialog) {
            m_dialog->close();
        }
        setSeneOut(kConfirm);
        playSE("se_00001");
    }
}

void CCBScenePvpFreeSetting::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = sceneFile ? sceneFile : "";
    runSceneOut(m_nextScene, _ccbCaption);
    setTouchEnabled(false);
    setFooterEnabled(false);
}

void CCBScenePvpFreeSetting::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBScenePvpFreeSetting::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setEnabledFooterAll(enabled);
    }
}

void CCBScenePvpFreeSetting::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBScenePvpFreeSetting::pressedBack(CCObject*, CCControlEvent)
{
    runTimeline("SceneOut");
    if (m_dialog && m_dialog->isOpen()) {
        m_dialog->close();
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    playSE("se_00003");
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    m_nextScene = pvp && pvp->battleKind == 3 ? kSearch : kRivalList;
}

void CCBScenePvpFreeSetting::keyBackClicked() { pressedBack(nullptr, 0); }

void CCBScenePvpFreeSetting::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        setTouchEnabled(false);
        setFooterEnabled(false);
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        if (m_nextScene == kConfirm) {
            manager->openScene(m_nextScene.c_str(), nullptr, CCInteger::create(kConfirmParameter));
        } else {
            manager->openScene(m_nextScene.c_str(), nullptr, nullptr);
        }
    }
}
