// The item and master-monster pop-ups: "|" as a line break in descriptions, the acquisition
// text kept or broken by fill and placed under the description, one icon after two fills, the
// attribute picture, the captions set at binding and the two forwarded buttons.

#include <gtest/gtest.h>

#include "Classes/ccb/PopTest.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopMonsterStatus.h"

using namespace engine;

namespace ccb_test {
namespace {

enum Tag { kName = 1000, kText, kGetText, kHolder, kNo, kTypeIcon, kHp, kCaption, kTop, kBottom };

// A kind with a library number, an attribute and its own picture id.
std::string kindRow(int id, int attribute)
{
    std::string row = testing_support::slimeJson(id, "Wisp");
    auto swap = [&row](const std::string& from, const std::string& to) { row.replace(row.find(from), from.size(), to); };
    swap("\"type\": 1", "\"type\": " + std::to_string(attribute));
    swap("\"image_id\": 1", "\"image_id\": " + std::to_string(id));
    swap("\"get_text\": \"\"", "\"get_text\": \"Tower|floor 3\", \"text\": \"Glows|softly\"");
    return row;
}

struct Recorder : CCBScenePartsPopItemStatusDelegate, CCBScenePartsPopMonsterStatusDelegate {
    void completedPopItemStatusAnimationSequenceNamed(const char* name) override { calls.push_back(std::string("item end ") + name); }
    void completedPopMonsterStatusAnimationSequenceNamed(const char* name) override { calls.push_back(std::string("monster end ") + name); }
    void pressedItemButtonTop(CCObject*, CCControlEvent) override { calls.push_back("top"); }
    void pressedItemButtonBottom(CCObject*, CCControlEvent) override { calls.push_back("bottom"); }
    std::vector<std::string> calls;
};

std::vector<SceneNode> itemNodes()
{
    return {tagged(popLabel("_ccbLabelName"), kName),
            tagged(popLabel("_ccbLabelText").set("position", SceneValue::position(30, 200)), kText),
            tagged(popLabel("_ccbLabelGetText").set("position", SceneValue::position(5, 5)), kGetText),
            tagged(popNode("_ccbNodeThumbnailPos"), kHolder),
            tagged(popButton("_ccbButtonTop", "pressedItemButtonTop:", 40), kTop),
            tagged(popButton("_ccbButtonBottom", "pressedItemButtonBottom:", 120), kBottom)};
}

class PopItemStatusTest : public PopTest {
protected:
    PopItemStatusTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kindRow(100000003, 3) + ", " + kindRow(100000004, 0) +
                   "}, \"item_data\": {\"500001\": {\"name\": \"Potion\", \"text\": \"Heals|well\","
                   " \"get_text\": \"Shops|events\"}}}}");
        loadSave("{\"item\": {\"0001\": {\"serialid\": \"500001\"}}}");
        writePicture("images/icon/item/get_500001.png");
        writePicture("images/icon/status/family_text_3.png");
        writeMessageLabels("<key>MESSAGE_HP_COLON</key><string>HP:</string>");
    }
    // The acquisition text sits gap points under the description.
    static void expectPlacedUnder(CCNode* pop, float gap)
    {
        CCNode* text = byTag(pop, kText);
        CCNode* getText = byTag(pop, kGetText);
        EXPECT_FLOAT_EQ(getText->getPositionX(), text->getPositionX());
        EXPECT_FLOAT_EQ(getText->getPositionY(), text->getPositionY() - text->getContentSize().height - gap);
    }
    Recorder recorder;
};

TEST_F(PopItemStatusTest, TheItemPopUpBreaksDescriptionsAndPlacesTheAcquisitionText)
{
    auto* pop = readPop<CCBScenePartsPopItemStatus>("CCBScenePartsPopItemStatus", itemNodes());
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(byTag(pop, kGetText)->isVisible());

    pop->setParameter(1);
    pop->setParameter(1);
    EXPECT_EQ(textOf(byTag(pop, kName)), "Potion");
    EXPECT_EQ(textOf(byTag(pop, kText)), "Heals\nwell");
    EXPECT_EQ(textOf(byTag(pop, kGetText)), "Shops\nevents");
    EXPECT_TRUE(byTag(pop, kGetText)->isVisible());
    expectPlacedUnder(pop, 4.f);
    EXPECT_EQ(byTag(pop, kHolder)->getChildrenCount(), 1u);
    EXPECT_NE(byTag(pop, kHolder)->getChildByTag(PopItemPart::kItemIconTag), nullptr);

    pop->setParameterFromSerialId(100000003, 0);
    pop->setParameterFromSerialId(100000003, 0);
    EXPECT_EQ(textOf(byTag(pop, kText)), "Glows\nsoftly");
    EXPECT_EQ(textOf(byTag(pop, kGetText)), "Tower|floor 3");
    ASSERT_NE(byTag(pop, kHolder)->getChildByTag(PopItemPart::kMonsterIconTag), nullptr);
    EXPECT_EQ(byTag(pop, kHolder)->getChildrenCount(), 2u);  // the item's and the monster's tags
}

TEST_F(PopItemStatusTest, TheButtonsForwardWhileEnabledAndTimelineEndsAlways)
{
    auto* pop = readPop<CCBScenePartsPopItemStatus>("CCBScenePartsPopItemStatus", itemNodes());
    ASSERT_NE(pop, nullptr);
    pop->setDelegate(&recorder);
    testing_support::press(byTag(pop, kTop));
    pop->setEnabled(false);
    testing_support::press(byTag(pop, kBottom));
    runTimeline(pop, "ScenePopOut");
    pop->setEnabled(true);
    testing_support::press(byTag(pop, kBottom));
    EXPECT_EQ(recorder.calls, std::vector<std::string>({"top", "item end ScenePopOut", "bottom"}));
}

TEST_F(PopItemStatusTest, TheMonsterPopUpShowsTheKindWithItsAttribute)
{
    std::vector<SceneNode> nodes = itemNodes();
    nodes.push_back(tagged(popLabel("_ccbNo"), kNo));
    nodes.push_back(tagged(popNode("_ccbTypeIcon", "CCSprite"), kTypeIcon));
    nodes.push_back(tagged(popLabel("_ccbHp"), kHp));
    nodes.push_back(tagged(popLabel("_text_HP"), kCaption));
    auto* pop = readPop<CCBScenePartsPopMonsterStatus>("CCBScenePartsPopMonsterStatus", nodes);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(textOf(byTag(pop, kCaption)), "HP:");
    pop->setDelegate(&recorder);
    runTimeline(pop, "ScenePopIn");
    EXPECT_EQ(recorder.calls, std::vector<std::string>({"monster end ScenePopIn"}));

    pop->setParameterFromSerialId(100000003);
    pop->setParameterFromSerialId(100000003);
    EXPECT_EQ(textOf(byTag(pop, kNo)), "7");
    EXPECT_EQ(textOf(byTag(pop, kHp)), "10");
    EXPECT_EQ(textOf(byTag(pop, kText)), "Glows\nsoftly");
    EXPECT_EQ(textOf(byTag(pop, kGetText)), "Tower|floor 3");
    expectPlacedUnder(pop, 0.f);
    EXPECT_EQ(byTag(pop, kHolder)->getChildrenCount(), 1u);
    auto* typeIcon = dynamic_cast<CCSprite*>(byTag(pop, kTypeIcon));
    EXPECT_NE(texturePath(typeIcon).find("family_text_3.png"), std::string::npos) << texturePath(typeIcon);
    EXPECT_TRUE(typeIcon->isVisible());

    pop->setParameterFromSerialId(100000004);
    EXPECT_FALSE(typeIcon->isVisible());
    pop->setParameterFromSerialId(100000003);
    EXPECT_TRUE(typeIcon->isVisible()) << "a kind with an attribute after one without";

    // An owned item leaves the acquisition text where the file put it.
    byTag(pop, kGetText)->setPosition(CCPoint(5, 5));
    pop->setParameter(1);
    EXPECT_EQ(textOf(byTag(pop, kGetText)), "Shops|events");
    EXPECT_FLOAT_EQ(byTag(pop, kGetText)->getPositionY(), 5.f);
}

} // namespace
} // namespace ccb_test
