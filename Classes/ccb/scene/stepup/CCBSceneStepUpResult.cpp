#include "ccb/scene/stepup/CCBSceneStepUpResult.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/StepUpWidgets.h"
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
#include "data/DataManagers.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

using stepup_widgets::printed;
using stepup_widgets::setText;
using stepup_widgets::show;
using stepup_widgets::enable;

const char* const kBaseSelectScene = "CCBSceneStepUpBaseSelect.ccbi";
const char* const kMatSelectScene = "CCBSceneStepUpMatSelect.ccbi";
const char* const kMarkNames[15] = {"_ccbSpriteLvUp",       "_ccbSpriteHpUp",  "_ccbSpriteHpDw",  "_ccbSpriteMpUp",
                                    "_ccbSpriteMpDw",       "_ccbSpriteAtkUp", "_ccbSpriteAtkDw", "_ccbSpriteDefUp",
                                    "_ccbSpriteDefDw",      "_ccbSpriteSpdUp", "_ccbSpriteSpdDw", "_ccbSpriteIntUp",
                                    "_ccbSpriteIntDw",      "_ccbSpriteMaxLevelUp", "_ccbSpriteMaxLevelDw"};
const char* const kGaugeNames[4] = {"_ccbSpriteGaugeExpBase", "_ccbSpriteGaugeExp", "_ccbSpriteGaugeExpUp",
                                    "_ccbSpriteGaugeExpFrame"};
constexpr int kStepUpResultFooterTab = 2;
constexpr int kStepUpResultCaptionIcon = 56;
constexpr int kTopRankAchievementSkill = 10100104;
constexpr float kTimeScale = 0.8f;
constexpr float kGaugeWidth = 198.f;
constexpr float kGaugeHeight = 7.f;
constexpr int kChainLimit = 100;  // a rank chain longer than this is taken as broken


std::string localized(const char* key) { return CCLocalizedString(key, ""); }

StepUpResultData resultData()
{
    StepUpResultData data;
    CCBSceneStepUp::getCompositeResultData(&data);
    return data;
}

std::string nameOf(const savemonsterdata& monster) { return monster.nick_name.empty() ? monster.name : monster.nick_name; }

void setBadge(CCSprite* sprite, int step)
{
    if (sprite) {
        iconpictures::setWholePicture(sprite, iconpictures::format("images/icon/status/powerup_%d.png", step));
    }
}

bool isGuideStep(int step) { return step == 0 || step == 10 || step == 20 || step == 30; }

} // namespace

CCBSceneStepUpResult::~CCBSceneStepUpResult() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneStepUpResult::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodeMonster", _ccbNodeMonster),
        boundMember("_ccbNodeSrcStatus", _ccbNodeSrcStatus),
        boundMember("_ccbNodeDstStatus", _ccbNodeDstStatus),
        boundMember("_ccbLevelLabel", _ccbLevelLabel),
        boundMember("_ccbTextNextExp", _ccbTextNextExp),
        boundMember("_ccbLabelNextExp", _ccbLabelNextExp),
        boundMember("_ccbTextGetExp", _ccbTextGetExp),
        boundMember("_ccbLabelGetExp", _ccbLabelGetExp),
        boundMember("_ccbButtonContinue", _ccbButtonContinue),
        boundMember("_ccbButtonOther", _ccbButtonOther),
        boundMember("_ccbButtonEnd", _ccbButtonEnd),
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbUIDenjuMore", _ccbUIDenjuMore),
        boundMember("_ccbUIResultMessage", _ccbUIResultMessage),
        boundMember("_ccbFullScreenButton", _ccbFullScreenButton),
        boundMember("_ccbResultMessage", _ccbResultMessage),
        boundMember("_skillNoticeMessage", _skillNoticeMessage),
        boundMember("_confirmMessage", _confirmMessage),
        boundMember("_ccbNewSkill", _ccbNewSkill),
        boundMember("_ccbSkillIcon", _ccbSkillIcon),
        boundMember("_ccbStepLvNode", _ccbStepLvNode),
        boundMember("_ccbImgResultMsgStepLv", _ccbImgResultMsgStepLv),
        boundMember("_ccbMaxLevelMiddle", _ccbMaxLevelMiddle),
        boundMember("_ccbMaxLevelBack", _ccbMaxLevelBack),
        boundMember("_ccbMaxLevelLabel", _ccbMaxLevelLabel),
    };
    addBoundMembers(table, kMarkNames, m_marks);
    addBoundMembers(table, kGaugeNames, m_gauges);
    return table;
}

bool CCBSceneStepUpResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneStepUpResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                         const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedContinue:", CCBSceneStepUpResult::pressedContinue);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOther:", CCBSceneStepUpResult::pressedOther);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedEnd:", CCBSceneStepUpResult::pressedEnd);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneStepUpResult::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry and exit ----

void CCBSceneStepUpResult::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneStepUpResult::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kStepUpResultFooterTab);
    }
    show(_ccbFullScreenButton, false);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(localized("CCBSCENEPARTSCAPTION_27_0").c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setBackVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kStepUpResultCaptionIcon);
    }
    refresh();
    SavePlayerData player;
    save()->getPlayerData(&player);
    m_isGuide = player.first_stepup == 0 && isGuideStep(TutorialManager::sharedTutorialManager()->getFirstStepupStep());
    if (m_isGuide) {
        m_guideMessageId = kGuideMessage;
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
    } else if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneStepUpResult::pressedBack), nullptr, nullptr);
    }
    setTouchEnabled(false);
    if (getTutorialStep() <= 99) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        setButtonsEnabled(false);
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0023", false, 1.0f);
}

void CCBSceneStepUpResult::onExit()
{
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    // The monster's slowed clock is the whole scene graph's: the next screen runs at full speed.
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    CCBSceneLayer::onExit();
}

void CCBSceneStepUpResult::setTouchEnabled(bool enabled)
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
}

void CCBSceneStepUpResult::setButtonsEnabled(bool enabled)
{
    enable(_ccbButtonContinue, enabled);
    enable(_ccbButtonOther, enabled);
    enable(_ccbButtonEnd, enabled);
}

// ---- The page ----

void CCBSceneStepUpResult::refresh()
{
    if (_ccbNodeMonster) {
        _ccbNodeMonster->removeChildByTag(0, true);
    }
    for (CCNode* mark : m_marks) {
        show(mark, false);
    }
    const StepUpResultData result = resultData();
    const savemonsterdata& before = result.monsters[StepUpResultData::kBefore];
    const savemonsterdata& after = result.monsters[StepUpResultData::kAfter];
    if (const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(before.serialid)) {
        if (CCNode* animation = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file)) {
            if (_ccbNodeMonster) {
                _ccbNodeMonster->addChild(animation, 0, 0);
            }
        }
    }
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(kTimeScale);
    Log::writef(LogLevel::Info, "stepup", "result %s step %d -> %d, Lv %d -> %d, HP +%d", nameOf(after).c_str(),
                before.step, after.step, before.lv, after.lv, after.hpPlus - before.hpPlus);

    auto column = [](CCNode* holder, int i) {
        return holder ? dynamic_cast<CCLabelBMFont*>(holder->getChildByTag(i)) : nullptr;
    };
    if (CCLabelBMFont* level = column(_ccbNodeSrcStatus, 0)) {
        if (after.lv == KvCommon::getRealMaxLevel(before)) {
            level->setString(localized("CCBSCENESTEPUPRESULT_471_0").c_str());
            level->setColor(ccYELLOW);
            level->setPosition(CCPoint(level->getPositionX() - 1.f, level->getPositionY() + 0.5f));
            if (_ccbLevelLabel) {
                _ccbLevelLabel->setColor(ccYELLOW);
            }
        } else {
            level->setString(printed("%d", after.lv).c_str());
            if (_ccbLevelLabel) {
                _ccbLevelLabel->setColor(ccWHITE);
            }
        }
    }
    const int beforeValues[6] = {before.max_hp, before.max_mp, before.atk, before.def, before.spd, before.intelli};
    const int gains[6] = {after.hpPlus - before.hpPlus,   after.mpPlus - before.mpPlus,
                          after.atkPlus - before.atkPlus, after.defPlus - before.defPlus,
                          after.spdPlus - before.spdPlus, after.intPlus - before.intPlus};
    for (int i = 0; i < 6; ++i) {
        setText(column(_ccbNodeSrcStatus, i + 1), printed("%d", beforeValues[i]));
        setText(column(_ccbNodeDstStatus, i + 1), printed("+ %d", gains[i]));
    }
    show(column(_ccbNodeSrcStatus, 7), false);
    setText(_ccbMonsterName, nameOf(after));
    show(column(_ccbNodeDstStatus, 0), false);

    if (!KvCommon::getAllowMaxLvIncrease()) {
        show(_ccbMaxLevelLabel, false);
        if (_ccbLevelLabel) {
            _ccbLevelLabel->setPositionX(104.f);
        }
        for (CCNode* holder : {_ccbNodeSrcStatus, _ccbNodeDstStatus}) {
            if (CCNode* level = holder ? holder->getChildByTag(0) : nullptr) {
                level->setPositionX(123.f);
            }
        }
        setText(_ccbMaxLevelMiddle, "");
        setText(_ccbMaxLevelBack, "");
    }

    if (_ccbStepLvNode) {
        auto* oldStep = dynamic_cast<CCSprite*>(_ccbStepLvNode->getChildByTag(0));
        CCNode* arrow = _ccbStepLvNode->getChildByTag(1);
        float shift = 0.f;
        if (before.step >= 1) {
            setBadge(oldStep, before.step);
        } else {
            show(oldStep, false);
            show(arrow, false);
            shift = (oldStep ? oldStep->getContentSize().width : 0.f) + (arrow ? arrow->getContentSize().width : 0.f);
        }
        setBadge(dynamic_cast<CCSprite*>(_ccbStepLvNode->getChildByTag(2)), after.step);
        if (_ccbMonsterName) {
            _ccbStepLvNode->setPosition(
                CCPoint(_ccbMonsterName->getPositionX() + _ccbMonsterName->getContentSize().width + 10.f - shift,
                        _ccbMonsterName->getPositionY() + 0.5f));
        }
        _ccbStepLvNode->setVisible(true);
    }
    for (int i = 1; i <= 11; i += 2) {
        show(m_marks[i], true);
    }
    setText(_ccbLabelGetExp, "0");

    const std::string name = nameOf(after);
    if (_ccbResultMessage) {
        const std::string message = KvMacro::capitalizeStr(
            DataTextFormat::format(localized("CCBSCENESTEPUPRESULT_585_0"), {name}).c_str());
        _ccbResultMessage->setString(message.c_str());
        const std::string lead = KvMacro::capitalizeStr(
            DataTextFormat::format(localized("CCBSCENESTEPUPRESULT_587_0"), {name}).c_str());
        const float width =
            CCLabelTTF::create(lead.c_str(), localized("LANGUAGEFONT_S").c_str(), _ccbResultMessage->getFontSize())
                ->getContentSize()
                .width;
        if (_ccbImgResultMsgStepLv) {
            setBadge(_ccbImgResultMsgStepLv, after.step);
            _ccbImgResultMsgStepLv->setPosition(CCPoint(_ccbResultMessage->getPositionX() + width + 1.f,
                                                        _ccbResultMessage->getPositionY() + 1.f));
        }
    }
    fillExperienceRow();
    collectSkills();
    if (_confirmMessage) {
        const std::string text = localized("CCBSCENESTEPUPRESULT_694_0");
        const std::string line =
            DungeonClearInfo::getCurrentLanguage() == 0
                ? DataTextFormat::format(text, {KvMacro::getArticleStr(name.c_str(), 0), name})
                : DataTextFormat::format(text, {name});
        _confirmMessage->setString(KvMacro::capitalizeStr(line.c_str()).c_str());
    }
    Achievement::sendAchievement();
}

void CCBSceneStepUpResult::fillExperienceRow()
{
    const savemonsterdata after = resultData().monsters[StepUpResultData::kAfter];
    MasterMonsterData kind;
    master()->getMonsterData(after.serialid, &kind);
    show(_ccbTextGetExp, false);
    show(_ccbLabelGetExp, false);
    show(_ccbTextNextExp, true);
    show(_ccbLabelNextExp, true);
    for (CCNode* gauge : m_gauges) {
        show(gauge, true);
    }
    if (after.lv < KvCommon::getRealMaxLevel(after)) {
        setText(_ccbTextNextExp, localized("CCBSCENESTEPUPRESULT_749_0"));
    } else {
        setText(_ccbTextNextExp, localized("CCBSCENESTEPUPRESULT_744_0"));
        setText(_ccbLabelNextExp, "");
        show(_ccbLabelNextExp, false);
        if (auto* gauge = dynamic_cast<CCScale9Sprite*>(m_gauges[1])) {
            gauge->setPreferredSize(CCSize(kGaugeWidth, kGaugeHeight));
        }
    }
    // Nothing is gained by a step-up: the gauge stays empty.
    show(m_gauges[1], false);
    show(m_gauges[2], false);
    show(_ccbTextNextExp, false);
    show(_ccbTextGetExp, true);
    setText(_ccbLabelNextExp, "0");
}

void CCBSceneStepUpResult::collectSkills()
{
    m_newSkills.clear();
    m_rankedSkills.clear();
    m_skillIndex = 0;
    m_allShown = false;
    const StepUpResultData result = resultData();
    const savemonsterdata& before = result.monsters[StepUpResultData::kBefore];
    const savemonsterdata& after = result.monsters[StepUpResultData::kAfter];
    for (int i = 0; i < 4; ++i) {
        MasterSkillData skill;
        if (after.skill_state[i] == 2) {
            if (master()->getSkillData(after.skill[i], &skill)) {
                m_newSkills.push_back(skill);
            }
        } else if (after.skill_state[i] == 1) {
            for (int b = 0; b < 4; ++b) {
                if (before.skill[b] <= 0) {
                    continue;
                }
                std::vector<MasterSkillData> passed;
                int current = before.skill[b];
                bool reached = false;
                for (int n = 0; n < kChainLimit && master()->getSkillData(current, &skill); ++n) {
                    MasterSkillData next;
                    if (!master()->getSkillData(skill.rank_up_id, &next)) {
                        break;
                    }
                    passed.push_back(next);
                    current = next.id;
                    if (current == after.skill[i]) {
                        reached = true;
                        break;
                    }
                }
                if (reached) {
                    m_rankedSkills.insert(m_rankedSkills.end(), passed.begin(), passed.end());
                    break;
                }
            }
        }
    }
}

// ---- The skill display ----

void CCBSceneStepUpResult::pressedNext(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    if (m_supportMessage && m_supportMessage->isVisible()) {
        return;
    }
    show(_ccbFullScreenButton, false);
    lock();
    runTimeline("SceneShowSkill");
}

void CCBSceneStepUpResult::lock()
{
    m_locked = true;
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    setButtonsEnabled(false);
    setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
}

void CCBSceneStepUpResult::enableBack()
{
    m_locked = false;
    fillExperienceRow();
    show(_ccbFullScreenButton, false);
    show(_ccbUIResultMessage, false);
    show(_ccbUIDenjuMore, true);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setButtonsEnabled(true);
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneStepUpResult::showNextSkill()
{
    auto showSkill = [this](const MasterSkillData& skill) {
        if (_ccbSkillIcon) {
            iconpictures::setWholePicture(_ccbSkillIcon,
                                          iconpictures::format("images/layout/icon_tokugi_%d.png", skill.bg_color));
        }
    };
    if (m_allShown) {
        m_allShown = false;
        enableBack();
        return;
    }
    if (!m_newSkills.empty()) {
        if (m_skillIndex == 0 && _skillNoticeMessage) {
            _skillNoticeMessage->setString("");
            _skillNoticeMessage->setVisible(true);
        }
        const MasterSkillData& skill = m_newSkills[m_skillIndex];
        Log::writef(LogLevel::Info, "stepup", "new skill %s", skill.skill_name.c_str());
        showSkill(skill);
        if (_ccbNewSkill) {
            _ccbNewSkill->close();
            _ccbNewSkill->append(skill.skill_name.c_str(), ccYELLOW, 1);
            _ccbNewSkill->append(localized("CCBSCENESTEPUPRESULT_976_0").c_str(), ccWHITE, 1);
            _ccbNewSkill->setVisible(true);
        }
        if (m_skillIndex + 1 >= m_newSkills.size()) {
            if (m_rankedSkills.empty()) {
                m_allShown = true;
            } else {
                m_newSkills.clear();
                m_skillIndex = 0;
            }
        } else {
            ++m_skillIndex;
        }
        show(_ccbFullScreenButton, true);
        return;
    }
    if (m_rankedSkills.empty() || m_skillIndex >= m_rankedSkills.size()) {
        show(_ccbFullScreenButton, true);
        enableBack();
        return;
    }
    if (m_skillIndex == 0 && _skillNoticeMessage) {
        _skillNoticeMessage->setString(localized("CCBSCENESTEPUPRESULT_995_0").c_str());
        for (CCNode* node : {static_cast<CCNode*>(_ccbSkillIcon), static_cast<CCNode*>(_ccbNewSkill)}) {
            if (node) {
                node->setPositionY(30.f);
            }
        }
        _skillNoticeMessage->setVisible(true);
    }
    const MasterSkillData& skill = m_rankedSkills[m_skillIndex];
    MasterSkillData first;
    const int firstRank = std::atoi((std::to_string(skill.original_id) + "01").c_str());
    if (master()->getSkillData(firstRank, &first)) {
        MasterSkillData next;
        std::string rank;
        if (!master()->getSkillData(skill.rank_up_id, &next)) {
            rank = localized("CCBSCENESTEPUPRESULT_1014_0");
            if (skill.id == kTopRankAchievementSkill) {
                Achievement::unlockAchievement("no_29");
            }
        } else {
            const size_t plus = skill.skill_name.find('+');
            rank = plus == std::string::npos ? "" : skill.skill_name.substr(plus);
        }
        Log::writef(LogLevel::Info, "stepup", "ranked skill %s %s", first.skill_name.c_str(), rank.c_str());
        showSkill(skill);
        if (_ccbNewSkill) {
            _ccbNewSkill->close();
            _ccbNewSkill->append(first.skill_name.c_str(), ccWHITE, 1);
            _ccbNewSkill->append(localized("CCBSCENESTEPUPRESULT_1033_0").c_str(), ccWHITE, 1);
            _ccbNewSkill->append(rank.c_str(), ccYELLOW, 1);
            _ccbNewSkill->append(localized("CCBSCENESTEPUPRESULT_1035_0").c_str(), ccWHITE, 1);
            _ccbNewSkill->setVisible(true);
        }
        if (m_skillIndex + 1 >= m_rankedSkills.size()) {
            show(_ccbFullScreenButton, true);
            m_allShown = true;
            return;
        }
    }
    show(_ccbFullScreenButton, true);
    ++m_skillIndex;
}

// ---- Buttons and leaving ----

void CCBSceneStepUpResult::pressedContinue(CCObject*, CCControlEvent)
{
    playSE("se_00002");
    if (resultData().monsters[StepUpResultData::kAfter].step == KvCommon::stepUpGetMaxStep()) {
        lock();
        if (!m_warningDialog) {
            m_warningDialog = DialogObj::dialogWithFrameNode(this, 1);
            m_warningDialog->setDelegate(this);
            m_warningDialog->setPosition(CCPoint(160, 240));
            m_warningDialog->addItemString(localized("CCBSCENESTEPUPRESULT_1129_0"), kCCTextAlignmentCenter, 0,
                                           ccWHITE, "info_1");
            DialogCustomBtnSeting button[] = {{"OK", "warning_ok", kStrongButton}};
            m_warningDialog->addItemButtonGroupSetings(button, 1, "button");
            addChild(m_warningDialog, 1);
        }
        m_warningDialog->open();
        setTouchEnabled(false);
        return;
    }
    changeScene(kMatSelectScene);
}

void CCBSceneStepUpResult::pressedOther(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    changeScene(kBaseSelectScene);
}

void CCBSceneStepUpResult::pressedEnd(CCObject*, CCControlEvent)
{
    playSE("se_00002");
    changeScene("CCBSceneMyPage.ccbi");
}

void CCBSceneStepUpResult::pressedBack(CCObject*)
{
    playSE("se_00003");
    changeScene(kBaseSelectScene);
}

void CCBSceneStepUpResult::keyBackClicked()
{
    setKeypadEnabled(false);
    pressedBack(this);
}

void CCBSceneStepUpResult::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneStepUpResult::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "warning_ok" && m_warningDialog) {
        m_warningDialog->close();
        enableBack();
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setButtonsEnabled(true);
    setTouchEnabled(true);
}

void CCBSceneStepUpResult::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline("SceneOut");
    CCBSceneStepUp::removeGuideMonsters();
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneStepUpResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(false);
        setKeypadEnabled(true);
        setupGuide();
        setTouchEnabled(true);
    } else if (timeline == "SceneShowSkill") {
        showNextSkill();
    } else if (timeline == "SceneOut") {
        CCObject* parameter = m_nextSceneName == kBaseSelectScene ? CCInteger::create(2) : nullptr;
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, parameter);
    }
}

// ---- The end of the guide ----

void CCBSceneStepUpResult::setupGuide()
{
    if (!m_isGuide) {
        show(_ccbFullScreenButton, true);
        return;
    }
    show(_ccbFullScreenButton, false);
    if (!m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchRegistered = true;
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setSortVisible(false);
    }
    setKeypadEnabled(false);
    if (!m_supportMessage) {
        const float y = (_ccbFooter ? _ccbFooter->getPositionY() : 0.f) + 118.f;
        m_supportMessage = powerup_guide::createSupportMessage(this, y);
    }
    if (m_supportMessage) {
        MasterMonsterData kind;
        master()->getMonsterData(resultData().monsters[StepUpResultData::kBefore].serialid, &kind);
        m_supportMessage->showMessageWithParam(static_cast<SUPPORT_MESSAGE>(m_guideMessageId), kind.name);
        m_supportMessage->setVisible(true);
    }
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(1);
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.first_stepup = 1;
    save()->setPlayerData(&player);
}

bool CCBSceneStepUpResult::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!m_supportMessage || !m_supportMessage->isVisible()) {
        return false;
    }
    if (!m_supportMessage->nextMessage()) {
        m_supportMessage->setVisible(false);
        show(_ccbFullScreenButton, true);
        setKeypadEnabled(true);
    }
    return true;
}
