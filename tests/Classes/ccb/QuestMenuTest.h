#pragma once
// The quest menu row's scene file (both faces, the tagged children of the large face, the
// three timelines) and its pictures: dial faces, mission icons, and digits whose widths tell
// them apart (digit d is 10 + d points wide, the separator 7).

#include <string>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "support/TestImages.h"

namespace ccb_test {

class QuestMenuTest : public WidgetTest {
protected:
    static constexpr float kNameX = 40.f;
    static constexpr float kCampaignX = 3.7f;
    static constexpr float kHolderX = 20.f;

    QuestMenuTest()
    {
        for (int digit = 0; digit <= 9; ++digit) {
            picture("images/layout/dial_num_" + std::to_string(digit) + ".png", 10 + digit);
        }
        picture("images/layout/dial_num.png", 7);
        for (const char* face : {"button_dial_1", "button_dial_2", "button_dial_3", "button_dial_1_a",
                                 "button_dial_1_b", "button_dial_2_a", "button_dial_2_b", "button_dial_a_3",
                                 "button_dial_b_3"}) {
            picture(std::string("images/layout/") + face + "_l.png", 200);
            picture(std::string("images/layout/") + face + "_s.png", 100);
        }
    }
    void picture(const std::string& path, unsigned int width)
    {
        res.write(path, testing_support::pngBytes(width, 20));
    }
    // The row file; without a lock child when asked.
    void writeRowFile(bool withLock = true)
    {
        using engine::SceneNode;
        using engine::SceneValue;
        engine::SceneFileWriter file("CCBScenePartsQuestMenu");
        for (const char* timeline : {"Default Timeline", "SceneIn", "SceneOut"}) {
            file.addSequence(timeline, 0.2f);
        }
        SceneNode largeFace = SceneNode("CCNode").member(engine::kSceneTargetDocumentRoot, "_ccbLargeNode");
        largeFace.add(SceneNode("CCSpriteQuestDial").set("tag", SceneValue::integer(0)));
        largeFace.add(SceneNode("CCLabelBMFont")
                          .set("tag", SceneValue::integer(1))
                          .set("position", SceneValue::position(kNameX, 0)));
        for (int tag : {2, 3, 5, 6}) {
            largeFace.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(tag)).set("visible", SceneValue::check(false)));
        }
        largeFace.add(SceneNode("CCLabelBMFont")
                          .set("tag", SceneValue::integer(4))
                          .set("visible", SceneValue::check(false))
                          .set("position", SceneValue::position(kCampaignX, 0)));
        for (int tag = 9; tag <= 13; ++tag) {
            largeFace.add(SceneNode("CCSprite").set("tag", SceneValue::integer(tag)));
        }
        largeFace.add(SceneNode("CCNode").set("tag", SceneValue::integer(14)).set("position", SceneValue::position(kHolderX, 0)));
        if (withLock) {
            largeFace.add(SceneNode("CCSprite").set("tag", SceneValue::integer(15)).set("visible", SceneValue::check(false)));
        }
        SceneNode smallFace = SceneNode("CCNode").member(engine::kSceneTargetDocumentRoot, "_ccbSmallNode");
        smallFace.add(SceneNode("CCSprite"));
        smallFace.add(SceneNode("CCLabelBMFont"));
        file.root().add(
            SceneNode("CCNode").member(engine::kSceneTargetDocumentRoot, "_offsetNode").add(largeFace).add(smallFace));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(CCBScenePartsQuestMenu::kFile, std::string(bytes.begin(), bytes.end()));
    }
    CCBScenePartsQuestMenu* readRow(bool withLock = true)
    {
        writeRowFile(withLock);
        auto* row = dynamic_cast<CCBScenePartsQuestMenu*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsQuestMenu::kFile));
        if (row) {
            scene->addChild(row);
        }
        return row;
    }
    static engine::CCNode* tagged(CCBScenePartsQuestMenu* row, int tag)
    {
        return row->_ccbLargeNode->getChildByTag(tag);
    }
};

} // namespace ccb_test
