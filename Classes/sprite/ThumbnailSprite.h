#pragma once
// A character, monster or item thumbnail button. A tap (a touch that ends inside it without
// having left it or held for a long touch) and a long tap are told to its delegate, which it
// does not retain. Kinds: 3 item, 4 empty slot, 5 remove, anything else a monster or
// character.

#include <string>

#include "data/ValueProperty.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/ThumbnailSpriteDelegate.h"

class CharacterParameter;
namespace engine {
class CCLabelTTF;
}

class ThumbnailSprite : public CCSpriteButtonBase {
public:
    enum Kind { kKindMonster = 0, kKindItem = 3, kKindEmpty = 4, kKindRemove = 5 };
    static constexpr int kChildTagBase = 9200;

    ThumbnailSprite() = default;
    ~ThumbnailSprite() override = default;
    CREATE_FUNC(ThumbnailSprite);

    // Runs the sprite initialisation and reports success whatever it answers.
    bool init() override
    {
        engine::CCSprite::init();
        return true;
    }

    // The character picture "character/M/ch_%s_m.png" of its serial id with the flag, else the
    // monster icon picture; a target that is a thumbnail delegate becomes the delegate. Null
    // without a parameter.
    static ThumbnailSprite* createWithCharacterParameter(CharacterParameter* parameter, engine::CCObject* target,
                                                         bool characterPicture);
    static ThumbnailSprite* createItemWithSerialId(const std::string& serialId);
    // Null when the player owns no item with that id.
    static ThumbnailSprite* createItemWithInventoryId(int inventoryId);
    static ThumbnailSprite* createWithOfficialFile();
    static ThumbnailSprite* createWithEmptyFile();
    static ThumbnailSprite* createWithRemoveFile();
    // A monster thumbnail; its values are the kind's at level 1 when the master knows it.
    static ThumbnailSprite* createWithSerialId(int monsterId);
    static ThumbnailSprite* createWithFilePath(const std::string& file);

    void setDelegate(ThumbnailSpriteDelegate* delegate) { m_thumbnailDelegate = delegate; }
    ThumbnailSpriteDelegate* getDelegate() const { return m_thumbnailDelegate; }

    // -1 no caption; 11 "No." and the number; any other style the level.
    void setStyle(int style);
    int getStyle() const { return m_style; }
    engine::CCLabelTTF* getCaption() const { return m_caption; }
    // The reference list's number label, added hidden.
    void initDecorationSpriteForEtcReference();
    engine::CCLabelTTF* getEtcReferenceLabel() const { return m_etcLabel; }
    void setFavoriteEnabled(bool enabled);
    bool isFavoriteMarkVisible() const;

    // Clears the new mark of the thumbnail's owned item (kind 3) or character in the save data.
    static void saveNewThumbnailShow(ThumbnailSprite* thumbnail);

    KV_VALUE_PROPERTY(int, InventoryId, 0)
    KV_VALUE_PROPERTY(int, No, 0)
    KV_VALUE_PROPERTY(int, Kind, kKindMonster)
    KV_VALUE_PROPERTY(int, Cost, 0)
    KV_VALUE_PROPERTY(bool, Unselected, false)
    KV_VALUE_PROPERTY(bool, Using, false)
    KV_VALUE_PROPERTY(bool, OverCost, false)
    KV_VALUE_PROPERTY(bool, Favorite, false)
    KV_VALUE_PROPERTY(bool, GetNew, false)
    KV_VALUE_PROPERTY(int, Rarity, 0)
    KV_VALUE_PROPERTY(int, Lv, 0)
    KV_VALUE_PROPERTY(int, Hp, 0)
    KV_VALUE_PROPERTY(int, Atk, 0)
    KV_VALUE_PROPERTY(int, GetTime, 0)
    KV_VALUE_PROPERTY(std::string, SerialId, "")
    KV_VALUE_PROPERTY(std::string, InviteSerialId, "")
    KV_VALUE_PROPERTY(int, InviteNum, 0)
    KV_VALUE_PROPERTY(std::string, InviteImagePath, "")
    KV_VALUE_PROPERTY(std::string, InviteMonsterImagePath, "")
    KV_VALUE_PROPERTY(std::string, InviteName, "")
    KV_VALUE_PROPERTY(bool, IsInviteGet, false)
    KV_VALUE_PROPERTY(int, InvitePresentType, 0)

protected:
    void reportEnded(engine::CCTouch* touch) override;
    void reportLongTouch() override;

private:
    static ThumbnailSprite* createWithPicture(const std::string& file, int kind);

    ThumbnailSpriteDelegate* m_thumbnailDelegate = nullptr;
    int m_style = -1;
    engine::CCLabelTTF* m_caption = nullptr;   // children
    engine::CCLabelTTF* m_etcLabel = nullptr;
};

CCB_DECLARE_LOADER(ThumbnailSpriteLoader, ThumbnailSprite, engine::CCSpriteLoader);
