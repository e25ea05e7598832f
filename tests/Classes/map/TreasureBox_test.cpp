// Treasure boxes: the pictures of a plain or locked box, and the animated and looping boxes.

#include <gtest/gtest.h>

#include "engine/core/CCScene.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "engine/textures/CCTexture2D.h"
#include "map/RoomSprite.h"
#include "map/TreasureBox.h"
#include "support/GameDataTest.h"
#include "support/TestImages.h"

namespace {

class TreasureBoxTest : public testing_support::GameDataTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"chip_box_01.png", "chip_box_02.png", "chip_box_05.png", "chip_box_06.png"}) {
            res.write(std::string("images/quest/map/") + name, testing_support::pngBytes(32, 32));
        }
        scene = engine::CCScene::create();
        layer = engine::CCNode::create();
        scene->addChild(layer);
        room = RoomSprite::create();
        room->setContentSize(engine::CCSize(320, 320));
        room->setPosition(engine::CCPoint(160, 200));
        layer->addChild(room);
    }
    void writeSheet(int imageId, int frames)
    {
        std::vector<testing_support::SheetFrame> list;
        for (int n = 1; n <= frames; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "mc%d_%02d.png", imageId, n);
            list.emplace_back(name, engine::CCRect(0, 0, 16, 16));
        }
        std::string base = "images/quest/map/mc" + std::to_string(imageId);
        res.write(base + ".plist", testing_support::sheetPlist(list));
        res.write(base + ".png", testing_support::pngBytes(16, 16));
    }
    static MAP_TREASURE_BOX record(int imageId, int itemId, int groupId)
    {
        MAP_TREASURE_BOX box;
        box.roomNo = 1;
        box.tileIndex = 22;
        box.imageId = imageId;
        box.itemId = itemId;
        box.enemyGroupId = groupId;
        return box;
    }
    std::string textureOf(engine::CCSprite* sprite)
    {
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }

    engine::CCScene* scene = nullptr;
    engine::CCNode* layer = nullptr;
    RoomSprite* room = nullptr;
};

TEST_F(TreasureBoxTest, ALockedBoxShowsItsClosedPictureThenItsOpenedOne)
{
    TreasureBox* box = TreasureBox::create();
    box->initialize(room, record(1, -1, 0));
    ASSERT_NE(box->getClosedSprite(), nullptr);
    EXPECT_NE(textureOf(box->getClosedSprite()).find("chip_box_05.png"), std::string::npos);
    EXPECT_NE(textureOf(box->getOpenedSprite()).find("chip_box_06.png"), std::string::npos);
    EXPECT_FALSE(box->getOpenedSprite()->isVisible());
    EXPECT_EQ(box->getClosedSprite()->getZOrder(), 100000);
    // Tile 22: column 1, row 1 of a room whose corner is (0, 40).
    EXPECT_FLOAT_EQ(box->getClosedSprite()->getPosition().x, 16.f * 3);
    EXPECT_FLOAT_EQ(box->getClosedSprite()->getPosition().y, 40.f + 16.f * 17);
    box->opened();
    EXPECT_TRUE(box->isOpen());
    EXPECT_FALSE(box->getClosedSprite()->isVisible());
    EXPECT_TRUE(box->getOpenedSprite()->isVisible());

    TreasureBox* plain = TreasureBox::create();
    plain->initialize(room, record(1, 901001, 31));
    EXPECT_NE(textureOf(plain->getClosedSprite()).find("chip_box_01.png"), std::string::npos);
}

TEST_F(TreasureBoxTest, AnimatedAndLoopingBoxes)
{
    writeSheet(80231003, 4);
    writeSheet(80231005, 15);
    TreasureBox* animated = TreasureBox::create();
    animated->initialize(room, record(80231003, 901001, 31));
    ASSERT_NE(animated->getBoxSprite(), nullptr);
    EXPECT_TRUE(animated->hasOpeningAnimation());
    EXPECT_EQ(animated->getBoxSprite()->getParent()->getZOrder(), 100000);

    TreasureBox* looping = TreasureBox::create();
    looping->initialize(room, record(80231005, 901001, 31));
    EXPECT_FALSE(looping->hasOpeningAnimation());  // 15 frames: all idle
    layer->addChild(looping);
    host.runScene(scene);
    EXPECT_TRUE(looping->isIdling());
    EXPECT_EQ(looping->getBoxSprite()->numberOfRunningActions(), 1u);
    looping->opened();
    EXPECT_FALSE(looping->isIdling());
    EXPECT_EQ(looping->getBoxSprite()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(looping->isOpen());
}

} // namespace
