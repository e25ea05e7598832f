#include "ccb/scene/stepup/CCBSceneStepUpConfirm.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/StepUpWidgets.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

using stepup_widgets::printed;
using stepup_widgets::setText;
using stepup_widgets::show;
using stepup_widgets::enable;

const char* const kBaseSelectScene = "CCBSceneStepUpBaseSelect.ccbi";
const char* const kMatSelectScene = "CCBSceneStepUpMatSelect.ccbi";
const char* const kStepUpConfirmSceneFile = "CCBSceneStepUpConfirm.ccbi";
const char* const kValueNames[6] = {"_ccbLabelHp", "_ccbLabelMp", "_ccbLabelAtk", "_ccbLabelDef", "_ccbLabelSpd", "_ccbLabelInt"};
constexpr int kStepUpConfirmFooterTab = 2;
constexpr int kGuideCaptionIcon = 56;
constexpr int kStepUpConfirmCaptionIcon = 37;
constexpr int kIconStyle = 14;
constexpr float kGaugeWidth = 198.f;
constexpr float kGaugeHeight = 7.f;

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

bool isGuideStep(int step) { return step == 10 || step == 20 || step == 30; }

} // namespace

CCBSceneStepUpConfirm::~CCBSceneStepUpConfirm()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneStepUpConfirm::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbBaseIcon", _ccbBaseIcon),
        boundMember("_ccbImgBaseStepLv", _ccbImgBaseStepLv),
        boundMember("_ccbLabelNeedGold", _ccbLabelNeedGold),
        boundMember("_ccbLabelNeedGoldText", _ccbLabelNeedGoldText),
        boundMember("_ccbTextNextExp", _ccbTextNextExp),
        boundMember("_ccbSpriteGaugeExp", _ccbSpriteGaugeExp),
        boundMember("_ccbSpriteGaugeExpUp", _ccbSpriteGaugeExpUp),
        boundMember("_ccbSpriteNextExp1", _ccbSpriteNextExp1),
        boundMember("_ccbSpriteNextExp2", _ccbSpriteNextExp2),
        boundMember("_ccbLabelLv", _ccbLabelLv),
        boundMember("_ccbLabelLvMax", _ccbLabelLvMax),
        boundMember("_ccbLabelExp", _ccbLabelExp),
        boundMember("_ccbLabelNextExp", _ccbLabelNextExp),
        boundMember("_ccbButtonYes", _ccbButtonYes),
        boundMember("_ccbButtonNo", _ccbButtonNo),
        boundMember("_ccbTutorialArrowNode1", _ccbTutorialArrowNode1),
        boundMember("_ccbTutorialArrowNode2", _ccbTutorialArrowNode2),
        boundMember("_ccbTextExp", _ccbTextExp),
        boundMember("_ccbBaseStatus", _ccbBaseStatus),
        boundMember("_ccbBaseSkill", _ccbBaseSkill),
    };
    addBoundMembers(table, kValueNames, m_values);
    return table;
}

bool CCBSceneStepUpConfirm::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneStepUpConfirm::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneStepUpConfirm::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedYes:", CCBSceneStepUpConfirm::pressedYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNo:", CCBSceneStepUpConfirm::pressedNo);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneStepUpConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneStepUpConfirm::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kStepUpConfirmFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_27_0", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setCaptionIcon(kGuideCaptionIcon);
    }
    fillPage();
    SavePlayerData player;
    save()->getPlayerData(&player);
    const int step = guide()->getFirstStepupStep();
    m_isGuide = player.first_stepup == 0 && (step == 0 || step == 10);
    if (m_isGuide) {
        setKeypadEnabled(false);
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(false);
            _ccbCaption->setBackVisible(false);
            _ccbCaption->setTouchEnabled(false);
        }
        if (_ccbFooter) {
            _ccbFooter->setEnabledFooterOnly(CCBScenePartsFooter::kMonster);
        }
        enable(_ccbButtonNo, false);
    } else if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneStepUpConfirm::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kStepUpConfirmCaptionIcon);
        _ccbCaption->setTransmigrationMainCallback(this, menu_selector(CCBSceneStepUpConfirm::pressedToggleDisplay));
        _ccbCaption->setTransmigrationMainEnabled(true);
    }
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    m_firstStepupState = player.first_stepup;
}

void CCBSceneStepUpConfirm::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneStepUpConfirm::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbButtonYes) {
        _ccbButtonYes->setTouchEnabled(enabled);
    }
    if (_ccbButtonNo) {
        _ccbButtonNo->setTouchEnabled(enabled);
    }
    if (_ccbFooter && !m_isGuide) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption && !m_isGuide) {
        _ccbCaption->setTouchEnabled(enabled);
    }
}

// ---- The page ----

void CCBSceneStepUpConfirm::fillPage()
{
    StepUpCompositeData composite;
    CCBSceneStepUp::getCompositeData(&composite);
    savemonsterdata base;
    save()->getMonsterDataFromInventoryId(composite.baseInventoryId, &base);
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(base.serialid, &kind);

    if (_ccbBaseIcon) {
        _ccbBaseIcon->removeChildByTag(0, true);
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(composite.baseInventoryId, false)) {
            icon->setStyle(kIconStyle);
            icon->setNewEnabled(false);
            icon->setDelegate(this);
            _ccbBaseIcon->addChild(icon, 0, 0);
        }
    }
    setText(_ccbMonsterName, base.nick_name.empty() ? base.name : base.nick_name);
    const int values[6] = {base.max_hp, base.max_mp, base.atk, base.def, base.spd, base.intelli};
    for (int i = 0; i < 6; ++i) {
        setText(m_values[i], printed("%d", values[i]));
    }
    MessageManager messages;
    if (CCString* maxText = messages.getMessageLabelValue("MESSAGE_LEVEL_MAX")) {
        setText(_ccbLabelLvMax, maxText->getCString());
    }
    const int maxLevel = KvCommon::getRealMaxLevel(base);
    const bool atMax = base.lv >= maxLevel;
    show(_ccbLabelLv, !atMax);
    show(_ccbLabelLvMax, atMax);
    if (atMax) {
        if (_ccbLabelLvMax) {
            _ccbLabelLvMax->setColor(ccYELLOW);
        }
    } else {
        setText(_ccbLabelLv, printed("%d", base.lv));
    }
    if (_ccbImgBaseStepLv) {
        _ccbImgBaseStepLv->setVisible(base.step >= 1);
        if (base.step >= 1) {
            iconpictures::setWholePicture(_ccbImgBaseStepLv,
                                          iconpictures::format("images/icon/status/powerup_%d.png", base.step));
            if (_ccbMonsterName) {
                _ccbImgBaseStepLv->setPositionX(_ccbMonsterName->getPositionX() +
                                                _ccbMonsterName->getContentSize().width + 10.f);
            }
        }
    }
    fillExperience(base.lv, base.exp, maxLevel, kind.grow_type);
    fillSkills(base.skill);
    show(_ccbBaseSkill, false);
    show(_ccbBaseStatus, true);
}

void CCBSceneStepUpConfirm::fillExperience(int level, int exp, int maxLevel, float growType)
{
    show(_ccbSpriteGaugeExpUp, false);
    setText(_ccbLabelExp, printed("%d", exp));
    const int gained = exp - KvCommon::calcNowLvNeedTotalExp(level, growType);
    int span = gained;
    if (level < maxLevel) {
        span = KvCommon::calcNextLvNeedExp(level, growType);
        setText(_ccbLabelNextExp, printed("%d", std::max(span - gained, 0)));
        setText(_ccbTextNextExp, CCLocalizedString("CCBSCENESTEPUPCONFIRM_734_0", ""));
    } else {
        setText(_ccbLabelNextExp, "");
        setText(_ccbTextNextExp, CCLocalizedString("CCBSCENESTEPUPCONFIRM_728_0", ""));
    }
    show(_ccbLabelNextExp, true);
    if (!_ccbSpriteGaugeExp) {
        return;
    }
    const float fraction = gained >= span ? 1.f : static_cast<float>(std::min(gained, span)) / static_cast<float>(span);
    const int width = static_cast<int>(kGaugeWidth * fraction);
    _ccbSpriteGaugeExp->setVisible(width > 0);
    if (width > 0) {
        _ccbSpriteGaugeExp->setPreferredSize(CCSize(static_cast<float>(width), kGaugeHeight));
    }
}

void CCBSceneStepUpConfirm::fillSkills(const int skills[4])
{
    if (!_ccbBaseSkill) {
        return;
    }
    int position = 0;
    for (int i = 0; i < 4; ++i) {
        if (skills[i] <= 0) {
            continue;
        }
        MasterSkillData skill;
        KvMasterDataManager::sharedMasterDataManager()->getSkillData(skills[i], &skill);
        if (auto* icon = dynamic_cast<CCSprite*>(_ccbBaseSkill->getChildByTag(position))) {
            iconpictures::setWholePicture(icon, iconpictures::format("images/layout/icon_tokugi_%d.png", skill.bg_color));
            icon->setVisible(true);
        }
        setText(dynamic_cast<CCLabelBMFont*>(_ccbBaseSkill->getChildByTag(10 + position)), skill.skill_name);
        if (auto* badge = dynamic_cast<CCSprite*>(_ccbBaseSkill->getChildByTag(20 + position))) {
            iconpictures::setWholePicture(badge,
                                          iconpictures::format("images/layout/thmb_count_%02d.png", position + 1));
            badge->setVisible(true);
        }
        ++position;
    }
}

// ---- Buttons ----

void CCBSceneStepUpConfirm::pressedYes(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    changeScene(kMatSelectScene);
}

void CCBSceneStepUpConfirm::pressedNo(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (isGuideStep(guide()->getFirstStepupStep())) {
        guide()->setFirstStepupStep(20);
    }
    changeScene(kBaseSelectScene);
}

void CCBSceneStepUpConfirm::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (isGuideStep(guide()->getFirstStepupStep())) {
        guide()->setFirstStepupStep(10);
    }
    setTouchEnabled(true);
    changeScene(kBaseSelectScene);
}

void CCBSceneStepUpConfirm::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneStepUpConfirm::keyBackClicked()
{
    setKeypadEnabled(false);
    pressedBack(this, 0);
}

void CCBSceneStepUpConfirm::pressedToggleDisplay(CCObject*)
{
    m_showSkillColumns = !m_showSkillColumns;
    if (_ccbCaption) {
        _ccbCaption->setTransmigrationMainButtonType(m_showSkillColumns ? 1 : 0);
    }
    show(_ccbBaseSkill, m_showSkillColumns);
    show(_ccbBaseStatus, !m_showSkillColumns);
}

void CCBSceneStepUpConfirm::pressedFooterMenu(CCObject* target)
{
    if (isGuideStep(guide()->getFirstStepupStep())) {
        CCBSceneStepUp::removeGuideMonsters();
        guide()->setFirstStepupStep(0);
    }
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneStepUpConfirm::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (m_firstStepupState == 0 || !isTouchEnabled() || !icon || icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(icon->getInventoryId(), kStepUpConfirmSceneFile, "SceneIdle",
                                                                       false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

// ---- Leaving ----

void CCBSceneStepUpConfirm::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    show(getChildByTag(kCursorTag), false);
    runSceneOut(m_nextSceneName, _ccbCaption);
    setTouchEnabled(false);
    show(_ccbTutorialArrowNode1, false);
    show(_ccbTutorialArrowNode2, false);
}

void CCBSceneStepUpConfirm::placeCursor()
{
    if (!_ccbButtonYes || getChildByTag(kCursorTag)) {
        return;
    }
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    const CCPoint at = _ccbButtonYes->getPosition();
    cursor->setPosition(CCPoint(160.f + at.x, 128.f + at.y));
    cursor->setCursolFrameSize(_ccbButtonYes->getContentSize());
    addChild(cursor, 1, kCursorTag);
}

void CCBSceneStepUpConfirm::completedAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        if (m_isGuide) {
            placeCursor();
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutLoad" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}

void CCBSceneStepUpConfirm::pressedDialogButtonName(const std::string& name)
{
    setTouchEnabled(true);
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        m_nextSceneName = "CCBSceneMyPage.ccbi";
        runTimeline("SceneOutLoad");
    }
}
