#include "ccb/sceneparts/CCBScenePartsPopMonsterStatus.h"

#include <cstring>

#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

// Captions written once when bound, by member name.
const std::pair<const char*, const char*> kCaptions[] = {
    {"_text_LibNo", "MESSAGE_NUMBER"},   {"_text_Kind", "MESSAGE_STATUS_MONSTERKIND"},
    {"_text_HP", "MESSAGE_HP_COLON"},    {"_text_MP", "MESSAGE_MP_COLON"},
    {"_text_ATK", "MESSAGE_ATK_COLON"},  {"_text_DEF", "MESSAGE_DEF_COLON"},
    {"_text_SPD", "MESSAGE_SPD_COLON"},  {"_text_INT", "MESSAGE_INT_COLON"},
};

} // namespace

CCBScenePartsPopMonsterStatus::~CCBScenePartsPopMonsterStatus()
{
    m_delegate = nullptr;
    releaseBoundMembers(monsterSlots());
}

BoundMembers CCBScenePartsPopMonsterStatus::memberSlots()
{
    BoundMembers slots = itemSlots();
    BoundMembers own = monsterSlots();
    slots.insert(slots.end(), own.begin(), own.end());
    return slots;
}

BoundMembers CCBScenePartsPopMonsterStatus::monsterSlots()
{
    return {boundMember("_ccbNo", _ccbNo),           boundMember("_ccbType", _ccbType),
            boundMember("_ccbTypeIcon", _ccbTypeIcon), boundMember("_ccbHp", _ccbHp),
            boundMember("_ccbMp", _ccbMp),           boundMember("_ccbAttack", _ccbAttack),
            boundMember("_ccbDefense", _ccbDefense), boundMember("_ccbSpeed", _ccbSpeed),
            boundMember("_ccbInt", _ccbInt)};
}

bool CCBScenePartsPopMonsterStatus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    if (pTarget == this && pMemberVariableName) {
        for (const auto& caption : kCaptions) {
            if (std::strcmp(caption.first, pMemberVariableName) != 0) {
                continue;
            }
            auto* label = dynamic_cast<CCLabelBMFont*>(pNode);
            if (!label) {
                CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
                return false;
            }
            setText(label, messageLabel(caption.second));
            return true;
        }
    }
    return PopItemPart::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsPopMonsterStatus::setParameterFromSerialId(int monsterId)
{
    MasterMonsterData record;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &record);
    MonsterParameter monster;
    monster.getMonsterParameterFromSerialId(monsterId);
    showMonsterIcon(record.image_id);
    fillTexts(record.name, record.text, record.get_text, true, 0.f);
    setNumber(_ccbNo, record.no);
    const int attribute = static_cast<int>(monster.getAttribute());
    if (attribute >= 1 && attribute <= 9) {
        const std::string picture = "images/icon/status/family_text_" + std::to_string(attribute) + ".png";
        CCSprite* source = CCSprite::create(picture.c_str());
        if (_ccbTypeIcon && source) {
            _ccbTypeIcon->setDisplayFrame(source->displayFrame());
            // The pop-up is reused: an attribute shown after a kind without one shows again.
            _ccbTypeIcon->setVisible(true);
        }
    } else if (attribute == 0 && _ccbTypeIcon) {
        _ccbTypeIcon->setVisible(false);
    }
    setNumber(_ccbHp, monster.getMaxHP());
    setNumber(_ccbMp, monster.getMaxMP());
    setNumber(_ccbAttack, monster.getAttack());
    setNumber(_ccbDefense, monster.getDefense());
    setNumber(_ccbSpeed, monster.getSpeed());
    setNumber(_ccbInt, monster.getIntelli());
}

void CCBScenePartsPopMonsterStatus::setParameter(int inventoryId)
{
    std::string name;
    std::string text;
    std::string getText;
    if (showOwnedItem(inventoryId, &name, &text, &getText)) {
        fillTexts(name, text, getText, false, 0.f);
    }
}
