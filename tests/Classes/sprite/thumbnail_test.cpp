// Thumbnails: the factories' kinds and pictures, taps and long taps told to the delegate,
// captions and the new mark cleared in the save data.

#include <functional>

#include "Classes/sprite/SpriteTest.h"
#include "data/CharacterParameter.h"
#include "data/KvSaveDataManager.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace sprite_test {
namespace {

using ThumbnailTest = SpriteTest;

TEST_F(ThumbnailTest, FactoriesGiveTheKindAndPicture)
{
    loadMonsters(testing_support::slimeJson());
    loadSave(R"({"item": {"0004": {"serialid": "31", "favorite": 1, "getnew": 1, "gettime": 50}}})");
    CharacterParameter character;
    character.setSerialId("100000001");
    character.setLv(9);
    character.setRarity(3);
    const struct {
        const char* name;
        std::function<ThumbnailSprite*()> make;
        int kind;
        const char* picture;
    } cases[] = {
        {"character picture", [&] { return ThumbnailSprite::createWithCharacterParameter(&character, nullptr, true); },
         0, "character/M/ch_100000001_m.png"},
        {"monster picture", [&] { return ThumbnailSprite::createWithCharacterParameter(&character, nullptr, false); },
         0, "images/icon/monster/MS_100000001_M.png"},
        {"item by serial id", [] { return ThumbnailSprite::createItemWithSerialId("31"); }, 3,
         "images/icon/item/get_31.png"},
        {"item by a lettered serial id", [] { return ThumbnailSprite::createItemWithSerialId("IT0002"); }, 3,
         "images/icon/item/get_2.png"},
        {"owned item", [] { return ThumbnailSprite::createItemWithInventoryId(4); }, 3, "images/icon/item/get_31.png"},
        {"empty slot", [] { return ThumbnailSprite::createWithEmptyFile(); }, 4, "images/icon/monster/icon_act_gray.png"},
        {"remove", [] { return ThumbnailSprite::createWithRemoveFile(); }, 5, "images/icon/monster/icon_remove.png"},
        {"official", [] { return ThumbnailSprite::createWithOfficialFile(); }, 0,
         "images/icon/monster/icon_official.png"},
        {"monster id", [] { return ThumbnailSprite::createWithSerialId(100000001); }, 0,
         "images/icon/monster/MS_100000001_M.png"},
        {"file", [] { return ThumbnailSprite::createWithFilePath("images/invite/present.png"); }, 0,
         "images/invite/present.png"},
    };
    for (const auto& c : cases) {
        picture(c.picture, 60, 60);
        ThumbnailSprite* thumbnail = c.make();
        ASSERT_NE(thumbnail, nullptr) << c.name;
        EXPECT_EQ(thumbnail->getKind(), c.kind) << c.name;
        EXPECT_EQ(fileOf(thumbnail), c.picture) << c.name;
        EXPECT_EQ(thumbnail->getContentSize(), CCSize(60, 60)) << c.name;
    }

    ThumbnailSprite* fromCharacter = ThumbnailSprite::createWithCharacterParameter(&character, nullptr, true);
    EXPECT_EQ(fromCharacter->getLv(), 9);
    EXPECT_EQ(fromCharacter->getRarity(), 3);
    EXPECT_EQ(ThumbnailSprite::createWithCharacterParameter(nullptr, nullptr, true), nullptr);
    ThumbnailSprite* kind = ThumbnailSprite::createWithSerialId(100000001);
    EXPECT_EQ(kind->getSerialId(), "100000001");
    EXPECT_EQ(kind->getNo(), 7);
    EXPECT_EQ(ThumbnailSprite::createItemWithInventoryId(5), nullptr) << "no such item";

    picture("images/icon/monster/icon_question.png", 50, 50);
    EXPECT_EQ(fileOf(ThumbnailSprite::createWithFilePath("images/missing.png")), "images/icon/monster/icon_question.png")
        << "a missing picture shows the unknown monster";
}

TEST_F(ThumbnailTest, TapsAndLongTapsReachTheDelegate)
{
    const CCPoint centre(100, 100);
    const struct {
        const char* name;
        std::function<void(testing_support::TestHost&)> touch;
        const char* reported;
    } cases[] = {
        {"tap", [&](testing_support::TestHost& h) { h.tap(centre); }, "tap"},
        {"long tap",
         [&](testing_support::TestHost& h) {
             TouchInput::began(1, centre);
             h.advance(0.6f);
             TouchInput::ended(1, centre);
         },
         "longtap"},
        {"a touch that leaves is no tap", [&](testing_support::TestHost& h) { h.drag(centre, CCPoint(200, 100)); }, ""},
        {"a touch that leaves and comes back is no tap",
         [&](testing_support::TestHost& h) { h.drag(centre, CCPoint(200, 100)), h.drag(CCPoint(200, 100), centre); },
         ""},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        CCScene* scene = runEmptyScene();
        ThumbnailSprite* thumbnail = ThumbnailSprite::create();
        thumbnail->setContentSize(CCSize(40, 40));
        thumbnail->setPosition(centre);
        thumbnail->setDelegate(&recorder);
        scene->addChild(thumbnail);
        c.touch(host);
        EXPECT_EQ(recorder.joined(), c.reported) << c.name;
    }
}

TEST_F(ThumbnailTest, StylesFavouriteMarkAndTheNewFlagInTheSaveData)
{
    picture("images/layout/thmb_favorite.png", 24, 12);
    picture("images/icon/item/get_31.png", 40, 40);
    loadSave(R"({"item": {"0004": {"serialid": "31", "getnew": 1}},
                 "character": {"0002": {"serialid": "100000001", "lv": 3, "getnew": 1}}})");
    ThumbnailSprite* item = ThumbnailSprite::createItemWithInventoryId(4);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getGetNew());
    item->setNo(12);
    item->setStyle(11);
    EXPECT_STREQ(item->getCaption()->getString(), "No.12");
    item->setStyle(-1);
    EXPECT_FALSE(item->getCaption()->isVisible());
    item->initDecorationSpriteForEtcReference();
    EXPECT_FALSE(item->getEtcReferenceLabel()->isVisible());
    item->setFavoriteEnabled(true);
    EXPECT_TRUE(item->getFavorite());
    EXPECT_TRUE(item->isFavoriteMarkVisible());
    // The mark stands clear of the caption along the bottom.
    item->setStyle(11);
    for (CCObject* child : item->getChildren()->data()) {
        auto* mark = dynamic_cast<CCSprite*>(child);
        if (mark && fileOf(mark) == "images/layout/thmb_favorite.png") {
            EXPECT_FALSE(mark->boundingBox().intersectsRect(item->getCaption()->boundingBox()))
                << "the favourite mark over the caption";
        }
    }
    item->setFavoriteEnabled(false);
    EXPECT_FALSE(item->isFavoriteMarkVisible());

    ThumbnailSprite::saveNewThumbnailShow(item);
    SaveItemData itemRecord;
    ASSERT_TRUE(save()->getItemDataFromInventoryId(4, &itemRecord));
    EXPECT_FALSE(itemRecord.getnew);

    ThumbnailSprite* character = ThumbnailSprite::createWithSerialId(100000001);
    character->setInventoryId(2);
    ThumbnailSprite::saveNewThumbnailShow(character);
    SaveCharacterData characterRecord;
    ASSERT_TRUE(save()->getCharacterDataFromInventoryId(2, &characterRecord));
    EXPECT_FALSE(characterRecord.getnew);
    EXPECT_EQ(characterRecord.lv, 3);
}

} // namespace
} // namespace sprite_test
