#include "sprite/CCSpriteMonsterIcon.h"

#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/IconPictures.h"

using namespace engine;
using iconpictures::format;

namespace {

const char* const kPlainFrame = "images/icon/monster/icon_monster_01_a.png";
const char* const kLeaderFrame = "images/icon/monster/icon_monster_leader.png";
const char* const kNewMark = "images/layout/thmb_new.png";
const char* const kPartyMark = "images/layout/thmb_party.png";
const char* const kPvpPartyMark = "images/layout/thmb_pvp_party.png";
const char* const kBaseMark = "images/layout/thmb_base.png";
const char* const kCaptionFont = "Helvetica";
const float kCaptionFontSize = 10.f;

enum ChildTag {
    kTagPicture = CCSpriteMonsterIcon::kChildTagBase,
    kTagFrame,
    kTagBlackLayer,
    kTagCaption,
    kTagCaptionPicture,
    kTagNew,
    kTagFavorite,
    kTagStep,
    kTagParty,
    kTagPvpParty,
    kTagBase,
};

// "F" .. "SS" for rarity 1 .. 8; empty outside.
std::string rarityLetter(int rarity)
{
    return rarity >= 1 && rarity <= 8 ? KvCommon::m_monstersRarity[rarity - 1] : "";
}

// The rarity frame, or the plain frame for a rarity outside 1 .. 8.
std::string rarityFrame(int rarity)
{
    const std::string letter = rarityLetter(rarity);
    return letter.empty() ? kPlainFrame : "images/icon/monster/icon_monster_rank" + letter + ".png";
}

} // namespace

CCSpriteMonsterIcon* CCSpriteMonsterIcon::createWithId(int monsterId)
{
    MasterMonsterData master;
    MonsterParameter parameter;
    if (!KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &master) ||
        !parameter.getMonsterParameterFromSerialId(monsterId)) {
        return nullptr;
    }
    parameter.setInventoryId(-1);
    return createWithMonsterParameter(&parameter, nullptr, false);
}

CCSpriteMonsterIcon* CCSpriteMonsterIcon::createWithInventoryId(int inventoryId, bool leaderFrame)
{
    MonsterParameter parameter;
    if (!parameter.getMonsterParameterFromInventoryId(inventoryId)) {
        return nullptr;
    }
    return createWithMonsterParameter(&parameter, nullptr, leaderFrame);
}

CCSpriteMonsterIcon* CCSpriteMonsterIcon::createWithMonsterParameter(MonsterParameter* parameter, CCObject* target,
                                                                     bool leaderFrame)
{
    CCSpriteMonsterIcon* icon = create();
    return icon && icon->initWithMonsterParameter(parameter, target, leaderFrame) ? icon : nullptr;
}

#define KV_ICON_FACTORY(NAME)                                        \
    CCSpriteMonsterIcon* CCSpriteMonsterIcon::create##NAME()         \
    {                                                                \
        CCSpriteMonsterIcon* icon = create();                        \
        return icon && icon->init##NAME() ? icon : nullptr;          \
    }
KV_ICON_FACTORY(WithEmptyFile)
KV_ICON_FACTORY(WithRemoveFile)
KV_ICON_FACTORY(WithOfficialFile)
KV_ICON_FACTORY(WithQuestionFile)
#undef KV_ICON_FACTORY

bool CCSpriteMonsterIcon::initWithMonsterParameter(MonsterParameter* parameter, CCObject* target, bool leaderFrame)
{
    if (!parameter) {
        return false;
    }
    m_kind = kKindMonster;
    setMonsterID(parameter->getSerialID());
    setNo(parameter->getNo());
    setInventoryId(parameter->getInventoryId());
    setLevel(parameter->getLevel());
    setStep(parameter->getStep());
    setMaxLevel(parameter->getMaxLevel());
    setMaxHp(parameter->getMaxHP());
    setMaxMp(parameter->getMaxMP());
    setAttack(parameter->getAttack());
    setDefense(parameter->getDefense());
    setSpeed(parameter->getSpeed());
    setIntelli(parameter->getIntelli());
    setCost(parameter->getCost());
    setRarity(parameter->getRairty());
    setMType(parameter->getMType());
    setMonsterType(parameter->getMType());
    setType(static_cast<int>(parameter->getAttribute()));
    setGetTime(parameter->getGetTime());
    setSkillId(parameter->getSkill1());
    setIsFriends(parameter->getIsFriends());

    setPictures(iconpictures::monsterIcon(parameter->getSerialID()),
                leaderFrame ? std::string(kLeaderFrame) : rarityFrame(getRarity()));
    addNewSprite();
    setNewEnabled(parameter->getGetNew());
    setFavoriteEnabled(parameter->getFavorite());
    if (SpriteButtonDelegate* delegate = dynamic_cast<SpriteButtonDelegate*>(target)) {
        setDelegate(delegate);
    }
    return true;
}

bool CCSpriteMonsterIcon::initWithPicture(Kind kind, const char* picture)
{
    m_kind = kind;
    setPictures(picture, "");
    return true;
}

bool CCSpriteMonsterIcon::initWithEmptyFile() { return initWithPicture(kKindEmpty, iconpictures::kEmpty); }
bool CCSpriteMonsterIcon::initWithRemoveFile() { return initWithPicture(kKindRemove, iconpictures::kRemove); }
bool CCSpriteMonsterIcon::initWithOfficialFile() { return initWithPicture(kKindOfficial, iconpictures::kOfficial); }
bool CCSpriteMonsterIcon::initWithQuestionFile() { return initWithPicture(kKindQuestion, iconpictures::kQuestion); }

// The picture falls back to the unknown-monster picture and a rarity frame to the plain
// frame; what still cannot be loaded is left out. The icon takes the frame's size, or the
// picture's, and both stand at its centre.
void CCSpriteMonsterIcon::setPictures(const std::string& picture, const std::string& frame)
{
    if (m_icon) {
        m_icon->removeFromParentAndCleanup(true);
    }
    if (m_frame) {
        m_frame->removeFromParentAndCleanup(true);
    }
    m_icon = iconpictures::centredSprite(picture, iconpictures::kQuestion);
    m_frame = frame.empty() ? nullptr
                            : iconpictures::centredSprite(frame, frame == kLeaderFrame ? nullptr : kPlainFrame);
    CCSize size;
    if (m_frame) {
        size = m_frame->getContentSize();
    } else if (m_icon) {
        size = m_icon->getContentSize();
    }
    setContentSize(size);
    const CCPoint centre(size.width / 2.f, size.height / 2.f);
    if (m_icon) {
        m_icon->setPosition(centre);
        addChild(m_icon, 0, kTagPicture);
    }
    if (m_frame) {
        m_frame->setPosition(centre);
        addChild(m_frame, 1, kTagFrame);
    }
    if (m_blackLayer) {
        m_blackLayer->changeWidthAndHeight(size.width, size.height);
    }
}

void CCSpriteMonsterIcon::setStyle(IconStyle style)
{
    m_style = style;
    refreshCaption();
}

// Stats (0-5, 18-23), the level (8 and the styles without a value of their own), the rarity
// letter (9, 24, 25), the catalogue number (11, 26); the type (10) and family (12, 27) are
// pictures; -1 shows nothing.
std::string CCSpriteMonsterIcon::captionText() const
{
    int style = m_style;
    if (style >= 18 && style <= 23) {
        style -= 18;
    }
    switch (style) {
    case kIconStyleNone:
    case 10:
    case 12:
    case 27:
        return "";
    case 0: return std::to_string(getMaxHp());
    case 1: return std::to_string(getMaxMp());
    case 2: return std::to_string(getAttack());
    case 3: return std::to_string(getDefense());
    case 4: return std::to_string(getSpeed());
    case 5: return std::to_string(getIntelli());
    case 9:
    case 24:
    case 25: return rarityLetter(getRarity());
    case 11:
    case 26: return format("No.%d", getNo());
    default: return format("Lv.%d", getLevel());
    }
}

void CCSpriteMonsterIcon::refreshCaption()
{
    if (m_caption) {
        m_caption->removeFromParentAndCleanup(true);
        m_caption = nullptr;
    }
    if (m_captionPicture) {
        m_captionPicture->removeFromParentAndCleanup(true);
        m_captionPicture = nullptr;
    }
    if (m_kind != kKindMonster || m_style == kIconStyleNone) {
        return;
    }
    const CCPoint bottom(getContentSize().width / 2.f, 0.f);
    if (m_style == 10 || m_style == 12 || m_style == 27) {
        const std::string file = m_style == 10 ? KvMasterDataManager::sharedMasterDataManager()->getMonsterTypeIcon(
                                                     getMonsterType())
                                               : format("images/icon/status/family_text_%d.png", getType());
        m_captionPicture = CCSprite::create(file.c_str());
        if (m_captionPicture) {
            m_captionPicture->setAnchorPoint(CCPoint(0.5f, 0.f));
            m_captionPicture->setPosition(bottom);
            addChild(m_captionPicture, 9, kTagCaptionPicture);
        }
        return;
    }
    m_caption = CCLabelTTF::create(captionText().c_str(), kCaptionFont, kCaptionFontSize);
    m_caption->setAnchorPoint(CCPoint(0.5f, 0.f));
    m_caption->setPosition(bottom);
    addChild(m_caption, 9, kTagCaption);
}

void CCSpriteMonsterIcon::setBlackLayerVisible(bool visible)
{
    if (!m_blackLayer) {
        if (!visible) {
            return;
        }
        m_blackLayer = CCLayerColor::create(ccColor4B{0, 0, 0, 128}, getContentSize().width, getContentSize().height);
        addChild(m_blackLayer, 5, kTagBlackLayer);
    }
    m_blackLayer->setVisible(visible);
}

bool CCSpriteMonsterIcon::isBlackLayerVisible() const { return m_blackLayer && m_blackLayer->isVisible(); }

CCNode* CCSpriteMonsterIcon::markOf(int tag) const { return getChildByTag(tag); }

// Shows or hides the mark of the tag, adding it from the file the first time it is shown.
CCSprite* CCSpriteMonsterIcon::showMark(int tag, const char* file, bool visible)
{
    CCSprite* mark = static_cast<CCSprite*>(markOf(tag));
    if (!mark && visible) {
        mark = CCSprite::create(file);
        if (!mark) {
            return nullptr;
        }
        // Along the top, clear of the caption along the bottom: the favourite mark at the right.
        const CCSize& size = getContentSize();
        const bool left = tag == kTagNew || tag == kTagParty || tag == kTagPvpParty || tag == kTagBase;
        mark->setAnchorPoint(CCPoint(left ? 0.f : 1.f, 1.f));
        mark->setPosition(CCPoint(left ? 0.f : size.width, size.height));
        addChild(mark, 8, tag);
    }
    if (mark) {
        mark->setVisible(visible);
    }
    return mark;
}

void CCSpriteMonsterIcon::addNewSprite()
{
    m_new = true;
    showMark(kTagNew, kNewMark, true);
}

void CCSpriteMonsterIcon::setNewEnabled(bool enabled)
{
    m_new = enabled;
    if (CCNode* mark = markOf(kTagNew)) {
        mark->setVisible(enabled);
    }
}

void CCSpriteMonsterIcon::setFavoriteEnabled(bool enabled)
{
    m_favorite = enabled;
    showMark(kTagFavorite, iconpictures::kFavoriteMark, enabled);
}

void CCSpriteMonsterIcon::setStepEnabled(bool enabled)
{
    CCLabelTTF* badge = static_cast<CCLabelTTF*>(markOf(kTagStep));
    if (!enabled || getStep() <= 0) {
        if (badge) {
            badge->setVisible(false);
        }
        return;
    }
    if (!badge) {
        badge = CCLabelTTF::create("", kCaptionFont, kCaptionFontSize);
        badge->setAnchorPoint(CCPoint(0.f, 0.f));
        addChild(badge, 8, kTagStep);
    }
    badge->setString(format("+%d", getStep()).c_str());
    badge->setVisible(true);
}

void CCSpriteMonsterIcon::setPartyUsing(bool on)
{
    m_partyUsing = on;
    showMark(kTagParty, kPartyMark, on);
}

void CCSpriteMonsterIcon::setPvpPartyUsing(bool on)
{
    m_pvpPartyUsing = on;
    showMark(kTagPvpParty, kPvpPartyMark, on);
}

void CCSpriteMonsterIcon::setBaseSelect(bool on)
{
    m_baseSelect = on;
    showMark(kTagBase, kBaseMark, on);
}

void CCSpriteMonsterIcon::setIconColor(const ccColor3B& color)
{
    if (m_icon) {
        m_icon->setColor(color);
    }
    if (m_frame) {
        m_frame->setColor(color);
    }
}

CCNode* CCSpriteMonsterIcon::getMark(const std::string& name) const
{
    static const struct {
        const char* name;
        int tag;
    } kMarks[] = {{"new", kTagNew},     {"favorite", kTagFavorite}, {"step", kTagStep},
                  {"party", kTagParty}, {"pvp", kTagPvpParty},      {"base", kTagBase}};
    for (const auto& m : kMarks) {
        if (name == m.name) {
            return markOf(m.tag);
        }
    }
    return nullptr;
}

void CCSpriteMonsterIcon::saveNewIconShow(CCSpriteMonsterIcon* icon)
{
    if (!icon) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    savemonsterdata record;
    if (save->getMonsterDataFromInventoryId(icon->getInventoryId(), &record, true)) {
        record.getnew = false;
        save->setMonsterDataFromInventoryId(icon->getInventoryId(), &record);
    }
    icon->setNewEnabled(false);
}
