#include "ccb/sceneparts/CCBScenePartsTutorialPopCompStatus.h"

#include "ccb/obj/BoundMembers.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCLog.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using boundmembers::setShown;

namespace {

constexpr int kTutorialStepPartySelect = 30;

int valueOf(MonsterParameter& monster, int row)
{
    switch (row) {
    case CCBScenePartsTutorialPopCompStatus::kRowLv: return monster.getLevel();
    case CCBScenePartsTutorialPopCompStatus::kRowHp: return monster.getMaxHP();
    case CCBScenePartsTutorialPopCompStatus::kRowMp: return monster.getMaxMP();
    case CCBScenePartsTutorialPopCompStatus::kRowAtk: return monster.getAttack();
    case CCBScenePartsTutorialPopCompStatus::kRowDef: return monster.getDefense();
    default: return monster.getSpeed();
    }
}

void setX(CCNode* node, float x)
{
    if (node) {
        node->setPositionX(x);
    }
}

} // namespace

CCBScenePartsTutorialPopCompStatus::~CCBScenePartsTutorialPopCompStatus()
{
    m_delegate = nullptr;
    releaseBoundMembers(memberSlots());
}

BoundMembers CCBScenePartsTutorialPopCompStatus::memberSlots()
{
    // Member names are literals: the slots keep pointers to them.
    static const char* const kNames[2][2 + kRows] = {
        {"_ccbNodeThumbnailSrcPos", "_ccbLabelSrcLvMax", "_ccbLabelSrcLv", "_ccbLabelSrcHp", "_ccbLabelSrcMp",
         "_ccbLabelSrcAtk", "_ccbLabelSrcDef", "_ccbLabelSrcSpd"},
        {"_ccbNodeThumbnailDstPos", "_ccbLabelDstLvMax", "_ccbLabelDstLv", "_ccbLabelDstHp", "_ccbLabelDstMp",
         "_ccbLabelDstAtk", "_ccbLabelDstDef", "_ccbLabelDstSpd"},
    };
    static const char* const kArrows[kRows][2] = {
        {"_ccbSpriteLvUp", "_ccbSpriteLvDw"},   {"_ccbSpriteHpUp", "_ccbSpriteHpDw"},
        {"_ccbSpriteMpUp", "_ccbSpriteMpDw"},   {"_ccbSpriteAtkUp", "_ccbSpriteAtkDw"},
        {"_ccbSpriteDefUp", "_ccbSpriteDefDw"}, {"_ccbSpriteSpdUp", "_ccbSpriteSpdDw"},
    };
    BoundMembers slots;
    for (int side = 0; side < 2; ++side) {
        Column& c = side == 0 ? m_src : m_dst;
        slots.push_back(boundMember(kNames[side][0], c.thumbnailPos));
        slots.push_back(boundMember(kNames[side][1], c.lvMax));
        slots.push_back(boundMember(kNames[side][2], c.lv));
        for (int row = kRowHp; row < kRows; ++row) {
            slots.push_back(boundMember(kNames[side][2 + row], c.params[row]));
        }
    }
    for (int row = 0; row < kRows; ++row) {
        slots.push_back(boundMember(kArrows[row][0], m_up[row]));
        slots.push_back(boundMember(kArrows[row][1], m_down[row]));
    }
    slots.push_back(boundMember("_ccbSpriteDstFrame", _ccbSpriteDstFrame));
    slots.push_back(boundMember("_ccbButtonTop", _ccbButtonTop));
    slots.push_back(boundMember("_ccbButtonBottom", _ccbButtonBottom));
    slots.push_back(boundMember("_ccbLabelButtonTop", _ccbLabelButtonTop));
    slots.push_back(boundMember("_ccbLabelButtonBottom", _ccbLabelButtonBottom));
    slots.push_back(boundMember("_ccbTutorialArrowNode", _ccbTutorialArrowNode));
    return slots;
}

SEL_CCControlHandler CCBScenePartsTutorialPopCompStatus::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                     const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonTop:", CCBScenePartsTutorialPopCompStatus::pressedButtonTop);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMiddle:",
                                        CCBScenePartsTutorialPopCompStatus::pressedButtonMiddle);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonBottom:",
                                        CCBScenePartsTutorialPopCompStatus::pressedButtonBottom);
    return nullptr;
}

void CCBScenePartsTutorialPopCompStatus::onEnter()
{
    PopStatusPart::onEnter();
    SavePlayerData player;
    if (KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player) &&
        player.tutorial == kTutorialStepPartySelect) {
        if (_ccbButtonBottom) {
            _ccbButtonBottom->setEnabled(false);
        }
        addNavigationCursol();
    }
}

void CCBScenePartsTutorialPopCompStatus::completedAnimationSequenceNamed(const char* name)
{
    forwardCompletion(&CCBScenePartsTutorialPopCompStatusDelegate::completedPopStatusAnimationSequenceNamed, name);
}

void CCBScenePartsTutorialPopCompStatus::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsTutorialPopCompStatusDelegate::pressedButtonTop, sender, event);
}

void CCBScenePartsTutorialPopCompStatus::pressedButtonMiddle(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsTutorialPopCompStatusDelegate::pressedButtonMiddle, sender, event);
    setEnabled(false);
}

void CCBScenePartsTutorialPopCompStatus::pressedButtonBottom(CCObject* sender, CCControlEvent event)
{
    forwardPress(&CCBScenePartsTutorialPopCompStatusDelegate::pressedButtonBottom, sender, event);
}

void CCBScenePartsTutorialPopCompStatus::addNavigationCursol()
{
    if (_ccbButtonTop) {
        addCursorTo(_ccbButtonTop, _ccbButtonTop->getContentSize(), 0, 0);
    }
}

CCLabelBMFont* CCBScenePartsTutorialPopCompStatus::getLabel(bool candidate, Row row) const
{
    const Column& column = candidate ? m_dst : m_src;
    return row == kRowLv ? column.lv : column.params[row];
}

void CCBScenePartsTutorialPopCompStatus::fillColumn(Column& column, MonsterParameter& monster, int iconTag)
{
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&monster, nullptr, false);
    replaceChild(column.thumbnailPos, iconTag, icon);
    const bool atMax = monster.getLevel() == monster.getMaxLevel();
    setShown(column.lvMax, atMax);
    setShown(column.lv, !atMax);
    if (!atMax) {
        setNumber(column.lv, monster.getLevel());
    }
    for (int row = kRowHp; row < kRows; ++row) {
        setNumber(column.params[row], valueOf(monster, row));
    }
}

void CCBScenePartsTutorialPopCompStatus::setParameter(int candidateInventoryId, int currentInventoryId)
{
    replaceChild(m_src.thumbnailPos, 0, nullptr);
    replaceChild(m_dst.thumbnailPos, 1, nullptr);
    const std::string levelMax = messageLabel("MESSAGE_LEVEL_MAX");
    setText(m_src.lvMax, levelMax);
    setText(m_dst.lvMax, levelMax);
    for (int row = 0; row < kRows; ++row) {
        setShown(m_up[row], false);
        setShown(m_down[row], false);
    }
    const bool hasCurrent = currentInventoryId != -1;
    MonsterParameter current;
    if (hasCurrent) {
        current.getMonsterParameterFromInventoryId(currentInventoryId);
        fillColumn(m_src, current, 0);
    } else {
        setShown(m_src.params[kRowAtk] ? m_src.params[kRowAtk]->getParent() : nullptr, false);
        setX(m_dst.params[kRowAtk] ? m_dst.params[kRowAtk]->getParent() : nullptr, 41.f);
        setX(_ccbSpriteDstFrame, 165.f);
    }
    if (candidateInventoryId == -1) {
        Log::writef(LogLevel::Error, "ccb", "setParameter: no candidate for the comparison pop-up");
    }
    MonsterParameter candidate;
    candidate.getMonsterParameterFromInventoryId(candidateInventoryId);
    fillColumn(m_dst, candidate, 1);
    if (hasCurrent) {
        for (int row = 0; row < kRows; ++row) {
            setShown(m_up[row], valueOf(candidate, row) > valueOf(current, row));
            setShown(m_down[row], valueOf(candidate, row) < valueOf(current, row));
        }
    }
}
