#include "ccb/sceneparts/TransmigrationRows.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

TransmigrationMaterialRow::~TransmigrationMaterialRow()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers TransmigrationMaterialRow::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbThumbnail", _ccbThumbnail),
    };
    addNumberedMembers(table, "_ccbMaterial%d", _ccbMaterial);
    addNumberedMembers(table, "_ccbCount%d", _ccbCount);
    return table;
}

bool TransmigrationMaterialRow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

TransmigrationRouteRow::~TransmigrationRouteRow() { releaseBoundMembers(boundMembers()); }

BoundMembers TransmigrationRouteRow::boundMembers()
{
    return {
        boundMember("_ccbPlus", _ccbPlus),
        boundMember("_ccbTreeSprite", _ccbTreeSprite),
    };
}

bool TransmigrationRouteRow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return TransmigrationMaterialRow::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void TransmigrationRouteRow::pressedButtonDetail(CCObject*, unsigned int)
{
    if (m_delegate) {
        m_delegate->pressedListButton(this);
    }
}

TransmigrationBaseRow::~TransmigrationBaseRow() { releaseBoundMembers(boundMembers()); }

BoundMembers TransmigrationBaseRow::boundMembers()
{
    return {
        boundMember("_ccbCost", _ccbCost),
    };
}

bool TransmigrationBaseRow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return TransmigrationMaterialRow::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void TransmigrationBaseRow::keepCountLook()
{
    for (int i = 0; i < kMaterials; ++i) {
        if (CCLabelBMFont* label = _ccbCount[i]) {
            m_countLook[i] = {label->getColor(), label->getOpacity(), label->isVisible()};
        }
    }
}

void TransmigrationBaseRow::restoreCountLook(int slot)
{
    CCLabelBMFont* label = slot >= 0 && slot < kMaterials ? _ccbCount[slot] : nullptr;
    if (!label) {
        return;
    }
    label->stopActionByTag(kBlinkTag);
    label->setColor(m_countLook[slot].color);
    label->setOpacity(m_countLook[slot].opacity);
    label->setVisible(m_countLook[slot].visible);
}

namespace transmigration_rows {

void replaceChild(CCNode* holder, CCNode* node, int z, int tag)
{
    if (!holder) {
        return;
    }
    if (holder->getChildByTag(tag)) {
        holder->removeChildByTag(tag, true);
    }
    if (node) {
        holder->addChild(node, z, tag);
    }
}

}  // namespace transmigration_rows
