#include "ccb/scene/CCBSceneSendMonsterResult.h"

#include <algorithm>
#include <cstdio>

#include "battle/CharacterManager.h"
#include "ccb/scene/CCBSceneSendMonsterStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const char* const kMarkNames[11] = {"_ccbSpriteLvUp",  "_ccbSpriteHpUp",  "_ccbSpriteHpDw",  "_ccbSpriteMpUp",
                                    "_ccbSpriteMpDw",  "_ccbSpriteAtkUp", "_ccbSpriteAtkDw", "_ccbSpriteDefUp",
                                    "_ccbSpriteDefDw", "_ccbSpriteSpdUp", "_ccbSpriteSpdDw"};

void setLabel(CCLabelTTF* label, const std::string& value)
{
    if (label) {
        label->setString(value.c_str());
    }
}

void setNodeVisible(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

// A gauge of that width, 7 points high; hidden at 0 or below.
void setGauge(CCSprite* gauge, int width)
{
    if (!gauge) {
        return;
    }
    gauge->setTextureRect(CCRect(0, 0, static_cast<float>(std::max(width, 0)), 7.f));
    gauge->setVisible(width > 0);
}

CCPoint effectPlace()
{
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    return CCPoint(win.width / 2.f, win.height * 3.f / 4.f - 20.f);
}

} // namespace

CCBSceneSendMonsterResult::~CCBSceneSendMonsterResult() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneSendMonsterResult::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodeMonster", _ccbNodeMonster),
        boundMember("_ccbNodeSrcStatus", _ccbNodeSrcStatus),
        boundMember("_ccbNodeDstStatus", _ccbNodeDstStatus),
        boundMember("_ccbLabelNextExp", _ccbLabelNextExp),
        boundMember("_ccbSpriteGaugeExp", _ccbSpriteGaugeExp),
        boundMember("_ccbSpriteGaugeExpUp", _ccbSpriteGaugeExpUp),
        boundMember("_ccbButtonContinue", _ccbButtonContinue),
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbConfirmMessage", _ccbConfirmMessage),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbMonsterNameInSkill", _ccbMonsterNameInSkill),
        boundMember("_ccbLvMessageInSkill", _ccbLvMessageInSkill),
        boundMember("_ccbUIQuestComplete", _ccbUIQuestComplete),
        boundMember("_ccbUIResultMessage", _ccbUIResultMessage),
        boundMember("_ccbFullScreenButton", _ccbFullScreenButton),
        boundMember("_ccbResultMessage", _ccbResultMessage),
        boundMember("_skillNoticeMessage", _skillNoticeMessage),
        boundMember("_ccbNewSkill", _ccbNewSkill),
        boundMember("_ccbSkillIcon", _ccbSkillIcon),
    };
    addBoundMembers(table, kMarkNames, _ccbMarks);
    return table;
}

bool CCBSceneSendMonsterResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneSendMonsterResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOk:", CCBSceneSendMonsterResult::pressedOk);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneSendMonsterResult::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneSendMonsterResult::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneSendMonsterResult::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(3);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(nullptr, nullptr, nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENESENDMONSTERRESULT_148_0").c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->sceneIn();
    }
    setNodeVisible(_ccbFullScreenButton, false);
    refresh();
    setTouchEnabled(false);
    if (getTutorialStep() <= 99) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbButtonContinue) {
            _ccbButtonContinue->setEnabled(false);
        }
    }
}

void CCBSceneSendMonsterResult::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    m_pace.restore();
    CCBSceneLayer::onExit();
}

void CCBSceneSendMonsterResult::refresh()
{
    if (_ccbNodeMonster) {
        _ccbNodeMonster->removeAllChildrenWithCleanup(true);
    }
    for (CCNode* mark : _ccbMarks) {
        setNodeVisible(mark, false);
    }
    const SendMonsterResultData result = CCBSceneSendMonsterStart::getCompositeResultData();
    MonsterParameter before;
    MonsterParameter after;
    before.getMonsterParameterFromSaveData(result.before);
    after.getMonsterParameterFromSaveData(result.after);

    MasterExtraQuestData map;
    KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(result.confirmedMapId, &map);
    setLabel(_ccbConfirmMessage, DataTextFormat::format(text("CCBSCENESENDMONSTERRESULT_341_0"), {map.name}));

    if (const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(result.before.serialid)) {
        if (CCNode* animation = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file)) {
            if (CCScheduler* scheduler = animation->getScheduler()) {
                m_pace.slow(scheduler, 0.8f);
            }
            if (_ccbNodeMonster) {
                _ccbNodeMonster->addChild(animation);
            }
        }
    }
    CCString* name = after.getName();
    const std::string monsterName = name ? name->getCString() : "";
    setLabel(_ccbMonsterName, monsterName);

    setStatus(_ccbNodeSrcStatus, result.before, before.getLevel(), before.getMaxLevel());
    setStatus(_ccbNodeDstStatus, result.after, after.getLevel(), after.getMaxLevel());
    const int values[2][5] = {
        {before.getMaxHP(), before.getMaxMP(), before.getAttack(), before.getDefense(), before.getSpeed()},
        {after.getMaxHP(), after.getMaxMP(), after.getAttack(), after.getDefense(), after.getSpeed()}};
    setNodeVisible(_ccbMarks[0], after.getLevel() > before.getLevel());
    for (int i = 0; i < 5; ++i) {
        setNodeVisible(_ccbMarks[1 + 2 * i], values[1][i] > values[0][i]);
        setNodeVisible(_ccbMarks[2 + 2 * i], values[1][i] < values[0][i]);
    }
    setExperience(result.before, result.after);

    const bool english = DungeonClearInfo::getCurrentLanguage() == 0;
    const std::string named = english ? KvMacro::getArticleStr(monsterName.c_str(), 0) + monsterName : monsterName;
    if (after.getLevel() == before.getLevel()) {
        setLabel(_ccbResultMessage, KvMacro::capitalizeStr(
                                        DataTextFormat::format(text("CCBSCENESENDMONSTERRESULT_507_0"), {named}).c_str()));
        scheduleOnce(schedule_selector(CCBSceneSendMonsterResult::doQuestQlear), 1.f);
        return;
    }
    m_levelUp = true;
    setLabel(_ccbMonsterNameInSkill, monsterName);
    char level[32];
    std::snprintf(level, sizeof level, "Lv:    %d", after.getLevel());
    setLabel(_ccbLvMessageInSkill, level);
    setLabel(_ccbResultMessage, KvMacro::capitalizeStr(
                                    DataTextFormat::format(text("CCBSCENESENDMONSTERRESULT_521_0"), {named}).c_str()));
    collectReleasedSkills(result.before.serialid, before.getLevel(), after.getLevel());
}

void CCBSceneSendMonsterResult::setStatus(CCNode* node, const savemonsterdata& monster, int level, int maxLevel)
{
    if (!node || !node->getChildren()) {
        return;
    }
    MonsterParameter view;
    view.getMonsterParameterFromSaveData(monster);
    const int values[5] = {view.getMaxHP(), view.getMaxMP(), view.getAttack(), view.getDefense(), view.getSpeed()};
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; i < children->count() && i < 6; ++i) {
        auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i));
        if (!label) {
            continue;
        }
        if (i == 0) {
            label->setString(level == maxLevel ? "MAX" : std::to_string(level).c_str());
        } else {
            label->setString(std::to_string(values[i - 1]).c_str());
        }
    }
}

void CCBSceneSendMonsterResult::setExperience(const savemonsterdata& before, const savemonsterdata& after)
{
    MonsterParameter view;
    view.getMonsterParameterFromSaveData(after);
    const int level = view.getLevel();
    const float grow = view.getGrowType();
    const int start = KvCommon::calcNowLvNeedTotalExp(level, grow);
    const int into = after.exp - start;
    const int need = level < view.getMaxLevel() ? KvCommon::calcNextLvNeedExp(level, grow) : into;
    if (need <= 0) {
        // A monster at its maximum level with no experience into it: both gauges full.
        setGauge(_ccbSpriteGaugeExp, static_cast<int>(kGaugeWidth));
        setGauge(_ccbSpriteGaugeExpUp, static_cast<int>(kGaugeWidth));
        setLabel(_ccbLabelNextExp, "0");
        return;
    }
    const float width = kGaugeWidth;
    setGauge(_ccbSpriteGaugeExp, static_cast<int>(static_cast<float>(std::max(0, before.exp - start)) / need * width));
    setGauge(_ccbSpriteGaugeExpUp, into >= need ? static_cast<int>(width)
                                                : static_cast<int>(static_cast<float>(std::min(into, need)) / need * width));
    setLabel(_ccbLabelNextExp, std::to_string(need - std::min(into, need)));
}

void CCBSceneSendMonsterResult::collectReleasedSkills(int serialId, int levelBefore, int levelAfter)
{
    MasterMonsterData kind;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    master->getMonsterData(serialId, &kind);
    const int skills[4][2] = {{kind.skill_4, kind.skill_4_release_level},
                              {kind.skill_3, kind.skill_3_release_level},
                              {kind.skill_2, kind.skill_2_release_level},
                              {kind.skill_1, kind.skill_1_release_level}};
    m_releasedSkills.clear();
    for (const auto& skill : skills) {
        MasterSkillData data;
        if (skill[1] >= levelBefore && skill[1] < levelAfter && master->getSkillData(skill[0], &data)) {
            m_releasedSkills.push_back(data);
        }
    }
}

// ---- The effect and the skill view ----

void CCBSceneSendMonsterResult::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
    if (_ccbButtonContinue) {
        _ccbButtonContinue->setEnabled(enabled);
    }
}

void CCBSceneSendMonsterResult::setAdvanceEnabled(bool enabled) { setTouchEnabled(enabled); }

void CCBSceneSendMonsterResult::levelUpEffect()
{
    m_effectState = -1;
    CriManager* sound = CriManager::sharedCriManager();
    m_effectDelay = static_cast<float>(sound->getMELength("me_0003") + 300) / 1000.f;
    scheduleOnce(schedule_selector(CCBSceneSendMonsterResult::onCheckSound), m_effectDelay);
    sound->playADXME("me_0003", false, 0.3f);
    setAdvanceEnabled(false);
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    if (CCNode* effect = manager->readCCBFromFile("interface/scene/CCBPowerupLvup.ccbi")) {
        effect->setPosition(effectPlace());
        addChild(effect);
    }
    if (CCNode* flash = manager->readCCBFromFile("interface/scene/CCBPowerupLvupFlash.ccbi")) {
        flash->setPosition(CCPoint(0.f, 20.f));
        if (_ccbNodeMonster) {
            _ccbNodeMonster->addChild(flash, 9000, kFlashTag);
        }
    }
}

void CCBSceneSendMonsterResult::onCheckSound(float dt)
{
    (void)dt;
    CriManager::sharedCriManager()->forceStopADXME();
    m_effectState = 2;
    setNodeVisible(_ccbFullScreenButton, true);
    scheduleOnce(schedule_selector(CCBSceneSendMonsterResult::doQuestQlear), 1.f);
}

void CCBSceneSendMonsterResult::doQuestQlear(float dt)
{
    (void)dt;
    if (m_levelUp && _ccbNodeMonster) {
        _ccbNodeMonster->removeChildByTag(kFlashTag, true);
    }
    if (CCNode* part = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/sceneparts/CCBScenePartsSendMonsterQuestClear.ccbi")) {
        part->setPosition(effectPlace());
        addChild(part, 9000, kFlashTag);
    }
}

void CCBSceneSendMonsterResult::pressedNext(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    setNodeVisible(_ccbFullScreenButton, false);
    if (!m_levelUp) {
        enableBack();
        return;
    }
    setAdvanceEnabled(false);
    runTimeline("SceneShowSkill");
}

void CCBSceneSendMonsterResult::showReleasedSkill()
{
    if (m_releasedSkills.empty()) {
        setLabel(_skillNoticeMessage, text("CCBSCENESENDMONSTERRESULT_646_0"));
        enableBack();
        return;
    }
    if (m_nextSkill == 0) {
        setLabel(_skillNoticeMessage, "");
    }
    const MasterSkillData& skill = m_releasedSkills[m_nextSkill];
    if (_ccbSkillIcon) {
        char file[48];
        std::snprintf(file, sizeof file, "images/layout/icon_tokugi_%d.png", skill.bg_color);
        if (CCSprite* picture = CCSprite::create(file)) {
            _ccbSkillIcon->setDisplayFrame(picture->displayFrame());
        }
    }
    if (_ccbNewSkill) {
        _ccbNewSkill->close();
        _ccbNewSkill->append(skill.skill_name.c_str(), ccYELLOW);
        _ccbNewSkill->append(text("CCBSCENESENDMONSTERRESULT_660_0").c_str(), ccWHITE);
        _ccbNewSkill->setVisible(true);
    }
    if (++m_nextSkill >= m_releasedSkills.size()) {
        enableBack();
        return;
    }
    setNodeVisible(_ccbFullScreenButton, true);
    setTouchEnabled(true);
}

void CCBSceneSendMonsterResult::enableBack()
{
    setNodeVisible(_ccbFullScreenButton, false);
    setNodeVisible(_ccbUIResultMessage, false);
    setNodeVisible(_ccbUIQuestComplete, true);
    setTouchEnabled(true);
}

void CCBSceneSendMonsterResult::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    setTouchEnabled(true);
}

// ---- Leaving ----

void CCBSceneSendMonsterResult::pressedOk(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    changeScene("CCBSceneExtraMapList.ccbi");
}

void CCBSceneSendMonsterResult::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

void CCBSceneSendMonsterResult::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline("SceneOut");
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneSendMonsterResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" && m_levelUp) {
        levelUpEffect();
    } else if (timeline == "SceneIdle") {
        setNodeVisible(_ccbFullScreenButton, true);
        setTouchEnabled(true);
    } else if (timeline == "SceneShowSkill") {
        showReleasedSkill();
    } else if (timeline == "fadein") {
        removeChildByTag(kFlashTag, true);
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
