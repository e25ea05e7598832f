#include "ccb/sceneparts/CCBScenePartsStampScrollPart.h"

#include <algorithm>
#include <string>

#include "ccb/sceneparts/LoginStampRewards.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/MasterLoginBonusData.h"
#include "engine/base/CCArray.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr float kSlotPictureScale = 1.65f;

// A reward slot of a cell: a picture or a monster.
struct Slot {
    std::string picture;
    int monsterId = 0;
    bool empty() const { return picture.empty() && monsterId == 0; }
};

CCNode* slotNode(const Slot& slot, bool taken)
{
    if (slot.monsterId != 0) {
        return CCBScenePartsLoginStamp::createRewardMonsterIcon(slot.monsterId, taken);
    }
    CCSprite* sprite = CCSprite::create(slot.picture.c_str());
    if (sprite) {
        sprite->setScale(kSlotPictureScale);
    }
    return sprite;
}

} // namespace

CCBScenePartsStampScrollPart::~CCBScenePartsStampScrollPart()
{
    releaseBoundMembers(boundMembers());
    for (unsigned int i = 0; m_stamps && i < m_stamps->count(); ++i) {
        if (auto* stamp = dynamic_cast<CCBScenePartsLoginStamp*>(m_stamps->objectAtIndex(i))) {
            stamp->releaseAnimationManager();
        }
    }
    CC_SAFE_RELEASE(m_stamps);
}

BoundMembers CCBScenePartsStampScrollPart::boundMembers()
{
    return {
        boundMember("_ccbRewards", _ccbRewards),
    };
}

bool CCBScenePartsStampScrollPart::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsStampScrollPart::onEnter()
{
    CCNode::onEnter();
    setVisible(true);
}

CCBScenePartsLoginStamp* CCBScenePartsStampScrollPart::getStamp(int cellTag) const
{
    CCNode* cell = _ccbRewards ? _ccbRewards->getChildByTag(cellTag) : nullptr;
    CCNode* inner = cell ? cell->getChildByTag(0) : nullptr;
    return inner ? dynamic_cast<CCBScenePartsLoginStamp*>(inner->getChildByTag(0)) : nullptr;
}

bool CCBScenePartsStampScrollPart::init(std::vector<MasterLoginBonusData> rows, int page, int totalCount)
{
    if (!m_stamps) {
        m_stamps = CCArray::create();
        m_stamps->retain();
    }
    bool current = false;
    const int first = page * kDaysPerPage;
    const int end = std::min(static_cast<int>(rows.size()), first + kDaysPerPage);
    for (int i = first; i < end; ++i) {
        const MasterLoginBonusData& row = rows[static_cast<size_t>(i)];
        const int tag = i - first + 1;
        CCNode* cell = _ccbRewards ? _ccbRewards->getChildByTag(tag) : nullptr;
        CCNode* inner = cell ? cell->getChildByTag(0) : nullptr;
        CCBScenePartsLoginStamp* stamp = getStamp(tag);
        if (!stamp) {
            continue;
        }
        m_stamps->addObject(stamp);
        stamp->setVisible(true);
        stamp->setDelegate(this);
        stamp->setKind(1);
        stamp->setData(row);

        if (auto* label = dynamic_cast<CCLabelBMFont*>(inner->getChildByTag(1))) {
            label->setString(DataTextFormat::format(CCLocalizedString("CCBSCENEPARTSSTAMPSCROLLPART_123_0", ""),
                                                    {static_cast<int64_t>(row.day)})
                                 .c_str());
        }

        const bool taken = row.day <= totalCount;
        Slot slots[2];
        int counted = 0;
        auto put = [&](const Slot& slot) { slots[counted++ == 0 ? 0 : 1] = slot; };
        if (row.coin >= 1) {
            put({loginstamp::gemPicture(row.coin), 0});
        }
        if (row.gold >= 1) {
            put({"images/layout/icon_login_gold_s.png", 0});
        }
        if (row.friend_point >= 1) {
            put({"images/layout/icon_login_friend_s.png", 0});
        }
        for (int monster : {row.monster1_id, row.monster2_id}) {
            if (monster >= 1 && counted < 3) {
                put({"", monster});
            }
        }
        if (row.map_key_id >= 1 && counted <= 2) {
            slots[counted == 0 ? 0 : 1] = {loginstamp::keyPicture(row.map_key_id), 0};
        }
        for (Slot& slot : slots) {
            if (taken && !slot.picture.empty()) {
                slot.picture = CCBScenePartsLoginStamp::blankPicture(slot.picture);
            }
        }
        if (!slots[0].empty() && slots[1].empty()) {
            if (slots[0].monsterId == 0) {
                stamp->setIconImage(slots[0].picture.c_str());
            } else if (taken) {
                stamp->setDarkMonsterIcon(slots[0].monsterId);
            } else {
                stamp->setMonsterIcon(slots[0].monsterId);
            }
        } else if (!slots[0].empty()) {
            stamp->alternateIcons(slotNode(slots[0], taken), slotNode(slots[1], taken));
        }

        stamp->play("None");
        if (row.day <= totalCount) {
            stamp->play("AlreadySmall");
        }
        if (row.day >= totalCount) {
            current = true;
        }
        cell->setVisible(true);
    }
    return current;
}

void CCBScenePartsStampScrollPart::eventTouchEnd(CCObject* object)
{
    if (dynamic_cast<CCBScenePartsLoginStamp*>(object) && m_delegate) {
        m_delegate->eventTouchEnd(object);
    }
}
