#include "ccb/scene/powerup/CCBScenePowerUpResult.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBStatusDown.h"
#include "ccb/obj/CCBStatusUp.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/powerup/PowerUpResultParts.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "data/DataManagers.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/IconPictures.h"

using namespace powerup_result;

namespace {

const char* const kPowerUpScene = "CCBScenePowerUp.ccbi";
const char* const kBaseSelectScene = "CCBScenePowerUpBaseSelect.ccbi";
const char* const kTipFiles[3] = {"images/layout/tips_levelup_1.png", "images/layout/tips_levelup_2.png",
                                  "images/layout/tips_levelup_3.png"};
const float kResultTimeScale = 0.8f;
const float kSupportMessageY = 118.f;
const float kTipMoveTime = 0.1f;
const float kCloseDelay = 0.5f;
const int kAnimationTag = 0;
const int kTipTag = 10000;
const int kPowerUpResultCaptionIcon = 44;
const int kPowerUpResultFooterTab = 2;
const int kEnglish = 0;
const int kTipsStep = 40;
const int kTipsDoneStep = 50;
const int kTutorialDoneStep = 100;
// The rank chain is followed at most this far: master data that loops ends the chain.
const int kMaxRankSteps = 64;
// Reaching this skill's top rank unlocks an achievement.
const int kRankAchievementSkill = 10100104;

// Support messages of the tips, in order.
const int kTipMessages[] = {85, 86, 87, 88, 89};

PowerUpResultData resultData()
{
    PowerUpResultData data;
    CCBScenePowerUp::getCompositeResultData(&data);
    return data;
}

std::string formatted(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return DataTextFormat::format(text(key), args);
}

std::string messageLabel(const char* key)
{
    MessageManager messages;
    engine::CCString* label = messages.getMessageLabelValue(key);
    return label ? label->getCString() : "";
}

bool skillOf(int id, MasterSkillData* skill)
{
    return id > 0 && master()->getSkillData(id, skill);
}

// The first rank of a family: the original id's digits followed by "01"; 0 when that is no id.
int firstRankOf(int originalId)
{
    const long long id = static_cast<long long>(originalId) * 100 + 1;
    return originalId > 0 && id <= INT_MAX ? static_cast<int>(id) : 0;
}

// A skill whose next rank is a skill of the master data.
bool hasNextRank(int id)
{
    MasterSkillData skill;
    return skillOf(id, &skill) && master()->isSkillExist(skill.rank_up_id);
}

} // namespace

CCBScenePowerUpResult::~CCBScenePowerUpResult() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePowerUpResult::boundMembers()
{
    return {
        boundMember("_ccbBaseNode", _ccbBaseNode),
        boundMember("_ccbUIDenjuMore", _ccbUIDenjuMore),
        boundMember("_confirmMessage", _confirmMessage),
    };
}

bool CCBScenePowerUpResult::assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName,
                                            engine::CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

// ---- Entry and leaving ----

bool CCBScenePowerUpResult::firstPowerUpDone() const
{
    return m_firstPowerUpState == CCBScenePowerUp::kFirstPowerUpDone;
}

void CCBScenePowerUpResult::onEnter()
{
    CCBSceneLayer::onEnter();
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    m_firstPowerUpState = player.first_powerup;
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(firstPowerUpDone());
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUpResult::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kPowerUpResultFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_POWERUP");
    }
    setShown(_ccbFullScreenButton, false);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_26_0").c_str());
        _ccbCaption->setCaptionIcon(kPowerUpResultCaptionIcon);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->sceneIn();
    }
    refresh();
    setTouchEnabled(false);
    if (getTutorialStep() <= 99) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        setButtonsEnabled(false);
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0023", false, 1.0f);
}

void CCBScenePowerUpResult::onExit()
{
    if (m_touchHandler) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    PowerUpResultScreen::onExit();
}

void CCBScenePowerUpResult::completedAnimationSequenceNamed(const char* name)
{
    if (TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() == kTutorialDoneStep) {
        CCBSceneLayer::completedAnimationSequenceNamed(name);
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setShown(_ccbFullScreenButton, true);
        initTutorial();
    } else if (timeline == "SceneShowSkill") {
        if (m_newSkills.empty() && m_rankedSkills.empty()) {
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

void CCBScenePowerUpResult::setTouchEnabled(bool enabled)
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
    if (firstPowerUpDone()) {
        setKeypadEnabled(enabled);
    }
}

// ---- The columns ----

CCBScenePowerUpResult::Column CCBScenePowerUpResult::beforeColumn() const
{
    Column column;
    if (!firstPowerUpDone()) {
        MasterMonsterData kind;
        master()->getMonsterData(CCBScenePowerUp::kTutorialBaseKind, &kind);
        const int values[kStatCount] = {1, kind.default_hp, kind.default_mp, kind.default_attack,
                                        kind.default_defense, kind.default_speed, kind.default_intelli};
        std::copy(values, values + kStatCount, column.value);
        column.growType = kind.grow_type;
        column.name = kind.name;
        return column;
    }
    return columnOf(resultData().beforeData);
}

CCBScenePowerUpResult::Column CCBScenePowerUpResult::afterColumn() const
{
    return columnOf(resultData().afterData);
}

void CCBScenePowerUpResult::refresh()
{
    refreshMonster();
    const Column before = beforeColumn();
    const Column after = afterColumn();
    for (int stat = 0; stat < kStatCount; ++stat) {
        setText(labelAt(_ccbNodeSrcStatus, stat), printInt("%d", before.value[stat]));
        setText(labelAt(_ccbNodeDstStatus, stat), printInt("%d", after.value[stat]));
    }
    if (after.value[kLevel] == after.maxLevel) {
        setText(labelAt(_ccbNodeDstStatus, kLevel), messageLabel("MESSAGE_LEVEL_MAX"));
    }
    setText(_ccbMonsterName, after.name);
    refreshMarks(before, after);
    engine::Log::writef(engine::LogLevel::Info, "powerup", "result %s Lv %d -> %d, experience +%d", after.name.c_str(),
                        before.value[kLevel], after.value[kLevel], resultData().getExp);
    setText(_ccbLabelGetExp, printInt("%d", resultData().getExp));
    dispExpGauge();
    refreshMessages(before, after);
    collectSkills(before);
}

void CCBScenePowerUpResult::refreshMonster()
{
    if (!_ccbNodeMonster) {
        return;
    }
    _ccbNodeMonster->removeChildByTag(kAnimationTag, true);
    const int kind = firstPowerUpDone() ? resultData().beforeData.serialid : CCBScenePowerUp::kTutorialBaseKind;
    if (const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(kind)) {
        if (engine::CCNode* animation = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file)) {
            _ccbNodeMonster->addChild(animation, 0, kAnimationTag);
        }
    }
    engine::CCDirector::sharedDirector()->getScheduler()->setTimeScale(kResultTimeScale);
}

void CCBScenePowerUpResult::refreshMarks(const Column& before, const Column& after)
{
    showMarks({_ccbSpriteUp, _ccbSpriteDw, _ccbNodeArrow}, _ccbNodeDstStatus, before, after, false);
}

void CCBScenePowerUpResult::dispExpGauge()
{
    for (engine::CCNode* bar : {_ccbSpriteGaugeExpBase, _ccbSpriteGaugeExp, _ccbSpriteGaugeExpUp, _ccbSpriteGaugeExpFrame}) {
        setShown(bar, true);
    }
    const Column before = beforeColumn();
    const Column after = afterColumn();
    if (after.value[kLevel] < after.maxLevel) {
        setText(_ccbTextNextExp, text("CCBSCENEPOWERUPRESULT_831_0"));
    } else {
        if (before.value[kLevel] == after.value[kLevel]) {
            setText(_ccbLabelGetExp, "0");
        }
        setText(_ccbTextNextExp, text("CCBSCENEPOWERUPRESULT_826_0"));
    }
    setText(_ccbLabelNextExp, printInt("%d", showExpBars(_ccbSpriteGaugeExp, _ccbSpriteGaugeExpUp, before.exp, after)));
    setShown(_ccbLabelNextExp, false);
}

void CCBScenePowerUpResult::refreshMessages(const Column& before, const Column& after)
{
    const bool english = DungeonClearInfo::getCurrentLanguage() == kEnglish;
    const std::string& name = after.name;
    if (before.value[kLevel] == after.value[kLevel]) {
        const char* key = before.value[kLevel] == after.maxLevel ? "CCBSCENEPOWERUPRESULT_711_0"
                                                                  : "CCBSCENEPOWERUPRESULT_709_0";
        setText(_ccbResultMessage, formatted(key, {name}));
    } else {
        setText(_ccbMonsterNameInSkill, name);
        setText(_ccbLvMessageInSkill, printInt("Lv:    %d", after.value[kLevel]));
        std::string message = formatted("CCBSCENEPOWERUPRESULT_722_0", {name});
        setText(_ccbResultMessage, english ? KvMacro::capitalizeStr(message.c_str()) : message);
    }
    if (english) {
        const std::string confirm = formatted("CCBSCENEPOWERUPRESULT_786_0",
                                              {KvMacro::getArticleStr(name.c_str(), 0), name});
        setText(_confirmMessage, KvMacro::capitalizeStr(confirm.c_str()));
    } else {
        setText(_confirmMessage, formatted("CCBSCENEPOWERUPRESULT_786_0", {name}));
    }
    Achievement::sendAchievement();
    if (after.value[kLevel] == after.maxLevel) {
        Achievement::unlockAchievementRank(after.rarity);
    }
}

// ---- Skills ----

void CCBScenePowerUpResult::collectSkills(const Column& before)
{
    m_newSkills.clear();
    m_rankedSkills.clear();
    m_skillIndex = 0;
    const savemonsterdata after = resultData().afterData;
    for (int i = 0; i < 4; ++i) {
        MasterSkillData skill;
        if (after.skill_state[i] == 2) {
            if (skillOf(after.skill[i], &skill)) {
                m_newSkills.push_back(skill);
            }
        } else if (after.skill_state[i] == 1) {
            for (int start : before.skill) {
                std::vector<MasterSkillData> chain;
                int id = start;
                bool reached = false;
                for (int step = 0; step < kMaxRankSteps && skillOf(id, &skill); ++step) {
                    MasterSkillData next;
                    if (!skillOf(skill.rank_up_id, &next)) {
                        break;
                    }
                    chain.push_back(next);
                    id = next.id;
                    if (id == after.skill[i]) {
                        reached = true;
                        break;
                    }
                }
                if (reached) {
                    m_rankedSkills.insert(m_rankedSkills.end(), chain.begin(), chain.end());
                    break;
                }
            }
        }
    }
}

void CCBScenePowerUpResult::showReleasedSkill()
{
    if (m_allShown) {
        bringButtonsBack();
        m_allShown = false;
    } else if (!m_newSkills.empty()) {
        showNewSkill();
    } else if (!m_rankedSkills.empty()) {
        showRankedSkill();
    }
}

void CCBScenePowerUpResult::showNewSkill()
{
    if (m_skillIndex == 0) {
        setText(_skillNoticeMessage, "");
        setShown(_skillNoticeMessage, true);
    }
    const MasterSkillData skill = m_newSkills[std::min(m_skillIndex, m_newSkills.size() - 1)];
    if (skill.skill_name.empty()) {
        setShown(_ccbResultMessage, false);
        setShown(_skillNoticeMessage, false);
        bringButtonsBack();
        m_allShown = false;
        return;
    }
    engine::Log::writef(engine::LogLevel::Info, "powerup", "new skill %s", skill.skill_name.c_str());
    showLearnedSkill(_ccbSkillIcon, _ccbNewSkill, skill, "CCBSCENEPOWERUPRESULT_1070_0");
    if (m_skillIndex + 1 < m_newSkills.size()) {
        setShown(_ccbFullScreenButton, true);
        ++m_skillIndex;
        return;
    }
    if (m_rankedSkills.empty()) {
        m_allShown = true;
    } else {
        m_newSkills.clear();
        m_skillIndex = 0;
    }
    setShown(_ccbFullScreenButton, true);
}

void CCBScenePowerUpResult::showRankedSkill()
{
    if (m_skillIndex == 0) {
        setText(_skillNoticeMessage, text("CCBSCENEPOWERUPRESULT_1089_0"));
        setShown(_skillNoticeMessage, true);
        for (engine::CCNode* node : {static_cast<engine::CCNode*>(_ccbSkillIcon),
                                     static_cast<engine::CCNode*>(_ccbNewSkill)}) {
            if (node) {
                node->setPositionY(30.f);
            }
        }
    }
    const MasterSkillData skill = m_rankedSkills[std::min(m_skillIndex, m_rankedSkills.size() - 1)];
    MasterSkillData first;
    if (skillOf(firstRankOf(skill.original_id), &first)) {
        std::string rank;
        if (!master()->isSkillExist(skill.rank_up_id)) {
            rank = text("CCBSCENEPOWERUPRESULT_1108_0");
            if (skill.id == kRankAchievementSkill) {
                Achievement::unlockAchievement("no_29");
            }
        } else {
            const size_t plus = skill.skill_name.find('+');
            rank = plus == std::string::npos ? "" : skill.skill_name.substr(plus);
        }
        engine::Log::writef(engine::LogLevel::Info, "powerup", "ranked skill %s %s", first.skill_name.c_str(),
                            rank.c_str());
        showSkillIcon(_ccbSkillIcon, skill);
        if (_ccbNewSkill) {
            _ccbNewSkill->close();
            _ccbNewSkill->append(first.skill_name.c_str(), engine::ccWHITE, kMTFontSizeS);
            _ccbNewSkill->append(text("CCBSCENEPOWERUPRESULT_1127_0").c_str(), engine::ccWHITE, kMTFontSizeS);
            _ccbNewSkill->append(rank.c_str(), engine::ccYELLOW, kMTFontSizeS);
            _ccbNewSkill->append(text("CCBSCENEPOWERUPRESULT_1129_0").c_str(), engine::ccWHITE, kMTFontSizeS);
            _ccbNewSkill->setVisible(true);
        }
    }
    setShown(_ccbFullScreenButton, true);
    if (m_skillIndex + 1 >= m_rankedSkills.size()) {
        m_allShown = true;
    } else {
        ++m_skillIndex;
    }
}

// ---- Buttons ----

void CCBScenePowerUpResult::takeButtonsAway()
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    setButtonsEnabled(false);
    setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
}

void CCBScenePowerUpResult::bringButtonsBack()
{
    for (engine::CCNode* node : {static_cast<engine::CCNode*>(_ccbTextGetExp), static_cast<engine::CCNode*>(_ccbLabelGetExp),
                                 static_cast<engine::CCNode*>(_ccbFullScreenButton), _ccbUIResultMessage}) {
        setShown(node, false);
    }
    for (engine::CCNode* node : {static_cast<engine::CCNode*>(_ccbTextNextExp),
                                 static_cast<engine::CCNode*>(_ccbLabelNextExp), _ccbUIDenjuMore}) {
        setShown(node, true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setBackEnabled(true);
    }
    setButtonsEnabled(true);
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBScenePowerUpResult::pressedNext(engine::CCObject*, engine::CCControlEvent)
{
    if (m_supportMessage && m_supportMessage->isVisible()) {
        return;
    }
    playSE("se_00001");
    setShown(_ccbFullScreenButton, false);
    takeButtonsAway();
    runTimeline("SceneShowSkill");
}

bool CCBScenePowerUpResult::canGrowFurther() const
{
    const Column after = afterColumn();
    if (after.value[kLevel] < after.maxLevel) {
        return true;
    }
    return std::any_of(after.skill, after.skill + 4, hasNextRank);
}

void CCBScenePowerUpResult::pressedContinue(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00002");
    takeButtonsAway();
    if (!firstPowerUpDone()) {
        PowerUpCompositeData composite;
        CCBScenePowerUp::getCompositeData(&composite);
        composite.baseInventoryId = -1;
        CCBScenePowerUp::setCompositeData(composite);
        changeScene(kBaseSelectScene);
    } else if (canGrowFurther()) {
        changeScene(kPowerUpScene);
    } else {
        openInfoDialog("CCBSCENEPOWERUPRESULT_447_0");
    }
}

void CCBScenePowerUpResult::completeDialogClose(engine::CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (dialog == m_infoDialog && m_infoDialog) {
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        setButtonsEnabled(true);
        setTouchEnabled(true);
    }
}

void CCBScenePowerUpResult::pressedChange(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00001");
    takeButtonsAway();
    changeScene(kBaseSelectScene);
}

void CCBScenePowerUpResult::pressedBack(engine::CCObject*, engine::CCControlEvent)
{
    playSE("se_00003");
    changeScene(kBaseSelectScene);
}

void CCBScenePowerUpResult::keyBackClicked()
{
    setKeypadEnabled(false);
    if (m_infoDialog && m_infoDialog->isOpen()) {
        pressedDialogButtonName("ok");
        setKeypadEnabled(true);
    } else {
        pressedBack(nullptr, engine::CCControlEventTouchUpInside);
    }
}

// ---- The first power-up's tips ----

void CCBScenePowerUpResult::initTutorial()
{
    if (firstPowerUpDone()) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    setKeypadEnabled(false);
    if (TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() != kTipsStep) {
        return;
    }
    if (!m_touchHandler) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    if (!m_supportMessage) {
        const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
        m_supportMessage = powerup_guide::createSupportMessage(this, kSupportMessageY);
        if (m_supportMessage) {
            m_supportMessage->setPosition(engine::CCPoint(width / 2.f, kSupportMessageY));
        }
    }
    if (m_supportMessage) {
        m_supportMessage->showMessage(kTipMessages[0]);
        m_supportMessage->setVisible(true);
    }
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    player.first_powerup = CCBScenePowerUp::kFirstPowerUpDone;
    KvSaveDataManager::sharedSaveDataManager()->setPlayerData(&player);
}

bool CCBScenePowerUpResult::ccTouchBegan(engine::CCTouch*, engine::CCEvent*)
{
    return m_supportMessage && m_supportMessage->isVisible();
}

void CCBScenePowerUpResult::ccTouchEnded(engine::CCTouch*, engine::CCEvent*)
{
    if (!m_supportMessage || !m_supportMessage->isVisible() || m_supportMessage->nextMessage()) {
        return;
    }
    // nextMessage hides the balloon on its last page; the tips keep it up while they run.
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (tutorial->getFirstPowerUpStep() != kTipsStep) {
        scheduleOnce(schedule_selector(CCBScenePowerUpResult::closeTutorialMessage), kCloseDelay);
        return;
    }
    if (m_tipIndex >= 4) {
        setShown(_ccbBaseNode, true);
        setShown(m_tips[2], false);
        tutorial->setFirstPowerUpStep(kTipsDoneStep);
        scheduleOnce(schedule_selector(CCBScenePowerUpResult::closeTutorialMessage), kCloseDelay);
        return;
    }
    m_supportMessage->showMessage(kTipMessages[m_tipIndex + 1]);
    m_supportMessage->setVisible(true);
    switch (m_tipIndex) {
    case 0:
        setShown(_ccbBaseNode, false);
        openTipsWindow(kTipFiles[0], 0);
        break;
    case 1:
        setShown(m_tips[0], false);
        openTipsWindow(kTipFiles[1], 1);
        break;
    case 2:
        setShown(m_tips[1], false);
        break;
    default:
        openTipsWindow(kTipFiles[2], 2);
        break;
    }
    ++m_tipIndex;
}

void CCBScenePowerUpResult::openTipsWindow(const char* file, int index)
{
    engine::CCSprite* tip = engine::CCSprite::create(file);
    if (!tip || index < 0 || index > 2) {
        return;
    }
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const float design = engine::CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height;
    const float y = window.height / 2.f + (design == 480.f || design == 512.f ? 30.f : 0.f);
    tip->setPosition(engine::CCPoint(window.width, y));
    addChild(tip, kTipTag, kTipTag);
    tip->runAction(engine::CCEaseIn::create(engine::CCMoveTo::create(kTipMoveTime, engine::CCPoint(window.width / 2.f, y)),
                                            0.1f));
    m_tips[index] = tip;
}

void CCBScenePowerUpResult::closeTutorialMessage(float)
{
    setShown(m_supportMessage, false);
    setKeypadEnabled(true);
}
