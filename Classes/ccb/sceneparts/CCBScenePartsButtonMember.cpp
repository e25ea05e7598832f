#include "ccb/sceneparts/CCBScenePartsButtonMember.h"

#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsButtonMember::kFile = "interface/sceneparts/CCBScenePartsButtonMember.ccbi";
const char* const CCBScenePartsButtonMember::kSkillIcon = "images/layout/icon_tokugi_%d.png";
const ccColor3B CCBScenePartsButtonMember::kMaxLevelColour{255, 255, 0};

namespace {

const char* const kFont = "Helvetica";
const float kSkillFontSize = 11.f;

const char* const kSrcNames[] = {"_ccbHpSrc", "_ccbMpSrc", "_ccbAtkSrc", "_ccbDefSrc", "_ccbSpdSrc", "_ccbIntSrc", "_ccbLvSrc"};
const char* const kDstNames[] = {"_ccbHpDst", "_ccbMpDst", "_ccbAtkDst", "_ccbDefDst", "_ccbSpdDst", "_ccbIntDst", "_ccbLvDst"};
const char* const kUpNames[] = {"_ccbHpUp", "_ccbMpUp", "_ccbAtkUp", "_ccbDefUp", "_ccbSpdUp", "_ccbIntUp", "_ccbLvUp"};
const char* const kDownNames[] = {"_ccbHpDown", "_ccbMpDown", "_ccbAtkDown", "_ccbDefDown", "_ccbSpdDown", "_ccbIntDown", "_ccbLvDown"};

using boundmembers::setShown;
using boundmembers::setText;

std::string number(int value) { return iconpictures::format("%d", value); }

} // namespace

CCBScenePartsButtonMember::~CCBScenePartsButtonMember() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsButtonMember::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbName", m_name),
        boundMember("_ccbLevel", m_levelLabel),
        boundMember("_ccbExp", m_expLabel),
        boundMember("_ccbThumbnail", m_thumbnail),
        boundMember("_ccbGauge", m_gauge),
        boundMember("_ccbSkillList", m_skillList),
        boundMember("_ccbFrame", m_frame),
    };
    addBoundMembers(table, kSrcNames, m_srcLabels);
    addBoundMembers(table, kDstNames, m_dstLabels);
    addBoundMembers(table, kUpNames, m_up);
    addBoundMembers(table, kDownNames, m_down);
    return table;
}

CCBScenePartsButtonMember* CCBScenePartsButtonMember::readObjFile()
{
    return dynamic_cast<CCBScenePartsButtonMember*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

bool CCBScenePartsButtonMember::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return TimelineHandlerNode::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsButtonMember::setSkill(int slot, int skillId, int state)
{
    if (slot >= 0 && slot < 4) {
        m_skillIds[slot] = skillId;
        m_skillStates[slot] = state;
    }
}

int CCBScenePartsButtonMember::getSkillId(int slot) const { return slot >= 0 && slot < 4 ? m_skillIds[slot] : 0; }
int CCBScenePartsButtonMember::getSkillState(int slot) const
{
    return slot >= 0 && slot < 4 ? m_skillStates[slot] : 0;
}

void CCBScenePartsButtonMember::setName(const std::string& name) { setText(m_name, name); }

bool CCBScenePartsButtonMember::isMaxLevel(int level) const { return m_maxLevel > 0 && level >= m_maxLevel; }

int CCBScenePartsButtonMember::levelValue(int level) const { return isMaxLevel(level) ? m_maxLevel : level; }

void CCBScenePartsButtonMember::setLevel(int level)
{
    m_level = level;
    setText(m_levelLabel, isMaxLevel(level) ? CCLocalizedString("CCBSCENEPARTSBUTTONMEMBER_172_0", "")
                              : number(level));
}

void CCBScenePartsButtonMember::setExp(int exp)
{
    m_exp = exp;
    setText(m_expLabel, number(exp));
}

void CCBScenePartsButtonMember::setSrc(Row row, int value)
{
    m_src[row] = value;
    setText(m_srcLabels[row], number(value));
}

void CCBScenePartsButtonMember::setDst(Row row, int value)
{
    m_dst[row] = value;
    setText(m_dstLabels[row], number(value));
}

void CCBScenePartsButtonMember::setLvSrc(int level)
{
    m_src[kRowLv] = levelValue(level);
    CCLabelTTF* label = m_srcLabels[kRowLv];
    if (!label) {
        return;
    }
    if (!m_lvSrcColourKept) {
        m_lvSrcColour = label->getColor();
        m_lvSrcColourKept = true;
    }
    const bool max = isMaxLevel(level);
    setText(label, max ? CCLocalizedString("CCBSCENEPARTSBUTTONMEMBER_303_0", "") : number(level));
    label->setColor(max ? kMaxLevelColour : m_lvSrcColour);
}

void CCBScenePartsButtonMember::setLvDst(int level)
{
    m_dst[kRowLv] = levelValue(level);
    setText(m_dstLabels[kRowLv], isMaxLevel(level) ? CCLocalizedString("CCBSCENEPARTSBUTTONMEMBER_334_0", "")
                                     : number(level));
}

void CCBScenePartsButtonMember::setDisplay(Row row)
{
    const int before = m_src[row];
    const int after = m_dst[row];
    setShown(m_dstLabels[row], after != before);
    setShown(m_up[row], after > before);
    setShown(m_down[row], after < before);
}

void CCBScenePartsButtonMember::show(const char* timeline, CCBAnimationManagerDelegate* delegate)
{
    m_timelineDelegate = delegate;
    runTimeline(timeline);
}

void CCBScenePartsButtonMember::showLevelUpOut()
{
    if (m_lastCompleted == "SceneLevelUpIn") {
        runTimeline("SceneLevelUpOut");
    }
}

void CCBScenePartsButtonMember::completedAnimationSequenceNamed(const char* name)
{
    m_lastCompleted = name ? name : "";
    if (m_timelineDelegate) {
        m_timelineDelegate->completedAnimationSequenceNamed(name);
    }
}

void CCBScenePartsButtonMember::showSkillMessages(CCBAnimationManagerDelegate* delegate)
{
    if (!delegate) {
        return;
    }
    CCNode* list = m_skillList ? m_skillList : this;
    list->removeAllChildrenWithCleanup(true);
    float y = 0.f;
    for (const SkillMessageLine& line : m_skillLines) {
        float x = 0.f;
        if (line.skillIcon > 0) {
            if (CCSprite* icon = CCSprite::create(iconpictures::format(kSkillIcon, line.skillIcon).c_str())) {
                const float height = icon->getContentSize().height;
                icon->setScale(height > 0.f ? kSkillLineGap / height : 1.f);
                icon->setAnchorPoint(CCPoint(0.f, 0.5f));
                icon->setPosition(CCPoint(x, y));
                list->addChild(icon);
                x += icon->getContentSize().width * icon->getScale();
            }
        }
        for (const auto& part : line.parts) {
            CCLabelTTF* label = CCLabelTTF::create(part.first.c_str(), kFont, kSkillFontSize);
            label->setColor(part.second);
            label->setAnchorPoint(CCPoint(0.f, 0.5f));
            label->setPosition(CCPoint(x, y));
            list->addChild(label);
            x += label->getContentSize().width;
            if (line.skillIcon <= 0) {
                label->runAction(CCFadeIn::create(kPlainFadeSeconds));
            }
        }
        y -= kSkillLineGap;
    }
}

void CCBScenePartsButtonMember::showThumbnail(bool fallen)
{
    CCNode* holder = m_thumbnail ? m_thumbnail : this;
    holder->removeChildByTag(kThumbnailTag, true);
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(m_inventoryId, false);
    if (!icon) {
        return;
    }
    icon->setTapEnable(false);
    icon->setBlackLayerVisible(fallen);
    holder->addChild(icon, 0, kThumbnailTag);
}

CCSize CCBScenePartsButtonMember::getPartsSize() const
{
    const CCNode* frame = m_frame ? m_frame : this;
    const CCSize size = frame->getContentSize();
    return CCSize(size.width * frame->getScaleX(), size.height * frame->getScaleY());
}

void CCBScenePartsButtonMember::stopAllAnimations()
{
    if (CCBAnimationManager* manager = getAnimationManager()) {
        manager->stopRunningSequence();
    }
    if (m_gauge) {
        m_gauge->setActionPercent(m_gauge->getNPercent());
    }
}
