#include "ccb/obj/CCBMapIconObj.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneManager.h"
#include "data/MasterExtraQuestData.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBMapIconObj::kFile = "interface/obj/CCBMapIconObj.ccbi";
const char* const CCBMapIconObj::kNewMarkFile = "interface/obj/CCBTextNewObj.ccbi";

CCBMapIconObj::~CCBMapIconObj() { releaseBoundMembers(boundMembers()); }

CCBMapIconObj* CCBMapIconObj::readObjFile()
{
    return dynamic_cast<CCBMapIconObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

CCPoint CCBMapIconObj::placeOfIndex(int index, float designHeight)
{
    const int column = index % 5;
    float y = index < 5 ? 307.1f : 229.4f;
    if (designHeight == 480.f) {
        y -= 67.f;
    } else if (designHeight == 512.f) {
        y -= 16.f;
    }
    return CCPoint(38.7f + 58.f * static_cast<float>(column), y);
}

BoundMembers CCBMapIconObj::boundMembers()
{
    return {
        boundMember("_ccbMapFrame", m_frame),
        boundMember("_ccbMapIcon", m_icon),
    };
}

bool CCBMapIconObj::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBMapIconObj::initMapData(const MasterExtraQuestData& master, CCNode* parent, int serialId, int index,
                                bool newFlag)
{
    m_monsterId = master.monster_id;
    m_name = master.name;
    m_rarity = master.rarity;
    m_serialId = serialId;
    m_index = index;
    m_newFlag = newFlag;
    iconpictures::setWholePicture(m_frame, m_rarity > 5 ? "images/layout/map_gold.png" : "images/layout/map_silver.png");
    if (m_icon) {
        m_icon->setVisible(false);
    }
    if (newFlag && !m_newMark) {
        m_newMark = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kNewMarkFile);
        if (m_newMark) {
            addChild(m_newMark, 14);
        }
    }
    setPosition(placeOfIndex(index, CCDirector::sharedDirector()->getWinSize().height));
    if (parent && !getParent()) {
        parent->addChild(this);
    }
}

void CCBMapIconObj::openAction()
{
    if (iconpictures::setWholePicture(m_icon, iconpictures::format("images/icon/mm/mm_%09d.png", m_monsterId))) {
        m_icon->setVisible(true);
    }
    if (!runTimeline("IconOpen")) {
        completedAnimationSequenceNamed("IconOpen");
    }
}

void CCBMapIconObj::completedAnimationSequenceNamed(const char* name)
{
    if (name && std::strcmp(name, "IconOpen") == 0 && m_delegate) {
        m_delegate->compCharacterOpen(this);
    }
}
