#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/CharacterManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterSkillData.h"
#include "engine/base/CCArray.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteQuestIcon.h"

using namespace engine;

namespace {

const int kActionSkill = 3;
const int kCoveredConditions[] = {41, 79};

} // namespace

CCBScenePartsTargetListWindow::~CCBScenePartsTargetListWindow() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsTargetListWindow::boundMembers()
{
    return {
        boundMember("_targetTextY", m_caption),
    };
}

bool CCBScenePartsTargetListWindow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePartsCommonWindow::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsTargetListWindow::addList(CCNode* node)
{
    if (m_scrollView && node) {
        m_scrollView->addListTarget(node);
    }
}

void CCBScenePartsTargetListWindow::initList()
{
    if (!m_scrollView) {
        return;
    }
    initListItem();
    m_scrollView->setScrollLock(true);
}

void CCBScenePartsTargetListWindow::initItems(int perRow, const CCSize& cellSize)
{
    if (m_scrollView) {
        m_scrollView->initList(perRow, cellSize, 0);
    }
}

void CCBScenePartsTargetListWindow::eventTouchEnd(CCObject* sender, CCTouch*)
{
    pressed(dynamic_cast<CCNode*>(sender));
}

void CCBScenePartsTargetListWindow::setString(const char* text)
{
    if (m_caption) {
        m_caption->setString(text ? text : "");
    }
}

void CCBScenePartsTargetListWindow::addIcon(int monsterKind, float scale, bool masked)
{
    CCSpriteQuestIcon* icon = CCSpriteQuestIcon::create();
    icon->initializeTargetIcon(CharacterManager::sharedCharacterManager()->getBattleIconFileName(monsterKind));
    icon->setScale(scale);
    icon->setDelegate(this);
    icon->setContentSize(CCSize(kIconSize, kIconSize));
    if (masked) {
        icon->setMask();
        icon->setTapEnable(false);
    }
    addList(icon);
}

void CCBScenePartsTargetListWindow::addList(CCArray* characters, int type, bool friendSide, bool unused)
{
    addList(characters, type, friendSide, unused, 0, nullptr);
}

void CCBScenePartsTargetListWindow::addList(CCArray* characters, int type, bool friendSide, bool, int skillId,
                                            BattleCharacter* caster)
{
    for (unsigned int i = 0; characters && i < characters->count(); ++i) {
        auto* character = dynamic_cast<BattleCharacter*>(characters->objectAtIndex(i));
        if (!character) {
            continue;
        }
        const bool sameSide = character->getIsFriend() == friendSide;
        const bool alive = character->getParam().now_hp >= 1;
        float scale = 0.f;
        if (type == kTargetWindowLivingAllies && sameSide && alive) {
            scale = kAllyScale;
        } else if (type == kTargetWindowFallenAllies && sameSide && !alive) {
            scale = kAllyScale;
        } else if (type == kTargetWindowLivingEnemies && !sameSide && alive) {
            scale = kEnemyScale;
        } else {
            continue;
        }
        const bool masked = caster && coverswapJudge(character, caster, skillId);
        addIcon(character->getParam().serialid, scale, masked);
    }
}

void CCBScenePartsTargetListWindow::addList(const std::vector<savemonsterdata>& records, int type)
{
    for (const savemonsterdata& record : records) {
        if ((type == kTargetWindowLivingAllies && record.now_hp > 0) ||
            (type == kTargetWindowFallenAllies && record.now_hp < 1)) {
            addIcon(record.serialid, kAllyScale, false);
        }
    }
}

bool CCBScenePartsTargetListWindow::isSubstitute(int skillId)
{
    MasterSkillData skill;
    return KvMasterDataManager::sharedMasterDataManager()->getSkillData(skillId, &skill) &&
           skill.process_id_1 == kSubstituteProcess;
}

bool CCBScenePartsTargetListWindow::coverswapJudge(BattleCharacter* candidate, BattleCharacter* caster, int skillId)
{
    if (!candidate || !caster) {
        return false;
    }
    const bool substitute = isSubstitute(skillId);
    bool refused = false;
    for (int condition : kCoveredConditions) {
        if (substitute && candidate->findConditionById(condition)) {
            refused = true;
        }
    }
    if (!BattleManager::s_IsPvpBattle) {
        if (substitute && caster->getParam().inventoryId == candidate->getParam().inventoryId) {
            refused = true;
        }
        return refused;
    }
    PvpActionInfoManager* log = PvpActionInfoManager::getInstance();
    if (log && substitute) {
        const pvpactionlog::pvppartyactioninfo& round = log->getTempPartyActionInfo();
        const int before = std::min(caster->getPartyIndex(), 2 * pvpactionlog::pvppartyactioninfo::kSideSize);
        for (int i = 0; i < before; ++i) {
            const pvpactionlog::pvpcharacteractioninfo& action = round.members[i];
            if (action.actionType != kActionSkill || !isSubstitute(action.skillId)) {
                continue;
            }
            if (action.targetPartyIndex == candidate->getPartyIndex() ||
                action.actorPartyIndex == candidate->getPartyIndex()) {
                refused = true;
                break;
            }
        }
    }
    if (substitute && caster->getPartyIndex() == candidate->getPartyIndex()) {
        refused = true;
    }
    return refused;
}
