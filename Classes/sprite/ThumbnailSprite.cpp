#include "sprite/ThumbnailSprite.h"

#include <cstdlib>

#include "data/CharacterParameter.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

enum ChildTag { kTagCaption = ThumbnailSprite::kChildTagBase, kTagEtcNumber, kTagFavorite };
const char* const kCaptionFont = "Helvetica";
const float kCaptionFontSize = 10.f;

// An item's picture by the number of its serial id: "31", or "IT0001" after its letters.
std::string itemPicture(const std::string& serialId)
{
    const size_t digits = serialId.find_first_of("0123456789");
    return iconpictures::format("images/icon/item/get_%d.png",
                                digits == std::string::npos ? 0 : std::atoi(serialId.c_str() + digits));
}

CCLabelTTF* addLabel(CCNode* parent, int tag)
{
    CCLabelTTF* label = CCLabelTTF::create("", kCaptionFont, kCaptionFontSize);
    label->setAnchorPoint(CCPoint(0.5f, 0.f));
    label->setPosition(CCPoint(parent->getContentSize().width / 2.f, 0.f));
    parent->addChild(label, 9, tag);
    return label;
}

} // namespace

// The thumbnail shows the whole picture, or the unknown-monster picture when the file cannot
// be loaded (and stays blank when neither can).
ThumbnailSprite* ThumbnailSprite::createWithPicture(const std::string& file, int kind)
{
    ThumbnailSprite* thumbnail = create();
    if (!thumbnail->CCSpriteButtonBase::setTexture(file.c_str())) {
        thumbnail->CCSpriteButtonBase::setTexture(iconpictures::kQuestion);
    }
    thumbnail->setKind(kind);
    return thumbnail;
}

ThumbnailSprite* ThumbnailSprite::createWithCharacterParameter(CharacterParameter* parameter, CCObject* target,
                                                               bool characterPicture)
{
    if (!parameter) {
        return nullptr;
    }
    const std::string serial = parameter->getSerialId();
    ThumbnailSprite* thumbnail =
        createWithPicture(characterPicture ? "character/M/ch_" + serial + "_m.png"
                                           : iconpictures::monsterIcon(std::atoi(serial.c_str())),
                          kKindMonster);
    thumbnail->setSerialId(serial);
    thumbnail->setInventoryId(parameter->getInventoryId());
    thumbnail->setNo(parameter->getNo());
    thumbnail->setRarity(parameter->getRarity());
    thumbnail->setLv(parameter->getLv());
    thumbnail->setHp(parameter->getHp());
    thumbnail->setAtk(parameter->getAtk());
    thumbnail->setCost(parameter->getCost());
    thumbnail->setGetNew(parameter->getGetNew());
    thumbnail->setGetTime(parameter->getGetTime());
    thumbnail->setFavoriteEnabled(parameter->getFavorite());
    if (ThumbnailSpriteDelegate* delegate = dynamic_cast<ThumbnailSpriteDelegate*>(target)) {
        thumbnail->setDelegate(delegate);
    }
    return thumbnail;
}

ThumbnailSprite* ThumbnailSprite::createItemWithSerialId(const std::string& serialId)
{
    ThumbnailSprite* thumbnail = createWithPicture(itemPicture(serialId), kKindItem);
    thumbnail->setSerialId(serialId);
    return thumbnail;
}

ThumbnailSprite* ThumbnailSprite::createItemWithInventoryId(int inventoryId)
{
    SaveItemData item;
    if (!KvSaveDataManager::sharedSaveDataManager()->getItemDataFromInventoryId(inventoryId, &item)) {
        return nullptr;
    }
    ThumbnailSprite* thumbnail = createItemWithSerialId(item.serialid);
    thumbnail->setInventoryId(inventoryId);
    thumbnail->setGetNew(item.getnew);
    thumbnail->setGetTime(item.gettime);
    thumbnail->setFavoriteEnabled(item.favorite);
    return thumbnail;
}

ThumbnailSprite* ThumbnailSprite::createWithOfficialFile()
{
    return createWithPicture(iconpictures::kOfficial, kKindMonster);
}

ThumbnailSprite* ThumbnailSprite::createWithEmptyFile() { return createWithPicture(iconpictures::kEmpty, kKindEmpty); }

ThumbnailSprite* ThumbnailSprite::createWithRemoveFile()
{
    return createWithPicture(iconpictures::kRemove, kKindRemove);
}

ThumbnailSprite* ThumbnailSprite::createWithSerialId(int monsterId)
{
    ThumbnailSprite* thumbnail = createWithPicture(iconpictures::monsterIcon(monsterId), kKindMonster);
    thumbnail->setSerialId(std::to_string(monsterId));
    MonsterParameter kind;
    if (kind.getMonsterParameterFromSerialId(monsterId)) {
        thumbnail->setNo(kind.getNo());
        thumbnail->setRarity(kind.getRairty());
        thumbnail->setLv(kind.getLevel());
        thumbnail->setHp(kind.getMaxHP());
        thumbnail->setAtk(kind.getAttack());
        thumbnail->setCost(kind.getCost());
    }
    return thumbnail;
}

ThumbnailSprite* ThumbnailSprite::createWithFilePath(const std::string& file)
{
    return createWithPicture(file, kKindMonster);
}

void ThumbnailSprite::setStyle(int style)
{
    m_style = style;
    if (style == -1) {
        if (m_caption) {
            m_caption->setVisible(false);
        }
        return;
    }
    if (!m_caption) {
        m_caption = addLabel(this, kTagCaption);
    }
    m_caption->setString(iconpictures::format(style == 11 ? "No.%d" : "Lv.%d", style == 11 ? getNo() : getLv()).c_str());
    m_caption->setVisible(true);
}

void ThumbnailSprite::initDecorationSpriteForEtcReference()
{
    if (!m_etcLabel) {
        m_etcLabel = addLabel(this, kTagEtcNumber);
    }
    m_etcLabel->setString(iconpictures::format("No.%d", getNo()).c_str());
    m_etcLabel->setVisible(false);
}

void ThumbnailSprite::setFavoriteEnabled(bool enabled)
{
    setFavorite(enabled);
    CCNode* mark = getChildByTag(kTagFavorite);
    if (!mark && enabled) {
        mark = CCSprite::create(iconpictures::kFavoriteMark);
        if (!mark) {
            return;
        }
        // At the top right, clear of the caption along the bottom.
        mark->setAnchorPoint(CCPoint(1.f, 1.f));
        mark->setPosition(CCPoint(getContentSize().width, getContentSize().height));
        addChild(mark, 8, kTagFavorite);
    }
    if (mark) {
        mark->setVisible(enabled);
    }
}

bool ThumbnailSprite::isFavoriteMarkVisible() const
{
    CCNode* mark = getChildByTag(kTagFavorite);
    return mark && mark->isVisible();
}

void ThumbnailSprite::saveNewThumbnailShow(ThumbnailSprite* thumbnail)
{
    if (!thumbnail) {
        return;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const int id = thumbnail->getInventoryId();
    if (thumbnail->getKind() == kKindItem) {
        SaveItemData item;
        if (save->getItemDataFromInventoryId(id, &item)) {
            item.getnew = false;
            save->setItemDataFromInventoryId(id, &item);
        }
    } else {
        SaveCharacterData character;
        if (save->getCharacterDataFromInventoryId(id, &character)) {
            character.getnew = false;
            save->setCharacterDataFromInventoryId(id, &character);
        }
    }
    thumbnail->setGetNew(false);
}

void ThumbnailSprite::reportEnded(CCTouch* touch)
{
    CCSpriteButtonBase::reportEnded(touch);
    if (m_thumbnailDelegate && !touchLeft() && !longTouched()) {
        m_thumbnailDelegate->thumbnailTapEvent(this, touch);
    }
}

void ThumbnailSprite::reportLongTouch()
{
    CCSpriteButtonBase::reportLongTouch();
    if (m_thumbnailDelegate) {
        m_thumbnailDelegate->thumbnailLongTapEvent(this, claimedTouch());
    }
}
