#include "ccb/sceneparts/CCBScenePartsPopFriendHelp.h"

#include "ccb/obj/BoundMembers.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using boundmembers::setShown;

namespace {

void setButtonEnabled(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace

CCBScenePartsPopFriendHelp::~CCBScenePartsPopFriendHelp()
{
    m_delegate = nullptr;
    releaseBoundMembers(memberSlots());
}

BoundMembers CCBScenePartsPopFriendHelp::memberSlots()
{
    BoundMembers slots = {
        boundMember("_ccbLabelUserName", _ccbLabelUserName),
        boundMember("_ccbLabelUserName2", _ccbLabelUserName2),
        boundMember("_ccbLabelUserId", _ccbLabelUserId),
        boundMember("_ccbLabelName", _ccbLabelName),
        boundMember("_ccbNodeThumbnailPos", _ccbNodeThumbnailPos),
        boundMember("_ccbLabelLv", _ccbLabelLv),
        boundMember("_ccbLabelBottomButtonTextY", _ccbLabelBottomButtonTextY),
        boundMember("_ccbLabelBottomButtonTextN", _ccbLabelBottomButtonTextN),
        boundMember("_ccbButtonYes", _ccbButtonYes),
        boundMember("_ccbButtonNo", _ccbButtonNo),
        boundMember("_ccbNodeOutFrame", _ccbNodeOutFrame),
        boundMember("_ccbLabelLeaderSkillName", _ccbLabelLeaderSkillName),
        boundMember("_ccbLabelLeaderSkillDiscription", _ccbLabelLeaderSkillDiscription),
        boundMember("_ccbLeaderSkillTypeIcon", _ccbLeaderSkillTypeIcon),
        boundMember("_ccbNodeLeaderTokuseiBoard", _ccbNodeLeaderTokuseiBoard),
        boundMember("_ccbNodeTokugiBoard", _ccbNodeTokugiBoard),
        boundMember("_ccbLeaderTokuseiButton", _ccbLeaderTokuseiButton),
        boundMember("_ccbTokugiButton", _ccbTokugiButton),
        boundMember("_ccbTokugiLabel", _ccbTokugiLabel),
    };
    addParamAndSkillSlots(slots, m_params, m_tokugi, m_tokugiIcon);
    return slots;
}

SEL_CCControlHandler CCBScenePartsPopFriendHelp::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeaderTokusei:", CCBScenePartsPopFriendHelp::pressedLeaderTokusei);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTokugi:", CCBScenePartsPopFriendHelp::pressedTokugi);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMiddle:", CCBScenePartsPopFriendHelp::pressedButtonMiddle);
    return PopFiveButtonPart::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPopFriendHelp::onEnter()
{
    PopStatusPart::onEnter();
    m_tutorialMode = false;
    SavePlayerData player;
    if (!KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player)) {
        return;
    }
    m_tutorialMode = player.tutorial == 20 || player.tutorial == 40 || player.first_gacha_state == 30;
    if (m_tutorialMode) {
        setButtonEnabled(_ccbButtonNo, false);
        setButtonEnabled(_ccbLeaderTokuseiButton, false);
        setButtonEnabled(_ccbTokugiButton, false);
        addNavigateCursor();
    }
}

void CCBScenePartsPopFriendHelp::addNavigateCursor()
{
    if (_ccbButtonYes) {
        addCursorTo(_ccbButtonYes, _ccbButtonYes->getPreferredSize(), 0, kCursorTag);
    }
}

void CCBScenePartsPopFriendHelp::pressedButtonMiddle(CCObject* sender, CCControlEvent event)
{
    if (!m_tutorialMode) {
        PopFiveButtonPart::pressedButtonMiddle(sender, event);
    }
}

void CCBScenePartsPopFriendHelp::pressedLeaderTokusei(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    updatePageInfo(false);
}

void CCBScenePartsPopFriendHelp::pressedTokugi(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    updatePageInfo(true);
}

void CCBScenePartsPopFriendHelp::updatePageInfo(bool skills)
{
    setShown(_ccbNodeTokugiBoard, skills);
    setShown(_ccbLeaderTokuseiButton, skills);
    setShown(_ccbNodeLeaderTokuseiBoard, !skills);
    setShown(_ccbTokugiButton, !skills);
}

void CCBScenePartsPopFriendHelp::setSwitchButtonEnable(bool shown)
{
    setShown(_ccbLeaderTokuseiButton, shown);
    setShown(_ccbTokugiButton, shown);
}

bool CCBScenePartsPopFriendHelp::isFriend(int userId)
{
    picojson::object friends;
    if (!KvSaveDataManager::sharedSaveDataManager()->getFriendList(friends)) {
        return false;
    }
    for (const auto& entry : friends) {
        if (!entry.second.is<picojson::object>()) {
            continue;
        }
        const picojson::object& record = entry.second.get<picojson::object>();
        auto id = record.find("usrId");
        if (id != record.end() && id->second.is<double>() && static_cast<int>(id->second.get<double>()) == userId) {
            return true;
        }
    }
    return false;
}

void CCBScenePartsPopFriendHelp::writeValues(MonsterParameter& monster, bool current, const char* maxKey)
{
    setLevelText(_ccbLabelLv, monster, maxKey);
    const int values[6] = {current ? monster.getNowHP() : monster.getMaxHP(),
                           current ? monster.getNowMP() : monster.getMaxMP(),
                           monster.getAttack(),
                           monster.getDefense(),
                           monster.getSpeed(),
                           monster.getIntelli()};
    for (int i = 0; i < 6; ++i) {
        setNumber(m_params[i], values[i]);
    }
}

void CCBScenePartsPopFriendHelp::setParameter(MonsterParameter* parameter, CCDictionary* friendData)
{
    if (!parameter) {
        return;
    }
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(parameter, nullptr, false);
    if (icon) {
        icon->setFavoriteEnabled(friendrows::intValue(friendData, "favorite") == 1);
    }
    replaceChild(_ccbNodeThumbnailPos, 0, icon);

    const int userId = friendrows::intValue(friendData, "userId");
    setText(_ccbLabelUserName, friendrows::textValue(friendData, "name"));
    setText(_ccbLabelUserName2, CCLocalizedString(isFriend(userId) ? "CCBSCENEPARTSPOPFRIENDHELP_335_0"
                                                                   : "CCBSCENEPARTSPOPFRIENDHELP_338_0",
                                                  ""));
    setText(_ccbLabelUserId, userId == kHiddenUserId
                                 ? std::string("??? ??? ???")
                                 : KvCommon::stringThousandsSeparatorUserId(std::to_string(userId).c_str()));

    const std::string nickName = parameter->getNickName();
    const size_t start = nickName.find_first_not_of(" \t");
    if (start != std::string::npos) {
        setText(_ccbLabelName, nickName.substr(start));
    } else {
        MasterMonsterData record;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(parameter->getSerialID(), &record);
        setText(_ccbLabelName, record.name);
    }

    writeValues(*parameter, false, "CCBSCENEPARTSPOPFRIENDHELP_364_0");
    updatePageInfo(true);

    MasterLeaderSkillData leader;
    if (readLeaderSkill(parameter->getSerialID(), &leader)) {
        setShown(_ccbLeaderSkillTypeIcon, true);
        if (setFamilyIcon(_ccbLeaderSkillTypeIcon, leader.target_select_type)) {
            if (_ccbLabelLeaderSkillName && _ccbLeaderSkillTypeIcon) {
                _ccbLabelLeaderSkillName->setPositionX(_ccbLeaderSkillTypeIcon->getPositionX() + 10.5f);
            }
        } else {
            setShown(_ccbLeaderSkillTypeIcon, false);
        }
        setText(_ccbLabelLeaderSkillName, leader.skill_name);
        setText(_ccbLabelLeaderSkillDiscription, leader.skill_description);
    } else {
        setShown(_ccbLeaderSkillTypeIcon, false);
        setText(_ccbLabelLeaderSkillName, CCLocalizedString("CCBSCENEPARTSPOPFRIENDHELP_448_0", ""));
        setText(_ccbLabelLeaderSkillDiscription, "");
    }

    const bool anySkill = fillSkillLines(m_tokugi, m_tokugiIcon, *parameter);
    setText(_ccbTokugiLabel, CCLocalizedString(anySkill ? "CCBSCENEPARTSPOPFRIENDHELP_515_0"
                                                        : "CCBSCENEPARTSPOPFRIENDHELP_511_0",
                                               ""));
}

void CCBScenePartsPopFriendHelp::setParameter(int inventoryId)
{
    MonsterParameter monster;
    if (!monster.getMonsterParameterFromInventoryId(inventoryId)) {
        return;
    }
    if (_ccbNodeThumbnailPos) {
        if (CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false)) {
            _ccbNodeThumbnailPos->addChild(icon, 0, 0);
        }
    }
    setText(_ccbLabelName, nameOf(monster));
    writeValues(monster, true, "CCBSCENEPARTSPOPFRIENDHELP_276_0");
}
