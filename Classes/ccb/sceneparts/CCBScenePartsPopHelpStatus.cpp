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
    releaseMembers(memberSlots());
}

std::vector<PopMemberSlot> CCBScenePartsPopHelpStatus::memberSlots()
{
    return {popMember("_ccbLabelName", _ccbLabelName),         popMember("_ccbLabelUserName", _ccbLabelUserName),
            popMember("_ccbLabelUserName2", _ccbLabelUserName2), popMember("_ccbLabelUserId", _ccbLabelUserId),
            popMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos), popMember("_ccbLabelLv", _ccbLabelLv),
            popMember("_ccbLabelHp", _ccbLabelHp),               popMember("_ccbLabelMp", _ccbLabelMp),
            popMember("_ccbLabelAtk", _ccbLabelAtk),             popMember("_ccbLabelDef", _ccbLabelDef),
            popMember("_ccbLabelSpd", _ccbLabelSpd)};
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
