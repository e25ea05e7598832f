#include "ccb/scene/debug/CCBSceneDebugEnemySelect.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/DataManagers.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

#ifdef GAME_DEBUG_TOOLS

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/scene/debug/DebugToolDialog.h"
#include "ccb/scene/debug/DebugToolList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterEnemyData.h"
#include "data/MasterEnemyGroupData.h"
#include "data/MasterMonsterData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr float kViewWidth = 320.f;
constexpr float kViewHeight = 300.f;
constexpr float kRowStep = 50.f;
constexpr int kLevelStep = 5;
constexpr int kMaxLineUp = 5;
const char* const kOk = "_ButtunOK";
const char* const kCancel = "_ButtonCANCEL";

const char* const kEnableNames[] = {"_friendNearDeadEnable", "_enemyNearDeadEnable", "_InvincibleEnable",
                                    "_EnemyPatternEnable"};
const char* const kDisableNames[] = {"_friendNearDeadDisable", "_enemyNearDeadDisable", "_InvincibleDisable",
                                     "_EnemyPatternDisable"};
const char* const kTextNames[] = {"_text1", "_text2", "_text3", "_text4", "_text5"};

STAGE_INFO stageOf(int monsterId, int level)
{
    STAGE_INFO stage;
    stage.monsterId = monsterId;
    stage.level = level;
    stage.fellowLevel = 1;
    stage.addFellowRatio = -100.f;
    stage.addEscapeRatio = -100.f;
    return stage;
}

} // namespace

int CCBSceneDebugEnemySelect::levelUp(int level) { return std::min(level + kLevelStep, kMaxLevel); }

int CCBSceneDebugEnemySelect::levelDown(int level)
{
    const int lower = level - kLevelStep;
    return level == kLevelStep || lower < 0 ? 1 : std::max(lower, 1);
}

SEL_CCControlHandler CCBSceneDebugEnemySelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", CCBSceneDebugEnemySelect::pressedMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedUp:", CCBSceneDebugEnemySelect::pressedUp);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDown:", CCBSceneDebugEnemySelect::pressedDown);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedFriendNearDead:", CCBSceneDebugEnemySelect::pressedFriendNearDead);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedEnemyNearDead:", CCBSceneDebugEnemySelect::pressedEnemyNearDead);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedInvincible:", CCBSceneDebugEnemySelect::pressedInvincible);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedEnemyPattern:", CCBSceneDebugEnemySelect::pressedEnemyPattern);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReset:", CCBSceneDebugEnemySelect::pressedReset);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSetEnemyDataFromGroup:",
                                        CCBSceneDebugEnemySelect::pressedSetEnemyDataFromGroup);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBattle:", CCBSceneDebugEnemySelect::pressedBattle);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneDebugEnemySelect::boundMembers()
{
    BoundMembers table = {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("_level", m_levelLabel),
    };
    addBoundMembers(table, kTextNames, m_texts);
    addBoundMembers(table, kEnableNames, m_enable);
    addBoundMembers(table, kDisableNames, m_disable);
    return table;
}

bool CCBSceneDebugEnemySelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneDebugEnemySelect::onEnter()
{
    CCLayer::onEnter();
    if (!m_listBuilt) {
        m_listBuilt = true;
        for (int i = 0; i < kLineUpLabels; ++i) {
            m_labels[i] = m_texts[i];
        }
        buildList();
    }
    scheduleUpdate();
}

void CCBSceneDebugEnemySelect::onExit()
{
    CCLayer::onExit();
    unscheduleAllSelectors();
    CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", "");
    CCUserDefault::sharedUserDefault()->flush();
}

void CCBSceneDebugEnemySelect::buildList()
{
    if (!m_ccbScrollView) {
        return;
    }
    picojson::object monsters;
    master()->getMonsterDatas(monsters);
    // Rows stand 50 apart, two monsters a row: the content holds every row.
    const float height = static_cast<float>((monsters.size() + 1) / 2) * kRowStep + 140.f;
    debugtool::sizeList(m_ccbScrollView, CCSize(kViewWidth, kViewHeight), height);
    debugtool::clipToView(m_ccbScrollView, CCSize(kViewWidth, kViewHeight));

    CCNode* container = m_ccbScrollView->getContainer();
    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    int n = 0;
    for (const auto& [key, value] : monsters) {
        if (!value.is<picojson::object>()) {
            continue;
        }
        const picojson::object& monster = value.get<picojson::object>();
        auto image = monster.find("image_id");
        auto name = monster.find("name");
        if (image == monster.end() || !image->second.is<double>() || name == monster.end() ||
            !name->second.is<std::string>()) {
            continue;
        }
        char file[64];
        std::snprintf(file, sizeof file, "images/icon/monster/MS_%09d_M.png",
                      static_cast<int>(image->second.get<double>()));
        CCSprite* icon = CCSprite::create(file);
        if (!icon) {
            continue;
        }
        const int id = std::atoi(key.c_str());
        const int row = n / 2;
        const bool left = n % 2 == 0;
        ++n;
        const float y = height - kRowStep * static_cast<float>(row + 1);
        icon->setPosition(CCPoint(left ? 10.f : 160.f, y));
        CCScale9Sprite* base = CCScale9Sprite::create("images/layout/button_ss_1.png");
        CCControlButton* button =
            CCControlButton::create(CCLabelTTF::create("", "Arial", 10.f), base ? base : CCScale9Sprite::create());
        if (!button) {
            continue;
        }
        button->setPreferredSize(CCSize(192.f / scale, 80.f / scale));
        button->setTouchPriority(10);
        button->setPosition(CCPoint(left ? 60.f : 210.f, y));
        const std::string texts[2] = {key, name->second.get<std::string>()};
        const float lineY[2] = {25.f, 12.f};
        for (int line = 0; line < 2; ++line) {
            CCLabelBMFont* label = CCLabelBMFont::create(texts[line].c_str(), font.c_str());
            if (label) {
                label->setAnchorPoint(CCPoint(0.f, 0.5f));
                label->setPosition(CCPoint(10.f, lineY[line]));
                button->addChild(label);
            }
        }
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(CCBSceneDebugEnemySelect::pressedMonster),
                                                    CCControlEventTouchUpInside);
        if (container) {
            container->addChild(icon);
            container->addChild(button, id, id);
        }
    }
}

void CCBSceneDebugEnemySelect::pressedMenu(CCObject*, CCControlEvent) { debugtool::openHomePage(); }

void CCBSceneDebugEnemySelect::pressedUp(CCObject*, CCControlEvent)
{
    m_level = levelUp(m_level);
    showLevel();
}

void CCBSceneDebugEnemySelect::pressedDown(CCObject*, CCControlEvent)
{
    m_level = levelDown(m_level);
    showLevel();
}

void CCBSceneDebugEnemySelect::showLevel()
{
    if (m_levelLabel) {
        char text[16];
        std::snprintf(text, sizeof text, "Lv:%d", m_level);
        m_levelLabel->setString(text);
    }
}

void CCBSceneDebugEnemySelect::flip(Switch which)
{
    m_switches[which] = !m_switches[which];
    if (m_enable[which]) {
        m_enable[which]->setVisible(m_switches[which]);
    }
    if (m_disable[which]) {
        m_disable[which]->setVisible(!m_switches[which]);
    }
}

void CCBSceneDebugEnemySelect::pressedFriendNearDead(CCObject*, CCControlEvent) { flip(kFriendNearDead); }
void CCBSceneDebugEnemySelect::pressedEnemyNearDead(CCObject*, CCControlEvent) { flip(kEnemyNearDead); }
void CCBSceneDebugEnemySelect::pressedInvincible(CCObject*, CCControlEvent) { flip(kInvincible); }
void CCBSceneDebugEnemySelect::pressedEnemyPattern(CCObject*, CCControlEvent) { flip(kEnemyPattern); }

void CCBSceneDebugEnemySelect::pressedReset(CCObject*, CCControlEvent)
{
    m_lineUp.clear();
    for (CCLabelBMFont* label : m_labels) {
        if (label) {
            label->setString("");
        }
    }
}

void CCBSceneDebugEnemySelect::pressedMonster(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button || m_lineUp.size() >= kMaxLineUp || m_groupDialog) {
        return;
    }
    addEnemy(button->getTag(), m_level);
}

void CCBSceneDebugEnemySelect::addEnemy(int monsterId, int level)
{
    m_lineUp.push_back(stageOf(monsterId, level));
    redraw();
}

void CCBSceneDebugEnemySelect::redraw()
{
    for (size_t i = 0; i < m_lineUp.size() && i < kLineUpLabels; ++i) {
        if (!m_labels[i]) {
            continue;
        }
        const STAGE_INFO& stage = m_lineUp[i];
        MasterMonsterData monster;
        master()->getMonsterData(stage.monsterId, &monster);
        savemonsterdata param;
        CharacterManager::sharedCharacterManager()->getEnemyMonsterParam(stage.monsterId, stage.level, true, &param);
        char text[256];
        std::snprintf(text, sizeof text, "%s[%d] lv: %d\n [h:%d m:%d a:%d d:%d s:%d i:%d]", monster.name.c_str(),
                      stage.monsterId, stage.level, param.max_hp, param.max_mp, param.atk, param.def, param.spd,
                      param.intelli);
        m_labels[i]->setString(text);
    }
}

void CCBSceneDebugEnemySelect::pressedSetEnemyDataFromGroup(CCObject*, CCControlEvent)
{
    if (m_groupDialog) {
        return;
    }
    DialogObj* dialog = debugtool::newDialog(this, m_groupDialog);
    dialog->setPosition(CCPoint(160.f, 320.f));
    dialog->addItemTitleString(CCLocalizedString("CCBSCENEDEBUGENEMYSELECT_514_0", ""), 1, 1, "title");
    dialog->addItemDefaultEditBox(CCSize(160.f, 20.f), 9, "", "_Editbox", false);
    DialogBtnSeting buttons[] = {{"DIALOGITEMTEXT_151_0", kOk}, {"DIALOGITEMTEXT_128_0", kCancel}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
}

void CCBSceneDebugEnemySelect::editBoxItemEditingDidEnd(const std::string& text, const std::string&)
{
    m_editText = text;
}

void CCBSceneDebugEnemySelect::closeGroupDialog() { debugtool::dropDialog(m_groupDialog); }

void CCBSceneDebugEnemySelect::pressedDialogButtonName(const std::string& name)
{
    if (!m_groupDialog) {
        return;
    }
    closeGroupDialog();
    if (name != kOk || m_editText.empty()) {
        return;
    }
    MasterEnemyGroupData group;
    if (!master()->getEnemyGroupData(std::atoi(m_editText.c_str()), &group)) {
        return;
    }
    const int enemies[] = {group.enemy_id1, group.enemy_id2, group.enemy_id3, group.enemy_id4, group.enemy_id5};
    for (int enemyId : enemies) {
        MasterEnemyData enemy;
        // A group is added whole, past five; entries beyond the five labels show no text.
        if (master()->getEnemyData(enemyId, &enemy)) {
            addEnemy(enemy.mon_id, enemy.mon_lv);
        }
    }
}

void CCBSceneDebugEnemySelect::pressedBattle(CCObject*, CCControlEvent)
{
    if (m_lineUp.empty()) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveQuestInfoData info;
    save->getQuestInfoData(&info);
    info.area = 1;
    info.quest = 10010101;
    info.team = 1;
    save->setQuestInfoData(&info);

    BattleManager* battle = BattleManager::sharedBattleManager();
    battle->setSupportFriendID(info.selectFriend);
    battle->setEnemy(m_lineUp);
    battle->setNearDeadFlg(m_switches[kFriendNearDead], m_switches[kEnemyNearDead]);
    battle->setEscapeRate(100);

    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = scenes->createScene(scenes->getSceneFilePath("CCBSceneBattle.ccbi"), nullptr, nullptr);
    if (scene) {
        CCDirector::sharedDirector()->pushScene(CCTransitionFade::create(0.f, scene));
    }
}

#endif

CCBSceneDebugEnemySelect::~CCBSceneDebugEnemySelect()
{
#ifdef GAME_DEBUG_TOOLS
    if (m_groupDialog) {
        m_groupDialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_groupDialog);
    releaseBoundMembers(boundMembers());
#endif
}
