#include "ccb/sceneparts/CCBScenePartsPopHelpStatus.h"

#include "ccb/obj/BoundMembers.h"
#include "common/KvCommon.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCValue.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

CCBScenePartsPopHelpStatus::~CCBScenePartsPopHelpStatus()
{
    m_delegate = nullptr;
    releaseBoundMembers(memberSlots());
}

BoundMembers CCBScenePartsPopHelpStatus::memberSlots()
{
    return {boundMember("_ccbLabelName", _ccbLabelName),         boundMember("_ccbLabelUserName", _ccbLabelUserName),
            boundMember("_ccbLabelUserName2", _ccbLabelUserName2), boundMember("_ccbLabelUserId", _ccbLabelUserId),
            boundMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos), boundMember("_ccbLabelLv", _ccbLabelLv),
            boundMember("_ccbLabelHp", _ccbLabelHp),               boundMember("_ccbLabelMp", _ccbLabelMp),
            boundMember("_ccbLabelAtk", _ccbLabelAtk),             boundMember("_ccbLabelDef", _ccbLabelDef),
            boundMember("_ccbLabelSpd", _ccbLabelSpd)};
}

void CCBScenePartsPopHelpStatus::setParameter(MonsterParameter* parameter, const char* userName, const char* userId)
{
    if (!parameter) {
        return;
    }
    replaceChild(_ccbNodeThumbnailPos, 0, CCSpriteMonsterIcon::createWithMonsterParameter(parameter, nullptr, false));
    boundmembers::setText(_ccbLabelUserName, userName ? userName : "");
    boundmembers::setText(_ccbLabelUserName2, userName ? userName : "");
    setText(_ccbLabelUserId, KvCommon::stringThousandsSeparatorUserId(userId ? userId : ""));
    CCString* name = parameter->getName();
    setText(_ccbLabelName, name ? name->getCString() : "");
    setNumber(_ccbLabelLv, parameter->getLevel());
    setNumber(_ccbLabelHp, parameter->getNowHP());
    setNumber(_ccbLabelMp, parameter->getNowMP());
    setNumber(_ccbLabelAtk, parameter->getAttack());
    setNumber(_ccbLabelDef, parameter->getDefense());
    setNumber(_ccbLabelSpd, parameter->getSpeed());
}
