#include "ccb/obj/CCBPvpPartyEditIcon.h"

#include <cstdint>

#include "data/MonsterParameter.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCLayer.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBPvpPartyEditIcon::kTacticFrame = "images/icon/monster/icon_act_%02d_a.png";

namespace {
const int kPartyCaptionStyle = 14;
}

CCBPvpPartyEditIcon::~CCBPvpPartyEditIcon() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBPvpPartyEditIcon::boundMembers()
{
    return {
        boundMember("_ccbEmptyIcon", m_emptyIcon),
    };
}

bool CCBPvpPartyEditIcon::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBPvpPartyEditIcon::placeIcon(CCSpriteMonsterIcon* icon, int tag)
{
    if (m_icon) {
        m_icon->removeFromParentAndCleanup(true);
        m_icon = nullptr;
    }
    if (m_emptyIcon) {
        m_emptyIcon->setVisible(!icon);
    }
    if (!icon) {
        return;
    }
    m_icon = icon;
    icon->setTag(tag);
    icon->setNewEnabled(false);
    icon->setFavoriteEnabled(false);
    icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
    icon->setPosition(CCPoint(getContentSize().width / 2.f, getContentSize().height / 2.f));
    icon->setUserData(m_slotData);
    icon->setTapEnable(m_buttonEnable);
    icon->setLongTouchEnable(m_buttonEnable);
    if (m_delegate) {
        icon->setDelegate(m_delegate);
    }
    addChild(icon, 1);
}

void CCBPvpPartyEditIcon::setMonsterIcon(int inventoryId, int tag)
{
    placeIcon(inventoryId == -1 ? nullptr : CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false), tag);
}

void CCBPvpPartyEditIcon::setMonsterIconFromServerData(const savemonsterdata& record, int slot)
{
    MonsterParameter parameter;
    CCSpriteMonsterIcon* icon = nullptr;
    if (parameter.getMonsterParameterFromSaveData(record)) {
        parameter.setInventoryId(record.inventoryId);
        icon = CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, false);
    }
    placeIcon(icon, slot);
}

void CCBPvpPartyEditIcon::setDelegate(SpriteButtonDelegate* delegate)
{
    if (!delegate) {
        return;
    }
    m_delegate = delegate;
    if (m_icon) {
        m_icon->setDelegate(delegate);
    }
}

void CCBPvpPartyEditIcon::setSlotData(int value)
{
    m_slotData = reinterpret_cast<void*>(static_cast<intptr_t>(value));
    if (m_icon) {
        m_icon->setUserData(m_slotData);
    }
}

void CCBPvpPartyEditIcon::setStrategySprite(int tactic)
{
    static const int kFrames[] = {5, 8, 6, 7};
    if (m_strategy) {
        m_strategy->removeFromParentAndCleanup(true);
        m_strategy = nullptr;
    }
    if (tactic < 0 || tactic > 3) {
        return;
    }
    m_strategy = iconpictures::centredSprite(iconpictures::format(kTacticFrame, kFrames[tactic]), nullptr);
    if (m_strategy) {
        m_strategy->setPosition(CCPoint(getContentSize().width / 2.f, getContentSize().height / 2.f));
        m_strategy->setVisible(m_strategyVisible);
        addChild(m_strategy, 2);
    }
}

void CCBPvpPartyEditIcon::setStrategyVisibility(bool visible)
{
    m_strategyVisible = visible;
    if (m_strategy) {
        m_strategy->setVisible(visible);
    }
    if (m_icon) {
        m_icon->setStyle(kPartyCaptionStyle);
    }
}

void CCBPvpPartyEditIcon::setButtonEnable(bool enable)
{
    m_buttonEnable = enable;
    if (m_icon) {
        m_icon->setTapEnable(enable);
        m_icon->setLongTouchEnable(enable);
    }
}

void CCBPvpPartyEditIcon::masked(bool on)
{
    if (!m_mask) {
        if (!on) {
            return;
        }
        m_mask = CCLayerColor::create(ccColor4B{0, 0, 0, 128}, getContentSize().width, getContentSize().height);
        addChild(m_mask, 3);
    }
    m_mask->setVisible(on);
}

bool CCBPvpPartyEditIcon::isMasked() const { return m_mask && m_mask->isVisible(); }
