#include "ccb/scene/powerupmap/CCBScenePowerUpResultMap.h"

#include <algorithm>

#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBStatusDown.h"
#include "ccb/obj/CCBStatusUp.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MessageManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/IconPictures.h"

using namespace powerup_result;

namespace {

const char* const kPowerUpMapScene = "CCBScenePowerUpMap.ccbi";
const char* const kBaseSelectMapScene = "CCBScenePowerUpBaseSelectMap.ccbi";
const char* const kBackground = "images/layout/bg_magicmap_quest.png";
const float kResultTimeScale = 0.8f;
const float kResultMessageWidth = 0.9f;  // of the design width
const int kAnimationTag = 0;
const int kPowerUpResultMapCaptionIcon = 10;
const int kPowerUpResultMapFooterTab = 2;
const int kVentureGuideStep = 1;
const int kVentureGuideOver = -1;

MapPowerUpResultData resultData()
{
    MapPowerUpResultData data;
    CCBScenePowerUpMap::getCompositeResultData(&data);
    return data;
}

std::string messageLabel(const char* key)
{
    MessageManager messages;
    engine::CCString* label = messages.getMessageLabelValue(key);
    return label ? label->getCString() : "";
}

} // namespace

CCBScenePowerUpResultMap::~CCBScenePowerUpResultMap() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePowerUpResultMap::boundMembers()
{
    return {
        boundMember("_ccbNodeBg", _ccbNodeBg),
        boundMember("_ccbUIQuestComplete", _ccbUIQuestComplete),
        boundMember("_ccbConfirmMessage", _ccbConfirmMessage),
    };
}

bool CCBScenePowerUpResultMap::assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                               engine::CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

// ---- Entry and leaving ----

void CCBScenePowerUpResultMap::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUpResultMap::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kPowerUpResultMapFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MAGIC_MAP_POWERUP_03");
    }
    setShown(_ccbFullScreenButton, false);
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpResultMap::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_28_0").c_str());
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kPowerUpResultMapCaptionIcon);
    }
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (tutorial->getFirstVentureStep() == kVentureGuideStep) {
        tutorial->setFirstVentureStep(kVentureGuideOver);
    }
    refresh();
    setTouchEnabled(false);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
}

void CCBScenePowerUpResultMap::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setShown(_ccbFullScreenButton, true);
    } else if (timeline == "SceneShowSkill") {
        if (m_newSkills.empty()) {
            setShown(_ccbResultMessage, false);
            bringButtonsBack();
            m_allShown = false;
        } else {
            showReleasedSkill();
        }
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBScenePowerUpResultMap::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
    if (_ccbButtonContinue) {
        _ccbButtonContinue->setTouchEnabled(enabled);
    }
    setKeypadEnabled(enabled);
}

// ---- The screen ----

void CCBScenePowerUpResultMap::refresh()
{
    const MapPowerUpResultData data = resultData();
    if (_ccbNodeBg) {
        iconpictures::setWholePicture(_ccbNodeBg, kBackground);
    }
    if (_ccbNodeMonster) {
        _ccbNodeMonster->removeChildByTag(kAnimationTag, true);
        const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(data.beforeData.serialid);
        if (engine::CCNode* animation = file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr) {
            _ccbNodeMonster->addChild(animation, 0, kAnimationTag);
        }
    }
    engine::CCDirector::sharedDirector()->getScheduler()->setTimeScale(kResultTimeScale);

    const Column before = columnOf(data.beforeData);
    const Column after = columnOf(data.afterData);
    for (int stat = 0; stat < kStatCount; ++stat) {
        setText(labelAt(_ccbNodeSrcStatus, stat), printInt("%d", before.value[stat]));
        setText(labelAt(_ccbNodeDstStatus, stat), printInt("%d", after.value[stat]));
    }
    if (before.value[kLevel] == before.maxLevel) {
        setText(labelAt(_ccbNodeSrcStatus, kLevel), messageLabel("MESSAGE_LEVEL_MAX"));
    }
    if (after.value[kLevel] == after.maxLevel) {
        setText(labelAt(_ccbNodeDstStatus, kLevel), messageLabel("MESSAGE_LEVEL_MAX"));
        Achievement::unlockAchievementRank(after.rarity);
    }
    setText(_ccbMonsterName, after.name);
    showMarks({_ccbSpriteUp, _ccbSpriteDw, _ccbNodeArrow}, _ccbNodeDstStatus, before, after, true);
    engine::Log::writef(engine::LogLevel::Info, "powerup", "map result %s Lv %d -> %d, experience +%d",
                        after.name.c_str(), before.value[kLevel], after.value[kLevel], data.getExp);
    setText(_ccbLabelGetExp, printInt("%d", data.getExp));
    dispExpGauge();

    m_levelledUp = before.value[kLevel] != after.value[kLevel];
    if (!m_levelledUp) {
        setText(_ccbResultMessage, DataTextFormat::format(text("CCBSCENEPOWERUPRESULTMAP_620_0"), {after.name}));
    } else {
        setText(_ccbMonsterNameInSkill, after.name);
        setText(_ccbLvMessageInSkill, printInt("Lv:    %d", after.value[kLevel]));
        if (_ccbResultMessage) {
            const float design = engine::CCEGLView::sharedOpenGLView()->getDesignResolutionSize().width;
            _ccbResultMessage->setWidth(kResultMessageWidth * design);
        }
        setText(_ccbResultMessage, DataTextFormat::format(text("CCBSCENEPOWERUPRESULTMAP_630_0"), {after.name}));
    }
    if (_ccbConfirmMessage) {
        // The label's own text is the format.
        const std::string format = _ccbConfirmMessage->getString();
        setText(_ccbConfirmMessage, DataTextFormat::format(format, {after.name}));
    }
    collectSkills(before, after);
}

void CCBScenePowerUpResultMap::dispExpGauge()
{
    for (engine::CCNode* bar : {_ccbSpriteGaugeExpBase, _ccbSpriteGaugeExp, _ccbSpriteGaugeExpUp, _ccbSpriteGaugeExpFrame}) {
        setShown(bar, true);
    }
    const MapPowerUpResultData data = resultData();
    const Column after = columnOf(data.afterData);
    const bool atMax = after.value[kLevel] >= after.maxLevel;
    setText(_ccbTextNextExp, text(atMax ? "CCBSCENEPOWERUPRESULTMAP_709_0" : "CCBSCENEPOWERUPRESULTMAP_714_0"));
    const int toNext = showExpBars(_ccbSpriteGaugeExp, _ccbSpriteGaugeExpUp, data.beforeData.exp, after);
    setText(_ccbLabelNextExp, atMax ? "" : printInt("%d", toNext));
    setShown(_ccbLabelNextExp, false);
}

// The skills the base's master record releases above the old level and up to the new one, from
// the fourth slot to the first.
void CCBScenePowerUpResultMap::collectSkills(const Column& before, const Column& after)
{
    m_newSkills.clear();
    m_skillIndex = 0;
    m_allShown = false;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterMonsterData kind;
    if (!master->getMonsterData(resultData().beforeData.serialid, &kind)) {
        return;
    }
    const int released[4][2] = {{kind.skill_1, kind.skill_1_release_level},
                                {kind.skill_2, kind.skill_2_release_level},
                                {kind.skill_3, kind.skill_3_release_level},
                                {kind.skill_4, kind.skill_4_release_level}};
    for (int i = 3; i >= 0; --i) {
        const int id = after.skill[i];
        if (id <= 0 || std::find(before.skill, before.skill + 4, id) != before.skill + 4) {
            continue;
        }
        for (const auto& slot : released) {
            MasterSkillData skill;
            if (slot[0] == id && slot[1] > before.value[kLevel] && slot[1] <= after.value[kLevel] &&
                master->getSkillData(id, &skill)) {
                m_newSkills.push_back(skill);
                break;
            }
        }
    }
}

void CCBScenePowerUpResultMap::showReleasedSkill()
{
    if (m_allShown) {
        bringButtonsBack();
        m_allShown = false;
        return;
    }
    if (m_newSkills.empty()) {
        return;
    }
    if (m_skillIndex == 0) {
        setText(_skillNoticeMessage, "");
        setShown(_skillNoticeMessage, true);
    }
    const MasterSkillData& skill = m_newSkills[std::min(m_skillIndex, m_newSkills.size() - 1)];
    engine::Log::writef(engine::LogLevel::Info, "powerup", "released skill %s", skill.skill_name.c_str());
    showLearnedSkill(_ccbSkillIcon, _ccbNewSkill, skill, "CCBSCENEPOWERUPRESULTMAP_855_0");
    setShown(_ccbFullScreenButton, true);
    if (m_skillIndex + 1 < m_newSkills.size()) {
        ++m_skillIndex;
    } else {
        m_allShown = true;
    }
}

// ---- Buttons ----

void CCBScenePowerUpResultMap::takeButtonsAway()
{
    if (_ccbCaption) {
        _ccbCaption->setEnabled(false);
    }
    setButtonsEnabled(false);
    setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
}

void CCBScenePowerUpResultMap::bringButtonsBack()
{
    for (engine::CCNode* node : {static_cast<engine::CCNode*>(_ccbTextGetExp), static_cast<engine::CCNode*>(_ccbLabelGetExp),
                                 static_cast<engine::CCNode*>(_ccbFullScreenButton), _ccbUIResultMessage}) {
        setShown(node, false);
    }
    for (engine::CCNode* node : {static_cast<engine::CCNode*>(_ccbTextNextExp),
                                 static_cast<engine::CCNode*>(_ccbLabelNextExp), _ccbUIQuestComplete}) {
        setShown(node, true);
    }
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
    setButtonsEnabled(true);
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBScenePowerUpResultMap::pressedNext(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    setShown(_ccbFullScreenButton, false);
    if (!m_levelledUp) {
        bringButtonsBack();
        return;
    }
    takeButtonsAway();
    runTimeline("SceneShowSkill");
}

void CCBScenePowerUpResultMap::pressedContinue(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00002");
    takeButtonsAway();
    const Column after = columnOf(resultData().afterData);
    if (after.value[kLevel] < after.maxLevel) {
        changeScene(kPowerUpMapScene);
    } else {
        openInfoDialog("CCBSCENEPOWERUPRESULTMAP_393_0");
    }
}

void CCBScenePowerUpResultMap::completeDialogClose(engine::CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (dialog == m_infoDialog && m_infoDialog) {
        if (_ccbCaption) {
            _ccbCaption->setEnabled(true);
        }
        setButtonsEnabled(true);
        setTouchEnabled(true);
    }
}

void CCBScenePowerUpResultMap::pressedChange(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    takeButtonsAway();
    changeScene(kBaseSelectMapScene);
}

void CCBScenePowerUpResultMap::pressedBack(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00003");
    changeScene(kBaseSelectMapScene);
}

void CCBScenePowerUpResultMap::pressedCaptionBack(engine::CCObject*)
{
    pressedBack(nullptr, engine::CCControlEventTouchUpInside);
}

void CCBScenePowerUpResultMap::keyBackClicked()
{
    pressedBack(nullptr, engine::CCControlEventTouchUpInside);
}
