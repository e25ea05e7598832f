#pragma once
// A monster icon button: the monster's picture in a frame by rarity (or the leader frame),
// with a caption chosen by style, a dimming layer and the new, favourite, step and party
// marks. The other kinds show a fixed picture: an empty slot, the remove icon, the official
// sender and the unknown monster. Tag, user data and user object are the owner's; its own
// children use the tags from kChildTagBase.

#include <string>

#include "data/ValueProperty.h"
#include "engine/base/CCGeometry.h"
#include "sprite/CCSpriteButtonBase.h"

class MonsterParameter;
namespace engine {
class CCLabelTTF;
class CCLayerColor;
}

// What the caption under an icon shows (see CCSpriteMonsterIcon::captionText).
using IconStyle = int;
constexpr IconStyle kIconStyleNone = -1;

class CCSpriteMonsterIcon : public CCSpriteButtonBase {
public:
    enum Kind { kKindMonster = 0, kKindEmpty = 1, kKindRemove = 2, kKindOfficial = 3, kKindQuestion = 4 };
    static constexpr int kChildTagBase = 9100;

    CCSpriteMonsterIcon() = default;
    ~CCSpriteMonsterIcon() override = default;

    // A blank icon: no picture, frame or marks; the caller sets what it shows.
    CREATE_FUNC(CCSpriteMonsterIcon);
    // Null when the monster id, inventory id or parameter gives no monster.
    static CCSpriteMonsterIcon* createWithId(int monsterId);
    static CCSpriteMonsterIcon* createWithInventoryId(int inventoryId, bool leaderFrame);
    // A target that is a sprite-button delegate becomes the icon's delegate.
    static CCSpriteMonsterIcon* createWithMonsterParameter(MonsterParameter* parameter, engine::CCObject* target,
                                                           bool leaderFrame);
    static CCSpriteMonsterIcon* createWithEmptyFile();
    static CCSpriteMonsterIcon* createWithRemoveFile();
    static CCSpriteMonsterIcon* createWithOfficialFile();
    static CCSpriteMonsterIcon* createWithQuestionFile();

    bool initWithMonsterParameter(MonsterParameter* parameter, engine::CCObject* target, bool leaderFrame);
    bool initWithEmptyFile();
    bool initWithRemoveFile();
    bool initWithOfficialFile();
    bool initWithQuestionFile();

    int getKind() const { return m_kind; }
    engine::CCSprite* getIcon() const { return m_icon; }
    engine::CCSprite* getFrame() const { return m_frame; }

    KV_VALUE_PROPERTY(int, InventoryId, 0)
    KV_VALUE_PROPERTY(int, No, 0)
    KV_VALUE_PROPERTY(int, MonsterID, 0)
    KV_VALUE_PROPERTY(int, Level, 0)
    KV_VALUE_PROPERTY(int, MaxLevel, 0)
    KV_VALUE_PROPERTY(int, Step, 0)
    KV_VALUE_PROPERTY(int, MaxHp, 0)
    KV_VALUE_PROPERTY(int, MaxMp, 0)
    KV_VALUE_PROPERTY(int, Attack, 0)
    KV_VALUE_PROPERTY(int, Defense, 0)
    KV_VALUE_PROPERTY(int, Speed, 0)
    KV_VALUE_PROPERTY(int, Intelli, 0)
    KV_VALUE_PROPERTY(int, Cost, 0)
    KV_VALUE_PROPERTY(int, Rarity, 0)
    KV_VALUE_PROPERTY(int, MType, 0)
    KV_VALUE_PROPERTY(int, MonsterType, 0)
    KV_VALUE_PROPERTY(int, Type, 0)
    KV_VALUE_PROPERTY(int, Count, 0)
    KV_VALUE_PROPERTY(int, ClearCount, 0)
    KV_VALUE_PROPERTY(int, GetTime, 0)
    KV_VALUE_PROPERTY(int, SkillId, 0)
    KV_VALUE_PROPERTY(int, LibraryState, 0)
    KV_VALUE_PROPERTY(bool, IsFriends, true)
    KV_VALUE_PROPERTY(bool, Unselected, false)

public:
    bool getFavorite() const { return m_favorite; }
    bool getNew() const { return m_new; }
    bool getUsing() const { return m_partyUsing; }
    bool getPvpPartyUsing() const { return m_pvpPartyUsing; }
    bool getBaseSelect() const { return m_baseSelect; }
    IconStyle getStyle() const { return m_style; }

    void setStyle(IconStyle style);
    // The caption text of the current style (empty for a picture caption or none).
    std::string captionText() const;
    engine::CCLabelTTF* getCaption() const { return m_caption; }
    engine::CCSprite* getCaptionPicture() const { return m_captionPicture; }

    void setBlackLayerVisible(bool visible);
    bool isBlackLayerVisible() const;
    // Store the flag and show or hide the mark (when the icon has one).
    void setNewEnabled(bool enabled);
    void addNewSprite();
    void setFavoriteEnabled(bool enabled);
    void setFavorite(bool favorite) { setFavoriteEnabled(favorite); }
    void setStepEnabled(bool enabled);
    void setPartyUsing(bool on);
    void setPvpPartyUsing(bool on);
    void setBaseSelect(bool on);
    void setIconColor(const engine::ccColor3B& color);
    // The mark of that name ("new", "favorite", "step", "party", "pvp", "base"); null when absent.
    engine::CCNode* getMark(const std::string& name) const;

    // Clears the new flag of the icon's owned monster in the save data.
    static void saveNewIconShow(CCSpriteMonsterIcon* icon);

private:
    bool initWithPicture(Kind kind, const char* picture);
    void setPictures(const std::string& picture, const std::string& frame);
    engine::CCNode* markOf(int tag) const;
    engine::CCSprite* showMark(int tag, const char* file, bool visible);
    void refreshCaption();

    int m_kind = kKindMonster;
    engine::CCSprite* m_icon = nullptr;   // children
    engine::CCSprite* m_frame = nullptr;
    engine::CCLayerColor* m_blackLayer = nullptr;
    engine::CCLabelTTF* m_caption = nullptr;
    engine::CCSprite* m_captionPicture = nullptr;
    IconStyle m_style = kIconStyleNone;
    bool m_favorite = false;
    bool m_new = false;
    bool m_partyUsing = false;
    bool m_pvpPartyUsing = false;
    bool m_baseSelect = false;
};
