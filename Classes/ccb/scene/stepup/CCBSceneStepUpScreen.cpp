// The step-up screen: status page, skill page and confirmation, the four dialogs, the request
// and the reply. The records and formulas are in CCBSceneStepUp.cpp.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/StepUpWidgets.h"
#include "ccb/scene/stepup/CCBSceneStepUpStage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsStepUp.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "data/SkillStateReply.h"
#include "data/TutorialManager.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenu.h"
#include "engine/core/CCEGLView.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/CCSpriteButtonSkillTrans.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"
#include "data/SaveMonsterFields.h"

using namespace engine;

namespace {

using stepup_widgets::printed;
using stepup_widgets::setText;
using stepup_widgets::show;

const char* const kStepUpScreenSceneFile = "CCBSceneStepUp.ccbi";
const char* const kStageScene = "CCBSceneStepUpStage.ccbi";
const char* const kMatSelectScene = "CCBSceneStepUpMatSelect.ccbi";
const char* const kValueNames[2][6] = {
    {"_ccbLabelHp", "_ccbLabelMp", "_ccbLabelAtk", "_ccbLabelDef", "_ccbLabelSpd", "_ccbLabelInt"},
    {"_ccbLabelMatHp", "_ccbLabelMatMp", "_ccbLabelMatAtk", "_ccbLabelMatDef", "_ccbLabelMatSpd", "_ccbLabelMatInt"}};
constexpr int kStepUpScreenFooterTab = 2;
constexpr int kStepUpScreenCaptionIcon = 37;
constexpr int kGuideCaptionIcon = 56;
constexpr int kSkillPageCaptionIcon = 59;
constexpr int kIconStyle = 14;
constexpr int kGuideMessage = 60;
constexpr float kGaugeWidth = 198.f;
constexpr float kGaugeHeight = 7.f;
constexpr int kGuideAchievementStep = 4;
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kGrey = {166, 166, 166};

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

bool isGuideStep(int step) { return step == 10 || step == 20 || step == 30; }

savemonsterdata owned(int inventoryId)
{
    savemonsterdata monster;
    save()->getMonsterDataFromInventoryId(inventoryId, &monster);
    return monster;
}

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

MasterSkillData skillOf(int id)
{
    MasterSkillData skill;
    master()->getSkillData(id, &skill);
    return skill;
}

bool contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void removeValue(std::vector<int>& list, int id)
{
    auto at = std::find(list.begin(), list.end(), id);
    if (at != list.end()) {
        list.erase(at);
    }
}

const picojson::array* arrayAt(const picojson::object& entry, const char* key)
{
    const picojson::value* v = JsonRead::get(entry, key);
    return v && v->is<picojson::array>() ? &v->get<picojson::array>() : nullptr;
}

// One "stepup" member over the base's record: the skills by family, the larger id of a family
// kept and at most four families in ascending "original_id"; then the skill states.
void applySkills(const picojson::object& member, savemonsterdata& record)
{
    if (const picojson::array* skills = arrayAt(member, "skill")) {
        for (int& skill : record.skill) {
            skill = -1;
        }
        std::map<int, int> byFamily;
        for (const picojson::value& v : *skills) {
            const int id = JsonRead::toInt(&v);
            MasterSkillData skill;
            if (!master()->getSkillData(id, &skill)) {
                continue;
            }
            auto at = byFamily.find(skill.original_id);
            if (at == byFamily.end() || id > at->second) {
                byFamily[skill.original_id] = id;
            }
        }
        int slot = 0;
        for (const auto& family : byFamily) {
            if (slot == 4) {
                break;
            }
            record.skill[slot++] = family.second;
        }
    }
    skillstatereply::apply(member, record);
}

float frameHeight()
{
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    return view ? view->getFrameSize().height : 0.f;
}

CCPoint dialogCentre()
{
    const CCSize size = CCDirector::sharedDirector()->getWinSize();
    return CCPoint(size.width / 2.f, size.height / 2.f - (frameHeight() == 480.f ? 20.f : 0.f));
}

} // namespace

CCBSceneStepUp::~CCBSceneStepUp()
{
    CC_SAFE_RELEASE(m_statusParameter);
    for (CCSpriteButtonSkillTrans*& button : m_skillButtons) {
        CC_SAFE_RELEASE_NULL(button);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneStepUp::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbMonsterName", m_base.name),
        boundMember("_ccbMatMonsterName", m_material.name),
        boundMember("_ccbBaseNode", _ccbBaseNode),
        boundMember("_ccbMatNode", _ccbMatNode),
        boundMember("_ccbBaseIcon", m_base.icon),
        boundMember("_ccbMatBaseIcon", m_material.icon),
        boundMember("_ccbTextBaseNextExp", m_base.nextExpText),
        boundMember("_ccbTextMatNextExp", m_material.nextExpText),
        boundMember("_ccbSpriteGaugeExp", m_base.gauge),
        boundMember("_ccbSpriteMatGaugeExp", m_material.gauge),
        boundMember("_ccbLabelLv", m_base.level),
        boundMember("_ccbLabelMatLv", m_material.level),
        boundMember("_ccbLabelLvMax", m_base.levelMax),
        boundMember("_ccbLabelMatLvMax", m_material.levelMax),
        boundMember("_ccbLabelExp", m_base.exp),
        boundMember("_ccbLabelMatExp", m_material.exp),
        boundMember("_ccbLabelNextExp", m_base.nextExp),
        boundMember("_ccbLabelMatNextExp", m_material.nextExp),
        boundMember("_ccbimgBaseStepLv", m_base.step),
        boundMember("_ccbimgMatStepLv", m_material.step),
        boundMember("_ccbBaseStatus", m_base.status),
        boundMember("_ccbMatStatus", m_material.status),
        boundMember("_ccbBaseSkill", m_base.skills),
        boundMember("_ccbMatSkill", m_material.skills),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbLabelNeedGold", _ccbLabelNeedGold),
        boundMember("_ccbSkillBaseLabel", _ccbSkillBaseLabel),
        boundMember("_ccbSkillMatLabel", _ccbSkillMatLabel),
        boundMember("_ccbResultMonsterIconSkill", _ccbResultMonsterIconSkill),
        boundMember("_ccbUseGoldSkill", _ccbUseGoldSkill),
        boundMember("_ccbDecideButtonSkill", _ccbDecideButtonSkill),
        boundMember("_ccbSkillSelectIcons", _ccbSkillSelectIcons),
        boundMember("_ccbSkillListIcons", _ccbSkillListIcons),
        boundMember("_ccbNoBaseSkillLabel", _ccbNoBaseSkillLabel),
        boundMember("_ccbNoMatSkillLabel", _ccbNoMatSkillLabel),
        boundMember("_ccbSwitchMenu", _ccbSwitchMenu),
        boundMember("_ccbTokugiButton", _ccbTokugiButton),
        boundMember("_ccbLeaderTokuseiButton", _ccbLeaderTokuseiButton),
        boundMember("_ccbButtonPowerUp", _ccbButtonPowerUp),
        boundMember("_ccbTutorialArrowNode1", _ccbTutorialArrowNode1),
        boundMember("_ccbTutorialArrowNode2", _ccbTutorialArrowNode2),
        boundMember("_ccbStepUpButton", _ccbStepUpButton),
    };
    addBoundMembers(table, kValueNames[0], m_base.values);
    addBoundMembers(table, kValueNames[1], m_material.values);
    return table;
}

bool CCBSceneStepUp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneStepUp::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneStepUp::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedPowerUp:", CCBSceneStepUp::pressedPowerUp);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDecideSkill:", CCBSceneStepUp::pressedDecideSkill);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTokugi:", CCBSceneStepUp::pressedTokugi);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeaderTokusei:", CCBSceneStepUp::pressedLeaderTokusei);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry and exit ----

void CCBSceneStepUp::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneStepUp::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kStepUpScreenFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_STEPUP");
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    const int step = guide()->getFirstStepupStep();
    m_isGuide = player.first_stepup == 0 && (step == 0 || isGuideStep(step));
    for (CCSpriteButtonSkillTrans*& button : m_skillButtons) {
        CC_SAFE_RELEASE_NULL(button);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(localized("CCBSCENEPARTSCAPTION_27_0").c_str());
        _ccbCaption->setGuideText("MS_T_BOX_TRANSMIGRATION_SKILL");
        if (m_isGuide) {
            _ccbCaption->setVisibleSortAndReset(false);
            _ccbCaption->setBackVisible(false);
            _ccbCaption->setTouchEnabled(false);
            _ccbCaption->setCaptionIcon(kGuideCaptionIcon);
        } else {
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneStepUp::pressedCaptionBack), nullptr, nullptr);
            _ccbCaption->setVisibleSortAndReset(false);
            _ccbCaption->setCaptionIcon(kStepUpScreenCaptionIcon);
            _ccbCaption->setTransmigrationMainCallback(this, menu_selector(CCBSceneStepUp::pressedToggleDisplay));
            _ccbCaption->setTransmigrationMainEnabled(true);
        }
    }
    if (m_isGuide && _ccbFooter) {
        _ccbFooter->setEnabledFooterOnly(CCBScenePartsFooter::kMonster);
    }
    fillStatusPage();
    createRarityDialog();
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    m_firstStepupState = player.first_stepup;
}

void CCBSceneStepUp::onExit()
{
    s_messageRaised = false;
    unschedule(schedule_selector(CCBSceneStepUp::showTabs));
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneStepUp::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    for (CCControlButton* button : {_ccbButtonPowerUp, _ccbDecideButtonSkill}) {
        if (button) {
            button->setTouchEnabled(enabled);
            button->setEnabled(enabled);
        }
    }
    if (_ccbFooter && !m_isGuide) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
}

// ---- The status page ----

void CCBSceneStepUp::fillStatusPage()
{
    fillSide(m_base, m_compositeData.baseInventoryId, false);
    fillSide(m_material, m_compositeData.materialInventoryId, true);
    refreshGold();
    if (_ccbButtonPowerUp) {
        _ccbButtonPowerUp->setEnabled(m_compositeData.materialInventoryId != -1);
    }
    resetSkillList();

    const savemonsterdata base = owned(m_compositeData.baseInventoryId);
    const savemonsterdata material = owned(m_compositeData.materialInventoryId);
    if (_ccbResultMonsterIconSkill) {
        _ccbResultMonsterIconSkill->removeChildByTag(kIconTag, true);
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(base.inventoryId, false)) {
            icon->setStep(base.step + 1);
            icon->setStyle(kIconStyle);
            icon->setNewEnabled(false);
            icon->setDelegate(this);
            _ccbResultMonsterIconSkill->addChild(icon, 0, kIconTag);
        }
    }
    setText(_ccbSkillBaseLabel, base.nick_name.empty() ? base.name : base.nick_name);
    setText(_ccbSkillMatLabel, material.nick_name.empty() ? material.name : material.nick_name);
    std::vector<int> baseSkills;
    std::vector<int> materialSkills;
    for (int i = 0; i < 4; ++i) {
        if (base.skill[i] > 0) {
            baseSkills.push_back(base.skill[i]);
        }
        if (material.skill[i] > 0) {
            materialSkills.push_back(material.skill[i]);
        }
    }
    drawSkillView(m_base.skills, baseSkills);
    drawSkillView(m_material.skills, materialSkills);
}

void CCBSceneStepUp::fillSide(Side& side, int inventoryId, bool material)
{
    if (side.icon) {
        side.icon->removeChildByTag(kIconTag, true);
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false)) {
            icon->setStyle(kIconStyle);
            icon->setNewEnabled(false);
            icon->setDelegate(this);
            side.icon->addChild(icon, 0, kIconTag);
        }
    }
    const savemonsterdata monster = owned(inventoryId);
    MasterMonsterData kind;
    master()->getMonsterData(monster.serialid, &kind);
    setText(side.name, monster.nick_name.empty() ? monster.name : monster.nick_name);
    const int values[6] = {monster.max_hp, monster.max_mp, monster.atk, monster.def, monster.spd, monster.intelli};
    for (int i = 0; i < 6; ++i) {
        setText(side.values[i], printed("%d", values[i]));
    }
    MessageManager messages;
    if (CCString* maxText = messages.getMessageLabelValue("MESSAGE_LEVEL_MAX")) {
        setText(side.levelMax, maxText->getCString());
    }
    const int maxLevel = KvCommon::getRealMaxLevel(monster);
    const bool atMax = monster.lv >= maxLevel;
    const int gained = monster.exp - KvCommon::calcNowLvNeedTotalExp(monster.lv, kind.grow_type);
    int span = gained;
    show(side.level, !atMax);
    show(side.levelMax, atMax);
    if (atMax) {
        if (side.levelMax) {
            side.levelMax->setColor(ccYELLOW);
        }
        setText(side.nextExp, "");
        show(side.nextExp, false);
        setText(side.nextExpText, localized(material ? "CCBSCENESTEPUP_1929_0" : "CCBSCENESTEPUP_1895_0"));
    } else {
        span = KvCommon::calcNextLvNeedExp(monster.lv, kind.grow_type);
        setText(side.level, printed("%d", monster.lv));
        setText(side.nextExp, printed("%d", std::max(span - gained, 0)));
        show(side.nextExp, true);
        setText(side.nextExpText, localized(material ? "CCBSCENESTEPUP_1938_0" : "CCBSCENESTEPUP_1904_0"));
    }
    if (side.step) {
        side.step->setVisible(monster.step >= 1);
        if (monster.step >= 1) {
            iconpictures::setWholePicture(side.step,
                                          iconpictures::format("images/icon/status/powerup_%d.png", monster.step));
            if (side.name) {
                side.step->setPosition(CCPoint(side.name->getPositionX() + side.name->getContentSize().width + 10.f,
                                               side.name->getPositionY()));
            }
        }
    }
    setText(side.exp, printed("%d", monster.exp));
    if (side.gauge) {
        const float fraction =
            gained >= span ? 1.f : static_cast<float>(std::min(gained, span)) / static_cast<float>(span);
        const int width = static_cast<int>(kGaugeWidth * fraction);
        side.gauge->setVisible(width > 0);
        if (width > 0) {
            side.gauge->setPreferredSize(CCSize(static_cast<float>(width), kGaugeHeight));
        }
    }
}

void CCBSceneStepUp::refreshGold()
{
    if (!_ccbLabelNeedGold) {
        return;
    }
    const int cost = calcNeedCoin();
    setText(_ccbLabelNeedGold, printed("%dG", cost));
    SavePlayerData player;
    save()->getPlayerData(&player);
    _ccbLabelNeedGold->stopAllActions();
    if (player.coin < cost) {
        _ccbLabelNeedGold->setColor(kRed);
        _ccbLabelNeedGold->runAction(CCRepeatForever::create(
            CCSequence::create(CCFadeIn::create(0.2f), CCDelayTime::create(0.75f), CCFadeOut::create(0.2f),
                               CCDelayTime::create(0.75f), nullptr)));
    } else {
        _ccbLabelNeedGold->setColor(ccYELLOW);
    }
}

void CCBSceneStepUp::pressedToggleDisplay(CCObject*)
{
    m_showSkillColumns = !m_showSkillColumns;
    if (_ccbCaption) {
        _ccbCaption->setTransmigrationMainButtonType(m_showSkillColumns ? 1 : 0);
    }
    for (Side* side : {&m_base, &m_material}) {
        show(side->skills, m_showSkillColumns);
        show(side->status, !m_showSkillColumns);
    }
}

// ---- The skill page ----

void CCBSceneStepUp::resetSkillList()
{
    m_pickedSlots.clear();
    m_keptSkills.clear();
    m_nextNumber = 1;
    m_freeSlots = 4;
    MasterMonsterData kind;
    master()->getMonsterData(owned(m_compositeData.baseInventoryId).serialid, &kind);
    for (int skill : {kind.skill_1, kind.skill_2, kind.skill_3, kind.skill_4}) {
        if (skill > 0) {
            m_keptSkills.push_back(skill);
            --m_freeSlots;
        }
    }
    for (CCSpriteButtonSkillTrans*& button : m_skillButtons) {
        if (button) {
            button->removeFromParentAndCleanup(true);
            button->release();
            button = nullptr;
        }
    }
}

bool CCBSceneStepUp::keptByFamily(int skillId)
{
    for (int& kept : m_keptSkills) {
        if (kept == skillId) {
            return true;
        }
        if (kept / 10 == skillId / 10) {
            if (kept % 10 < skillId % 10) {
                kept = skillId;
            }
            return true;
        }
    }
    return false;
}

CCSpriteButtonSkillTrans* CCBSceneStepUp::makeSkillButton(int skillId, int tag, bool inherited)
{
    CCSpriteButtonSkillTrans* button = CCSpriteButtonSkillTrans::create();
    if (!button) {
        return nullptr;
    }
    button->initializeSSmallButton(skillId, true);
    if (inherited) {
        button->setEnabled(false);
        button->setSucceed();
        return button;
    }
    button->setTouchSize(CCSize(62.f, 48.f));
    button->setDelegate(this);
    button->setTag(tag);
    button->retain();
    m_skillButtons[tag] = button;
    m_candidateSkills.push_back(skillId);
    return button;
}

void CCBSceneStepUp::buildSkillList()
{
    if (_ccbSkillSelectIcons) {
        for (int tag = 34; tag <= 37; ++tag) {
            if (CCNode* holder = _ccbSkillSelectIcons->getChildByTag(tag)) {
                holder->removeAllChildrenWithCleanup(true);
            }
        }
    }
    m_materialSkills.clear();
    m_baseSkills.clear();
    m_candidateSkills.clear();
    auto holder = [this](int tag) { return _ccbSkillSelectIcons ? _ccbSkillSelectIcons->getChildByTag(tag) : nullptr; };

    const savemonsterdata base = owned(m_compositeData.baseInventoryId);
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        const int id = base.skill[i];
        if (id < 1) {
            continue;
        }
        const bool inherited = keptByFamily(id);
        if (CCSpriteButtonSkillTrans* button = makeSkillButton(id, i, inherited)) {
            if (CCNode* at = holder(30 + shown)) {
                at->addChild(button);
            }
        }
        ++shown;
        m_baseSkills.push_back(id);
    }
    show(_ccbNoBaseSkillLabel, shown == 0);

    int materialShown = 0;
    if (m_compositeData.materialInventoryId != -1) {
        const savemonsterdata material = owned(m_compositeData.materialInventoryId);
        for (int k = 0; k < 4; ++k) {
            const int id = material.skill[k];
            if (id > 0) {
                m_materialSkills.push_back(id);
            }
            if (id < 1 || contains(m_candidateSkills, id)) {
                continue;
            }
            const bool inherited = keptByFamily(id);
            if (CCSpriteButtonSkillTrans* button = makeSkillButton(id, 4 + k, inherited)) {
                if (CCNode* at = holder(34 + materialShown)) {
                    at->addChild(button, 999);
                }
            }
            ++materialShown;
        }
    }
    show(_ccbNoMatSkillLabel, materialShown == 0);
    m_shownButtons = shown + materialShown;
    drawSkillView(_ccbSkillListIcons, m_keptSkills);
    const int pickable = static_cast<int>(
        std::count_if(std::begin(m_skillButtons), std::end(m_skillButtons), [](CCNode* b) { return b != nullptr; }));
    m_freeSlots = std::min(m_freeSlots, pickable);
    writeInstruction(Line::Built);
}

void CCBSceneStepUp::drawSkillView(CCNode* holder, const std::vector<int>& skills)
{
    if (!holder) {
        return;
    }
    for (int p = 0; p < 4; ++p) {
        show(holder->getChildByTag(p), false);
        show(holder->getChildByTag(10 + p), false);
        show(holder->getChildByTag(20 + p), false);
    }
    MasterMonsterData kind;
    const savemonsterdata base = owned(m_compositeData.baseInventoryId);
    master()->getMonsterData(base.serialid, &kind);
    const int innate[4] = {kind.skill_1, kind.skill_2, kind.skill_3, kind.skill_4};
    int pick = 0;
    for (int p = 0; p < 4 && p < static_cast<int>(skills.size()); ++p) {
        const MasterSkillData skill = skillOf(skills[p]);
        if (auto* icon = dynamic_cast<CCSprite*>(holder->getChildByTag(p))) {
            iconpictures::setWholePicture(icon, iconpictures::format("images/layout/icon_tokugi_%d.png", skill.bg_color));
            icon->setVisible(true);
        }
        auto* name = dynamic_cast<CCLabelBMFont*>(holder->getChildByTag(10 + p));
        setText(name, skill.skill_name);
        show(name, true);
        if (contains(m_candidateSkills, skills[p])) {
            if (name) {
                name->setColor(ccWHITE);
            }
            if (auto* badge = dynamic_cast<CCSprite*>(holder->getChildByTag(20 + p))) {
                iconpictures::setWholePicture(badge,
                                              iconpictures::format("images/layout/thmb_count_%02d.png", ++pick));
                badge->setVisible(true);
            }
        } else if (name) {
            const bool own = std::find(std::begin(innate), std::end(innate), skills[p]) != std::end(innate) ||
                             std::find(std::begin(base.skill), std::end(base.skill), skills[p]) != std::end(base.skill);
            name->setColor(own ? ccWHITE : kGrey);
        }
    }
}

void CCBSceneStepUp::writeInstruction(Line line)
{
    CCBScenePartsMessageText* text = _ccbUseGoldSkill;
    if (!text) {
        return;
    }
    text->close();
    const std::string free = printed("%d", m_freeSlots);
    auto three = [&](const char* a, const char* b, const char* c) {
        text->append(localized(a).c_str(), ccWHITE, 1);
        text->append(DataTextFormat::format(localized(b), {static_cast<int64_t>(m_freeSlots)}).c_str(), ccYELLOW, 1);
        text->append(KvMacro::countedStr(localized(c), m_freeSlots).c_str(), ccWHITE, 1);
    };
    switch (line) {
    case Line::Built:
        if (m_shownButtons == 0) {
            text->append(localized("CCBSCENESTEPUP_935_0").c_str(), ccWHITE, 1);
        } else if (m_freeSlots > 0) {
            three("CCBSCENESTEPUP_943_0", "CCBSCENESTEPUP_944_0", "CCBSCENESTEPUP_945_0");
        } else {
            text->append(localized("CCBSCENESTEPUP_941_0").c_str(), ccWHITE, 1);
            if (_ccbDecideButtonSkill) {
                _ccbDecideButtonSkill->setEnabled(false);
            }
        }
        break;
    case Line::Picked:
        three("CCBSCENESTEPUP_1453_0", "CCBSCENESTEPUP_1454_0", "CCBSCENESTEPUP_1455_0");
        break;
    case Line::Filled:
        text->append(localized("CCBSCENESTEPUP_1428_0").c_str(), ccWHITE, 1);
        break;
    case Line::Unpicked:
        three("CCBSCENESTEPUP_1396_0", "CCBSCENESTEPUP_1397_0", "CCBSCENESTEPUP_1398_0");
        break;
    }
    text->setVisible(true);
    if (CCNode* parent = text->getParent()) {
        text->setPositionX(parent->getContentSize().width / 2.f - text->getContentSize().width / 2.f);
    }
    if (!s_messageRaised) {
        text->setPositionY(text->getPositionY() + 10.f);
        s_messageRaised = true;
    }
}

void CCBSceneStepUp::setSkillButtonsEnabled(bool enabled)
{
    for (CCSpriteButtonSkillTrans* button : m_skillButtons) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneStepUp::renumberPicks()
{
    int number = 1;
    for (int slot : m_pickedSlots) {
        if (m_skillButtons[slot]) {
            m_skillButtons[slot]->setNumber(number++);
        }
    }
}

void CCBSceneStepUp::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* button = dynamic_cast<CCSpriteButtonSkillTrans*>(sender);
    if (!button || supportMessageShown() || !button->getEnabled()) {
        return;
    }
    const int slot = button->getTag();
    if (slot < 0 || slot >= 8 || m_skillButtons[slot] != button) {
        return;
    }
    const int skillId = button->getSkillId();
    if (contains(m_pickedSlots, slot)) {
        removeValue(m_keptSkills, skillId);
        removeValue(m_pickedSlots, slot);
        button->removeNumber();
        renumberPicks();
        setSkillButtonsEnabled(true);
        --m_nextNumber;
        ++m_freeSlots;
        writeInstruction(Line::Unpicked);
        if (m_isGuide) {
            setCursorShown(false);
        }
    } else if (m_freeSlots >= 1) {
        m_pickedSlots.push_back(slot);
        m_keptSkills.push_back(skillId);
        button->setNumber(m_nextNumber++);
        --m_freeSlots;
        if (m_freeSlots == 0) {
            for (CCSpriteButtonSkillTrans* other : m_skillButtons) {
                if (other && !contains(m_pickedSlots, other->getTag())) {
                    other->setEnabled(false);
                }
            }
            if (_ccbDecideButtonSkill) {
                _ccbDecideButtonSkill->setEnabled(true);
            }
            writeInstruction(Line::Filled);
            if (m_isGuide) {
                setCursorShown(true);
            }
        } else {
            writeInstruction(Line::Picked);
        }
    } else {
        // No slot left: the touch flipped the picture; put it back.
        button->changeButtonImage();
        return;
    }
    drawSkillView(_ccbSkillListIcons, m_keptSkills);
    playSE("se_00001");
}

// ---- Dialogs ----

void CCBSceneStepUp::createRarityDialog()
{
    if (m_rarityDialog) {
        return;
    }
    m_rarityDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_rarityDialog->setDelegate(this);
    m_rarityDialog->setPosition(CCPoint(160, 240));
    m_rarityDialog->addItemString(localized("CCBSCENESTEPUP_2612_0"), kCCTextAlignmentCenter, 0, ccYELLOW, "info_1");
    m_rarityDialog->addItemString(localized("CCBSCENESTEPUP_2615_0"), kCCTextAlignmentLeft, 0, ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {{"DIALOGITEMTEXT_132_0", "no", kBlueButton},
                                       {"DIALOGITEMTEXT_131_0", "yes", kStrongButton}};
    m_rarityDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_rarityDialog, INT_MAX);
}

void CCBSceneStepUp::openGoldDialog()
{
    if (!m_goldDialog) {
        m_goldDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_goldDialog->setDelegate(this);
        m_goldDialog->setPosition(CCPoint(160, 240));
        m_goldDialog->addItemString(localized("CCBSCENESTEPUP_2631_0"), kCCTextAlignmentCenter, 0, ccWHITE, "info_1");
        DialogCustomBtnSeting button[] = {{"OK", "attention_ok", kStrongButton}};
        m_goldDialog->addItemButtonGroupSetings(button, 1, "button");
        addChild(m_goldDialog, INT_MAX);
    }
    m_goldDialog->open();
    setTouchEnabled(false);
}

void CCBSceneStepUp::openSkillWarning()
{
    if (m_skillWarningDialog) {
        m_skillWarningDialog->removeFromParentAndCleanup(true);
        m_skillWarningDialog = nullptr;
    }
    m_skillWarningDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_skillWarningDialog->setDelegate(this);
    m_skillWarningDialog->setPosition(dialogCentre());
    m_skillWarningDialog->addItemTitleString(localized("CCBSCENESTEPUP_2914_0"), "title");
    m_skillWarningDialog->addItemString(localized("CCBSCENESTEPUP_2916_0"), kCCTextAlignmentCenter, 0, kRed, "text_1");
    m_skillWarningDialog->addItemString(KvMacro::countStr("CCBSCENESTEPUP_2917_0", m_freeSlots),
                                        kCCTextAlignmentCenter, 0, ccWHITE, "text_2");
    m_skillWarningDialog->addItemString(localized("CCBSCENESTEPUP_2918_0"), kCCTextAlignmentCenter, 0, ccWHITE,
                                        "text_3");
    DialogCustomBtnSeting buttons[] = {{"CCBSCENESTEPUP_2920_0", "pressedSkillWarningNo", kBlueButton},
                                       {"CCBSCENESTEPUP_2921_0", "pressedSkillWarningYes", kStrongButton}};
    m_skillWarningDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_skillWarningDialog, INT_MAX);
    m_skillWarningDialog->open();
    setSkillButtonsEnabled(false);
}

void CCBSceneStepUp::closeSkillWarning()
{
    if (m_skillWarningDialog) {
        m_skillWarningDialog->close();
    }
    setTouchEnabled(true);
    setSkillButtonsEnabled(true);
    if (m_freeSlots == 0) {
        for (CCSpriteButtonSkillTrans* other : m_skillButtons) {
            if (other && !contains(m_pickedSlots, other->getTag())) {
                other->setEnabled(false);
            }
        }
    }
}

void CCBSceneStepUp::makeConfirmDialog()
{
    m_confirmPending = false;
    if (m_confirmDialog) {
        m_confirmDialog->removeFromParentAndCleanup(true);
        m_confirmDialog = nullptr;
    }
    m_skillView = m_leaderView = nullptr;
    m_confirmDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_confirmDialog->setDelegate(this);
    // At the centre on every frame (a frame of another height would leave it at the corner).
    m_confirmDialog->setPosition(dialogCentre());
    m_confirmDialog->addItemTitleString(localized("CCBSCENESTEPUP_1072_0"), ccYELLOW, "title");
    if (auto* panel = dynamic_cast<CCBScenePartsStepUp*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsStepUp::kFile))) {
        const savemonsterdata base = owned(m_compositeData.baseInventoryId);
        panel->initWithNode(m_confirmDialog, "1", base.serialid, m_keptSkills, m_candidateSkills, m_baseSkills,
                            m_materialSkills, calcNeedCoin(), m_compositeData.baseInventoryId,
                            m_compositeData.materialInventoryId);
        m_confirmDialog->addContent(panel);
        m_skillView = panel->getSkillGroup();
        m_leaderView = panel->getLeaderSkillGroup();
    }
    m_confirmDialog->addItemString(localized("CCBSCENESTEPUP_1094_0"), kCCTextAlignmentCenter, 0, ccWHITE, "text_2");
    DialogCustomBtnSeting button[] = {{"CCBSCENESTEPUP_1097_0", "pressedConfirmSkillYes", kStrongButton}};
    m_confirmDialog->addItemButtonGroupSetingsWithSize(button, 1, "button", CCSize(140.f, 35.f));
    addChild(m_confirmDialog, INT_MAX - 2);
    m_confirmDialog->open();
    scheduleOnce(schedule_selector(CCBSceneStepUp::showTabs), 0.2f);
}

void CCBSceneStepUp::showTabs(float)
{
    if (!_ccbSwitchMenu || !m_confirmDialog) {
        return;
    }
    const CCSize size = m_confirmDialog->getFrameSize();
    const CCPoint at = m_confirmDialog->getPosition();
    _ccbSwitchMenu->setPosition(CCPoint(at.x + size.width / 2.f - 15.f, at.y + size.height / 2.f - 13.f));
    _ccbSwitchMenu->setZOrder(INT_MAX - 1);
    setSwitchButtonEnabled(true);
}

void CCBSceneStepUp::setSwitchButtonEnabled(bool enabled)
{
    pressedTokugi(nullptr, 0);
    show(_ccbSwitchMenu, enabled);
}

void CCBSceneStepUp::pressedTokugi(CCObject*, CCControlEvent)
{
    show(_ccbTokugiButton, false);
    if (_ccbTokugiButton) {
        _ccbTokugiButton->setEnabled(false);
    }
    show(_ccbLeaderTokuseiButton, true);
    if (_ccbLeaderTokuseiButton) {
        _ccbLeaderTokuseiButton->setEnabled(true);
    }
    show(m_skillView, true);
    show(m_leaderView, false);
}

void CCBSceneStepUp::pressedLeaderTokusei(CCObject*, CCControlEvent)
{
    show(_ccbTokugiButton, true);
    if (_ccbTokugiButton) {
        _ccbTokugiButton->setEnabled(true);
    }
    show(_ccbLeaderTokuseiButton, false);
    if (_ccbLeaderTokuseiButton) {
        _ccbLeaderTokuseiButton->setEnabled(false);
    }
    show(m_skillView, false);
    show(m_leaderView, true);
}

void CCBSceneStepUp::closeDialog(DialogObj*& dialog)
{
    if (dialog) {
        dialog->close();
    }
}

void CCBSceneStepUp::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (m_isGuide) {
            runTimeline("SceneSave");
        } else {
            m_nextSceneName = "CCBSceneMyPage.ccbi";
            runTimeline("SceneOutLoad");
        }
    } else if (name == "pressedConfirmSkillYes") {
        if (m_confirmPending) {
            return;
        }
        m_confirmPending = true;
        playSE("se_00002");
        setTouchEnabled(false);
        setSwitchButtonEnabled(false);
        setKeypadEnabled(false);
        SavePlayerData player;
        save()->getPlayerData(&player);
        if (player.coin < calcNeedCoin()) {
            closeDialog(m_confirmDialog);
            openGoldDialog();
        } else if (checkMaterialRarity()) {
            closeDialog(m_confirmDialog);
            m_rarityDialog->open();
        } else {
            removeChildByTag(kCursorTag, true);
            changeScene(kStageScene);
        }
    } else if (name == "attention_ok") {
        playSE("se_00001");
        closeDialog(m_goldDialog);
        setTouchEnabled(true);
        makeConfirmDialog();
    } else if (name == "no") {
        playSE("se_00003");
        closeDialog(m_rarityDialog);
        setTouchEnabled(true);
        makeConfirmDialog();
    } else if (name == "yes") {
        playSE("se_00002");
        removeChildByTag(kCursorTag, true);
        changeScene(kStageScene);
        closeDialog(m_rarityDialog);
    } else if (name == "pressedSkillWarningYes") {
        closeSkillWarning();
        goToConfirmation();
    } else if (name == "pressedSkillWarningNo") {
        closeSkillWarning();
    }
}

// ---- Pages ----

void CCBSceneStepUp::pressedPowerUp(CCObject*, CCControlEvent)
{
    if (supportMessageShown() || !isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    playSE("se_00002");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneStatusToSkill1");
    setCursorShown(false);
}

void CCBSceneStepUp::pressedDecideSkill(CCObject*, CCControlEvent)
{
    if (supportMessageShown() || !isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    if (m_freeSlots >= 1) {
        openSkillWarning();
    } else {
        goToConfirmation();
    }
    setCursorShown(false);
    playSE("se_00002");
}

void CCBSceneStepUp::goToConfirmation()
{
    m_nextSceneName.clear();
    m_page = 2;
    if (_ccbCaption) {
        _ccbCaption->setGuideVisible(false);
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOutFromSkill");
    setCursorShown(false);
    playSE("se_00002");
}

void CCBSceneStepUp::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneStepUp::pressedBack(CCObject*, CCControlEvent)
{
    if (m_page == 2) {
        m_page = 1;
        closeDialog(m_confirmDialog);
        setSwitchButtonEnabled(false);
        setTouchEnabled(true);
        playSE("se_00003");
        if (_ccbCaption) {
            _ccbCaption->setGuideVisible(true);
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneInToSkill");
        setCursorShown(false);
    } else if (m_page == 1) {
        m_page = 0;
        resetSkillList();
        if (_ccbCaption) {
            _ccbCaption->setTransmigrationMainEnabled(true);
            _ccbCaption->setCaptionIcon(kStepUpScreenCaptionIcon);
            _ccbCaption->setGuideVisible(false);
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneSkillToStatus1");
        setCursorShown(false);
        playSE("se_00003");
    } else {
        setTouchEnabled(false);
        setKeypadEnabled(false);
        show(m_supportMessage, false);
        m_nextSceneName = kMatSelectScene;
        runTimeline("SceneOut");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        playSE("se_00003");
    }
}

void CCBSceneStepUp::keyBackClicked()
{
    setKeypadEnabled(false);
    if (m_rarityDialog && m_rarityDialog->isOpen()) {
        pressedDialogButtonName("no");
    } else if (m_goldDialog && m_goldDialog->isOpen()) {
        pressedDialogButtonName("attention_ok");
    } else if (m_skillWarningDialog && m_skillWarningDialog->isOpen()) {
        pressedDialogButtonName("pressedSkillWarningNo");
        setKeypadEnabled(true);
    } else {
        if (m_page == 1 || m_page == 2) {
            setKeypadEnabled(true);
        }
        pressedBack(nullptr, 0);
    }
}

// ---- Monster details ----

void CCBSceneStepUp::eventLongTimeTouch(CCObject* sender)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node && node->getTag() != kIconTag) {
        eventTouchEnd(sender, nullptr);
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (m_firstStepupState == 0 || !isTouchEnabled() || !icon || icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    if (m_page == 1) {
        m_backTimeline = "SceneBackToSkill";
        savemonsterdata predicted;
        calcPredictedMonster(icon->getInventoryId(), &predicted);
        m_statusParameter =
            CCBSceneStatus::createParameterFromMonsterData(predicted, kStepUpScreenSceneFile, m_backTimeline.c_str());
    } else {
        m_backTimeline = "SceneBackToStatus";
        m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(icon->getInventoryId(), kStepUpScreenSceneFile,
                                                                           m_backTimeline.c_str(), false);
    }
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    playSE("se_00001");
}

// ---- Leaving ----

void CCBSceneStepUp::pressedFooterMenu(CCObject* target)
{
    if (isGuideStep(guide()->getFirstStepupStep())) {
        removeGuideMonsters();
        guide()->setFirstStepupStep(0);
    }
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneStepUp::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    show(m_supportMessage, false);
    const char* timeline = m_nextSceneName == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
                           : m_nextSceneName == kStageScene     ? "SceneSave"
                                                                : "SceneOut";
    runTimeline(timeline);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    setTouchEnabled(false);
    show(_ccbTutorialArrowNode1, false);
    show(_ccbTutorialArrowNode2, false);
}

void CCBSceneStepUp::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    CCBAnimationManager* timelines = getAnimationManager();
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (m_isGuide) {
            setKeypadEnabled(false);
            placeCursor();
        }
    } else if (timeline == "SceneStatusToSkill1" || timeline == "SceneBackToSkill") {
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        timelines->runAnimationsForSequenceNamed("SceneStatusToSkill2");
    } else if (timeline == "SceneStatusToSkill2") {
        setCursorShown(true);
        buildSkillList();
        m_page = 1;
        setTouchEnabled(true);
    } else if (timeline == "SceneSkillToStatus1" || timeline == "SceneBackToStatus") {
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        timelines->runAnimationsForSequenceNamed("SceneSkillToStatus2");
    } else if (timeline == "SceneSkillToStatus2") {
        setCursorShown(true);
        setTouchEnabled(true);
    } else if (timeline == "SceneOutFromSkill") {
        makeConfirmDialog();
        setTouchEnabled(false);
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
            _ccbCaption->setTouchEnabled(true);
        }
    } else if (timeline == "SceneInToSkill") {
        setCursorShown(true);
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
            _ccbCaption->setCaptionIcon(kSkillPageCaptionIcon);
            _ccbCaption->setGuideVisible(true);
        }
        setTouchEnabled(true);
    } else if (timeline == "SceneSave") {
        picojson::object body;
        createPostData(body);
        httpRequest(m_isGuide ? "box/tutorialStepup" : "box/stepup", &body, this,
                    callfuncND_selector(CCBSceneStepUp::onHttpRequestCompleted));
        setTouchEnabled(false);
    } else if (timeline == "SceneOut" || timeline == "SceneOutLoad" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

// ---- The guide ----

void CCBSceneStepUp::setCursorShown(bool shown) { show(getChildByTag(kCursorTag), shown); }

bool CCBSceneStepUp::supportMessageShown() const { return m_supportMessage && m_supportMessage->isVisible(); }

void CCBSceneStepUp::placeCursor()
{
    if (_ccbButtonPowerUp && !getChildByTag(kCursorTag)) {
        if (CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile()) {
            const CCPoint at = _ccbButtonPowerUp->getPosition();
            cursor->setPosition(CCPoint(160.f + at.x, 121.f + at.y));
            cursor->setCursolFrameSize(_ccbButtonPowerUp->getContentSize());
            addChild(cursor, 1, kCursorTag);
        }
    }
    if (guide()->getFirstStepupStep() != 30 || m_supportMessage) {
        return;
    }
    if (!m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchRegistered = true;
    }
    const float y = (_ccbFooter ? _ccbFooter->getPositionY() : 0.f) + 150.f;
    m_supportMessage = powerup_guide::createSupportMessage(this, y);
    show(_ccbStepUpButton, false);
    setCursorShown(false);
    if (m_supportMessage) {
        m_supportMessage->showMessage(static_cast<SUPPORT_MESSAGE>(kGuideMessage));
        m_supportMessage->setVisible(true);
    }
    setTouchEnabled(true);
}

bool CCBSceneStepUp::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!supportMessageShown()) {
        return false;
    }
    if (!m_supportMessage->nextMessage()) {
        m_supportMessage->setVisible(false);
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        setCursorShown(true);
        show(_ccbStepUpButton, true);
    }
    return true;
}

// ---- The request and its reply ----

void CCBSceneStepUp::createPostData(picojson::object& body) const
{
    picojson::array skills;
    for (int id : m_keptSkills) {
        skills.push_back(picojson::value(static_cast<double>(id)));
    }
    body["skill"] = picojson::value(skills);
    body["stepup"] = picojson::value(static_cast<double>(m_compositeData.baseInventoryId));
    body["material"] = picojson::value(static_cast<double>(m_compositeData.materialInventoryId));
    body["player"] = picojson::value(picojson::object());
}

void CCBSceneStepUp::saveLocalData(KvHttpResponseData* response)
{
    calcCompositeBaseResultData();
    static const picojson::object kEmpty;
    const picojson::object& reply = response ? JsonRead::asObject(response->getRoot()) : kEmpty;

    const int baseId = m_compositeData.baseInventoryId;
    savemonsterdata record = owned(baseId);
    // What the reply does not carry keeps the saved value.
    auto kept = [&reply](const char* key, int value) { return JsonRead::numOr(reply, key, value); };
    record.step = kept("aftersteplv", record.step);
    record.lv = kept("lv", record.lv);
    record.exp = kept("exp", record.exp);
    savemonster::readPlusValuesKept(reply, record);
    const int material = JsonRead::num(reply, "material");
    for (const auto& entry : JsonRead::object(reply, "stepup")) {
        if (entry.second.is<picojson::object>()) {
            applySkills(entry.second.get<picojson::object>(), record);
        }
    }
    save()->setMonsterDataFromInventoryId(baseId, &record);
    if (m_isGuide) {
        const int key = JsonRead::num(reply, "key_id");
        savemonsterdata copy = record;
        copy.inventoryId = key;
        save()->setMonsterDataFromInventoryId(key, &copy);
        m_compositeData.baseInventoryId = key;
    }
    m_compositeResultData.monsters[StepUpResultData::kAfter] = record;
    save()->removeMonsterDataFromInventoryId(material);

    SavePlayerData player;
    save()->getPlayerData(&player);
    player.coin = kept("gold", player.coin);
    save()->setPlayerData(&player);

    const std::string kind = printed("%d", record.serialid);
    SaveMonsterLibraryData library;
    if (!save()->getMonsterLibraryData(kind, &library) || library.state == 1) {
        library.state = 2;
        save()->setMonsterLibraryData(kind, &library);
    }
    if (record.step == kGuideAchievementStep && record.serialid == kGuideKind) {
        Achievement::getAchievementData.push_back("no_82");
    }
}

void CCBSceneStepUp::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData data(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&data)) {
        setKeypadEnabled(true);
        return;
    }
    const int baseKind = owned(m_compositeData.baseInventoryId).serialid;
    const int materialKind = owned(m_compositeData.materialInventoryId).serialid;
    const picojson::object& root = JsonRead::asObject(data.getRoot());
    const int success = JsonRead::has(root, "success") ? JsonRead::num(root, "success") : 1;
    saveLocalData(&data);
    CCBSceneStepUpStage::s_CompositeData.baseKindId = baseKind;
    CCBSceneStepUpStage::s_CompositeData.materialKindId = materialKind;
    CCBSceneStepUpStage::s_CompositeData.success = success;
    const savemonsterdata& after = m_compositeResultData.monsters[StepUpResultData::kAfter];
    Log::writef(LogLevel::Info, "stepup", "saved %04d at step %d, material %04d removed",
                m_compositeData.baseInventoryId, after.step, m_compositeData.materialInventoryId);
    m_compositeData.materialInventoryId = -1;
    CCBSceneManager::sharedCCBSceneManager()->openScene(kStageScene, nullptr, nullptr);
    CriManager::sharedCriManager()->stopADXBGM(1.0f);
}
