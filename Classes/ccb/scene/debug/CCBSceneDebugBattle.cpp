#include "ccb/scene/debug/CCBSceneDebugBattle.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/sprites/CCSprite.h"

#ifdef GAME_DEBUG_TOOLS

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/scene/debug/DebugBattleFigures.h"
#include "ccb/scene/debug/DebugToolDialog.h"
#include "ccb/scene/debug/DebugToolList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterSkillData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCUserDefault.h"

using namespace engine;

namespace {

const CCSize kListView(160.f, 185.f);
constexpr float kRowStep = 50.f;
const char* const kNumberButton = "OK";
const char* const kCheckButton = "ccb_check";
const char* const kBackgrounds[] = {"_backGround1", "_backGround2", "_backGround3", "_backGround4"};

BattleCharacter* figureOf(CCNode* scene)
{
    return dynamic_cast<BattleCharacter*>(scene->getChildByTag(debugtool::kBattleFigureTag));
}

// Whether the monster's animation scene file reads.
bool animationLoads(int monsterId)
{
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(monsterId);
    return CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) != nullptr;
}

void messageBox(const char* key, int number)
{
    CCMessageBox(DataTextFormat::format(CCLocalizedString(key, ""), {int64_t{number}}).c_str(), "");
}

} // namespace

SEL_CCControlHandler CCBSceneDebugBattle::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", CCBSceneDebugBattle::pressedMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAttack1:", CCBSceneDebugBattle::pressedAttack1);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill1:", CCBSceneDebugBattle::pressedSkill1);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedEscape:", CCBSceneDebugBattle::pressedEscape);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedFellow:", CCBSceneDebugBattle::pressedFellow);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedInitiationWait:", CCBSceneDebugBattle::pressedInitiationWait);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedInitiationAttack:", CCBSceneDebugBattle::pressedInitiationAttack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTrip:", CCBSceneDebugBattle::pressedTrip);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBgGray:", CCBSceneDebugBattle::pressedBgGray);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBgPowerup:", CCBSceneDebugBattle::pressedBgPowerup);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBgNormal:", CCBSceneDebugBattle::pressedBgNormal);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBgNormalBlight:", CCBSceneDebugBattle::pressedBgNormalBlight);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMonsterId:", CCBSceneDebugBattle::pressedMonsterId);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCheckCCB:", CCBSceneDebugBattle::pressedCheckCCB);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAttack2:", CCBSceneDebugBattle::pressedNothing);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkill2:", CCBSceneDebugBattle::pressedNothing);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneDebugBattle::boundMembers()
{
    BoundMembers table = {
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar2", m_ccbScrollBar2),
        boundMember("m_ccbScrollView2", m_ccbScrollView2),
        boundMember("m_questIcon", m_questIcon),
        boundMember("m_fellowIcon", m_fellowIcon),
    };
    addBoundMembers(table, kBackgrounds, m_backGround);
    return table;
}

bool CCBSceneDebugBattle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneDebugBattle::onEnter()
{
    CCLayer::onEnter();
    buildLists();
    scheduleUpdate();
    setTouchPriority(0);
}

void CCBSceneDebugBattle::onExit()
{
    CC_SAFE_RELEASE_NULL(m_ccbScrollView);
    CC_SAFE_RELEASE_NULL(m_ccbScrollBar);
    CC_SAFE_RELEASE_NULL(m_ccbScrollView2);
    CC_SAFE_RELEASE_NULL(m_ccbScrollBar2);
    CCLayer::onExit();
    m_effects.clear();
    m_monsters.clear();
    unscheduleAllSelectors();
    CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", "");
    CCUserDefault::sharedUserDefault()->flush();
}

void CCBSceneDebugBattle::buildLists()
{
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    m_effects = debugtool::effectFiles();
    m_monsters = debugtool::monsterFiles();

    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    std::vector<std::string> effectTitles;
    for (const std::string& name : m_effects) {
        const int skillNumber = debugtool::skillNumberOfFile(name);
        MasterSkillData skill;
        char title[256];
        if (skillNumber == 0) {
            effectTitles.push_back(name);
            continue;
        }
        if (master->getSkillData(skillNumber * 100 + 1, &skill)) {
            std::snprintf(title, sizeof title, "%s [%d]", skill.skill_name.c_str(), skillNumber);
        } else {
            std::snprintf(title, sizeof title, "[%d]", skillNumber);
        }
        effectTitles.push_back(title);
    }
    std::vector<std::string> monsterTitles;
    for (int id : m_monsters) {
        MasterMonsterData monster;
        master->getMonsterData(id, &monster);
        char title[256];
        std::snprintf(title, sizeof title, "%d %s", id, monster.name.c_str());
        monsterTitles.push_back(title);
    }
    fillList(m_ccbScrollView, effectTitles, 10.f, cccontrol_selector(CCBSceneDebugBattle::pressedEffect));
    if (m_ccbScrollView) {
        debugtool::clipToView(m_ccbScrollView, kListView);
    }
    fillList(m_ccbScrollView2, monsterTitles, 5.f, cccontrol_selector(CCBSceneDebugBattle::pressedMonster));
    if (m_ccbScrollBar && m_ccbScrollView) {
        m_ccbScrollBar->init(m_ccbScrollView);
    }
    if (m_ccbScrollBar2 && m_ccbScrollView2) {
        m_ccbScrollBar2->init(m_ccbScrollView2);
    }
    showMonster(kFirstMonster);
}

void CCBSceneDebugBattle::fillList(CCBScenePartsListScrollView* view, const std::vector<std::string>& titles, float x,
                                   SEL_CCControlHandler action)
{
    if (!view) {
        return;
    }
    view->setDelegate(this);
    const float height = static_cast<float>(titles.size()) * kRowStep + 150.f;
    debugtool::sizeList(view, kListView, height);
    CCNode* container = view->getContainer();
    for (size_t i = 0; i < titles.size(); ++i) {
        CCScale9Sprite* base = CCScale9Sprite::create("images/layout/button_ss_1.png");
        CCControlButton* button = CCControlButton::create(CCLabelTTF::create(titles[i].c_str(), "Arial", 10.f),
                                                          base ? base : CCScale9Sprite::create());
        if (!button || !container) {
            continue;
        }
        button->setPreferredSize(CCSize(120.f, 40.f));
        button->setPosition(CCPoint(x, height - kRowStep * static_cast<float>(i + 1)));
        button->setTag(static_cast<int>(i));
        button->addTargetWithActionForControlEvents(this, action, CCControlEventTouchUpInside);
        container->addChild(button);
    }
}

void CCBSceneDebugBattle::scrollViewDidScroll(CCScrollView* view)
{
    if (view == m_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    } else if (view == m_ccbScrollView2 && m_ccbScrollBar2) {
        m_ccbScrollBar2->scrollViewDidScroll(view);
    }
}

void CCBSceneDebugBattle::showMonster(int monsterId)
{
    debugtool::buildFigures(this, monsterId);
    CharacterManager* characters = CharacterManager::sharedCharacterManager();
    struct {
        CCNode* holder;
        const char* file;
    } icons[] = {{m_fellowIcon, characters->getFellowIconFileName(monsterId)},
                 {m_questIcon, characters->getBattleIconFileName(monsterId)}};
    for (const auto& icon : icons) {
        if (!icon.holder) {
            continue;
        }
        icon.holder->removeAllChildrenWithCleanup(true);
        if (CCSprite* sprite = CCSprite::create(icon.file)) {
            const CCSize size = icon.holder->getContentSize();
            sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
            icon.holder->addChild(sprite);
        }
    }
}

void CCBSceneDebugBattle::pressedMenu(CCObject*, CCControlEvent)
{
    CCDirector::sharedDirector()->purgeCachedData();
    debugtool::openHomePage();
}

void CCBSceneDebugBattle::pressedAttack1(CCObject*, CCControlEvent)
{
    if (BattleCharacter* figure = figureOf(this)) {
        figure->setActionCount(1);
        figure->doAttack(nullptr);
    }
}

void CCBSceneDebugBattle::pressedSkill1(CCObject*, CCControlEvent)
{
    if (BattleCharacter* figure = figureOf(this)) {
        figure->setActionCount(1);
        figure->doSkill(nullptr);
    }
}

void CCBSceneDebugBattle::pressedEscape(CCObject*, CCControlEvent)
{
    if (BattleCharacter* figure = figureOf(this)) {
        figure->doEscape(nullptr);
    }
}

void CCBSceneDebugBattle::pressedFellow(CCObject*, CCControlEvent)
{
    if (BattleCharacter* figure = figureOf(this)) {
        figure->doFellow(nullptr);
    }
}

void CCBSceneDebugBattle::act(int motion)
{
    BattleCharacter* figure = figureOf(this);
    if (!figure || !figure->getChildren()) {
        return;
    }
    for (unsigned i = 0; i < figure->getChildren()->count(); ++i) {
        if (auto* anim = dynamic_cast<BattleCharacterAnim*>(figure->getChildren()->objectAtIndex(i))) {
            anim->execMotion(motion, nullptr);
        }
    }
}

void CCBSceneDebugBattle::pressedInitiationWait(CCObject*, CCControlEvent) { act(8); }
void CCBSceneDebugBattle::pressedInitiationAttack(CCObject*, CCControlEvent) { act(9); }
void CCBSceneDebugBattle::pressedTrip(CCObject*, CCControlEvent) { act(11); }

void CCBSceneDebugBattle::showBackground(int shown)
{
    for (int i = 0; i < 4; ++i) {
        if (m_backGround[i]) {
            m_backGround[i]->setVisible(i == shown);
        }
    }
}

void CCBSceneDebugBattle::pressedBgGray(CCObject*, CCControlEvent) { showBackground(0); }
void CCBSceneDebugBattle::pressedBgPowerup(CCObject*, CCControlEvent) { showBackground(1); }
void CCBSceneDebugBattle::pressedBgNormal(CCObject*, CCControlEvent) { showBackground(2); }
void CCBSceneDebugBattle::pressedBgNormalBlight(CCObject*, CCControlEvent) { showBackground(3); }

void CCBSceneDebugBattle::pressedEffect(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button || button->getTag() < 0 || static_cast<size_t>(button->getTag()) >= m_effects.size()) {
        return;
    }
    const float y = button->getPosition().y + (button->getParent() ? button->getParent()->getPosition().y : 0.f);
    if (y > kListView.height) {
        return;
    }
    debugtool::showEffect(this, m_effects[button->getTag()], debugtool::SkillLookup::kBySkillId, true, false);
}

void CCBSceneDebugBattle::pressedMonster(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (button && button->getTag() >= 0 && static_cast<size_t>(button->getTag()) < m_monsters.size()) {
        showMonster(m_monsters[button->getTag()]);
    }
}

void CCBSceneDebugBattle::pressedMonsterId(CCObject*, CCControlEvent)
{
    openNumberDialog("CCBSCENEDEBUGBATTLE_809_0", kNumberButton);
}

void CCBSceneDebugBattle::pressedCheckCCB(CCObject*, CCControlEvent)
{
    openNumberDialog("CCBSCENEDEBUGBATTLE_946_0", kCheckButton);
}

void CCBSceneDebugBattle::openNumberDialog(const char* textKey, const char* button)
{
    if (m_dialog) {
        return;
    }
    DialogObj* dialog = debugtool::newDialog(this, m_dialog);
    dialog->setPosition(CCPoint(160.f, 275.f));
    dialog->addItemString(CCLocalizedString(textKey, ""), "info_2");
    dialog->addItemEditBoxWithInputMode(CCSize(260.f, 32.f), 9, "", "edit_box", 2, false);
    DialogCustomBtnSeting buttons[] = {{button, button, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
}

void CCBSceneDebugBattle::editBoxItemEditingDidEnd(const std::string& text, const std::string&)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        text.size() <= 9) {
        m_number = std::atoi(text.c_str());
    }
}

void CCBSceneDebugBattle::pressedDialogButtonName(const std::string& name)
{
    if (!m_dialog || (name != kNumberButton && name != kCheckButton)) {
        return;
    }
    debugtool::dropDialog(m_dialog);
    if (name == kNumberButton) {
        if (animationLoads(m_number)) {
            showMonster(m_number);
        } else {
            messageBox("CCBSCENEDEBUGBATTLE_849_0", m_number);
        }
        return;
    }
    checkFiles();
}

void CCBSceneDebugBattle::checkFiles()
{
    // Entries count from 1; the run is the entered position and the hundred after it.
    for (size_t i = 0; i < m_monsters.size(); ++i) {
        const long long position = static_cast<long long>(i) + 1;
        if (position >= m_number && position <= static_cast<long long>(m_number) + kCheckRun &&
            !animationLoads(m_monsters[i])) {
            messageBox("CCBSCENEDEBUGBATTLE_882_0", m_monsters[i]);
        }
    }
    debugtool::purgeCaches();
}

#endif

CCBSceneDebugBattle::~CCBSceneDebugBattle()
{
#ifdef GAME_DEBUG_TOOLS
    if (m_dialog) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
    releaseBoundMembers(boundMembers());
#endif
}
