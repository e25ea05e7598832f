#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCProtocols.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

void setText(CCNode* label, const std::string& text)
{
    if (auto* l = dynamic_cast<CCLabelProtocol*>(label)) {
        l->setString(text.c_str());
    }
}

std::string number(int value) { return DataTextFormat::format("%d", {static_cast<int64_t>(value)}); }

void setGauge(CCScale9Sprite* gauge, float ratio)
{
    if (!gauge) {
        return;
    }
    const int width = static_cast<int>(ratio * CCBScenePartsMonsterStatus::kGaugeWidth);
    if (width > 0) {
        gauge->setVisible(true);
        gauge->setPreferredSize(CCSize(static_cast<float>(width), CCBScenePartsMonsterStatus::kGaugeHeight));
    } else {
        gauge->setVisible(false);
    }
}

} // namespace

CCBScenePartsMonsterStatus::~CCBScenePartsMonsterStatus() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsMonsterStatus::boundMembers()
{
    return {
        boundMember("_ccbMonsterName", _ccbMonsterName),
        boundMember("_ccbBaseIcon", _ccbBaseIcon),
        boundMember("_ccbSpriteGaugeExp", _ccbSpriteGaugeExp),
        boundMember("_ccbSpriteGaugeExpUp", _ccbSpriteGaugeExpUp),
        boundMember("_ccbSpriteGaugeExpBase", _ccbSpriteGaugeExpBase),
        boundMember("_ccbSpriteGaugeExpFrame", _ccbSpriteGaugeExpFrame),
        boundMember("_ccbSpriteNextExp1", _ccbSpriteNextExp1),
        boundMember("_ccbSpriteNextExp2", _ccbSpriteNextExp2),
        boundMember("_ccbLabelHp", _ccbLabelHp),
        boundMember("_ccbLabelMp", _ccbLabelMp),
        boundMember("_ccbLabelAtk", _ccbLabelAtk),
        boundMember("_ccbLabelDef", _ccbLabelDef),
        boundMember("_ccbLabelSpd", _ccbLabelSpd),
        boundMember("_ccbLabelInt", _ccbLabelInt),
        boundMember("_ccbLabelLv", _ccbLabelLv),
        boundMember("_ccbLabelLvMax", _ccbLabelLvMax),
        boundMember("_ccbLabelExp", _ccbLabelExp),
        boundMember("_ccbLabelNextExp", _ccbLabelNextExp),
        boundMember("_ccbLabelTextExp", _ccbLabelTextExp),
    };
}

bool CCBScenePartsMonsterStatus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    static const char* const kCaptions[][2] = {
        {"_text_Lv", "MESSAGE_LEVEL_COLON"}, {"_text_HP", "MESSAGE_HP_COLONW"}, {"_text_MP", "MESSAGE_MP_COLONW"},
        {"_text_ATK", "MESSAGE_ATK_COLON"},  {"_text_DEF", "MESSAGE_DEF_COLON"}, {"_text_SPD", "MESSAGE_SPD_COLON"},
        {"_text_INT", "MESSAGE_INT_COLON"}};
    for (const auto& caption : kCaptions) {
        if (pTarget == this && std::strcmp(pMemberVariableName, caption[0]) == 0) {
            MessageManager messages;
            return setLabel2NodeFromMessageLabel_(caption[0], caption[1], &messages, pTarget, pMemberVariableName, pNode);
        }
    }
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCNode* CCBScenePartsMonsterStatus::getLabel(const char* member) const
{
    const std::pair<const char*, CCNode*> labels[] = {
        {"_ccbMonsterName", _ccbMonsterName}, {"_ccbLabelHp", _ccbLabelHp},         {"_ccbLabelMp", _ccbLabelMp},
        {"_ccbLabelAtk", _ccbLabelAtk},       {"_ccbLabelDef", _ccbLabelDef},       {"_ccbLabelSpd", _ccbLabelSpd},
        {"_ccbLabelInt", _ccbLabelInt},       {"_ccbLabelLv", _ccbLabelLv},         {"_ccbLabelLvMax", _ccbLabelLvMax},
        {"_ccbLabelExp", _ccbLabelExp},       {"_ccbLabelNextExp", _ccbLabelNextExp}, {"_ccbLabelTextExp", _ccbLabelTextExp}};
    for (const auto& label : labels) {
        if (std::strcmp(label.first, member) == 0) {
            return label.second;
        }
    }
    return nullptr;
}

void CCBScenePartsMonsterStatus::putIcon(CCNode* icon)
{
    if (!_ccbBaseIcon) {
        return;
    }
    _ccbBaseIcon->removeChildByTag(0, true);
    if (icon) {
        _ccbBaseIcon->addChild(icon, 0, 0);
    }
}

void CCBScenePartsMonsterStatus::setMonster(int inventoryId)
{
    savemonsterdata record;
    MasterMonsterData master;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &record);
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(record.serialid, &master);
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false);
    if (icon) {
        icon->setNewEnabled(false);
    }
    putIcon(icon);
    Shown shown{record.name, {record.now_hp, record.now_mp, record.atk, record.def, record.spd, record.intelli},
                record.lv, KvCommon::getRealMaxLevel(record), record.exp, master.grow_type};
    show(shown, false, 0, "CCBSCENEPARTSMONSTERSTATUS_214_0", "CCBSCENEPARTSMONSTERSTATUS_203_0");
}

void CCBScenePartsMonsterStatus::setMonster(int inventoryId, int gainedExp)
{
    savemonsterdata record;
    MasterMonsterData master;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(inventoryId, &record);
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(record.serialid, &master);
    putIcon(CCSpriteMonsterIcon::createWithInventoryId(inventoryId, false));
    Shown shown{record.name, {record.now_hp, record.now_mp, record.atk, record.def, record.spd, record.intelli},
                record.lv, KvCommon::getRealMaxLevel(record), record.exp, master.grow_type};
    show(shown, true, gainedExp, "CCBSCENEPARTSMONSTERSTATUS_308_0", "CCBSCENEPARTSMONSTERSTATUS_297_0");
}

void CCBScenePartsMonsterStatus::setMonsterBySerialId(int monsterId)
{
    MonsterParameter parameter;
    MasterMonsterData master;
    parameter.getMonsterParameterFromSerialId(monsterId);
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &master);
    putIcon(CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, false));
    Shown shown{master.name,
                {parameter.getMaxHP(), parameter.getMaxMP(), parameter.getAttack(), parameter.getDefense(),
                 parameter.getSpeed(), parameter.getIntelli()},
                parameter.getLevel(), master.max_level, parameter.getExp(), master.grow_type};
    show(shown, false, 0, "CCBSCENEPARTSMONSTERSTATUS_418_0", "CCBSCENEPARTSMONSTERSTATUS_407_0");
}

void CCBScenePartsMonsterStatus::show(const Shown& shown, bool withGain, int gainedExp, const char* belowMaxKey,
                                      const char* atMaxKey)
{
    setText(_ccbMonsterName, shown.name);
    CCNode* values[] = {_ccbLabelHp, _ccbLabelMp, _ccbLabelAtk, _ccbLabelDef, _ccbLabelSpd, _ccbLabelInt};
    for (int i = 0; i < 6; ++i) {
        setText(values[i], number(shown.values[i]));
    }
    const bool belowMax = shown.level < shown.maxLevel;
    if (_ccbLabelLv) {
        _ccbLabelLv->setVisible(belowMax);
        if (belowMax) {
            setText(_ccbLabelLv, number(shown.level));
        }
    }
    if (_ccbLabelLvMax) {
        _ccbLabelLvMax->setVisible(!belowMax);
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(_ccbLabelLvMax); rgba && !belowMax) {
            rgba->setColor(ccc3(255, 255, 0));
        }
    }
    if (_ccbLabelNextExp) {
        _ccbLabelNextExp->setVisible(belowMax);
        setText(_ccbLabelNextExp,
                belowMax ? number(KvCommon::calcNextLvNeedTotalExp(shown.level, shown.growType) - shown.exp) : "");
    }
    setText(_ccbLabelTextExp, CCLocalizedString(belowMax ? belowMaxKey : atMaxKey, ""));
    setText(_ccbLabelExp, number(shown.exp));

    const int into = shown.exp - KvCommon::calcNowLvNeedTotalExp(shown.level, shown.growType);
    const int span = belowMax ? KvCommon::calcNextLvNeedExp(shown.level, shown.growType) : into;
    auto ratio = [span](int value) {
        if (std::min(value, span) >= span) {
            return 1.f;
        }
        return span > 0 ? static_cast<float>(value) / static_cast<float>(span) : 0.f;
    };
    setGauge(_ccbSpriteGaugeExp, ratio(into));
    if (withGain) {
        setGauge(_ccbSpriteGaugeExpUp, ratio(belowMax ? into + gainedExp : 0));
    } else if (_ccbSpriteGaugeExpUp) {
        _ccbSpriteGaugeExpUp->setVisible(false);
    }
}

void CCBScenePartsMonsterStatus::setEnableExpArea(bool enabled)
{
    for (CCNode* node : {_ccbLabelTextExp, _ccbLabelNextExp, _ccbLabelExp}) {
        if (node) {
            node->setVisible(enabled);
        }
    }
    for (CCScale9Sprite* gauge : {_ccbSpriteGaugeExp, _ccbSpriteGaugeExpUp, _ccbSpriteGaugeExpBase, _ccbSpriteGaugeExpFrame}) {
        if (gauge) {
            gauge->setVisible(enabled);
        }
    }
}
