// The last-resort error dialog, over a node and as a scene of its own.

#include <gtest/gtest.h>

#include <climits>

#include "Classes/ccb/SceneTest.h"
#include "common/KvCommon.h"
#include "common/SystemErrorDialog.h"
#include "engine/core/CCScene.h"

namespace {

using ccb_test::SceneTest;

SystemErrorDialog* errorLayerIn(engine::CCNode* node)
{
    engine::CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* layer = dynamic_cast<SystemErrorDialog*>(children->objectAtIndex(i))) {
            return layer;
        }
    }
    return nullptr;
}

class SystemErrorDialogTest : public SceneTest {};

} // namespace

TEST_F(SystemErrorDialogTest, OverANodeItShowsAboveEveryOtherChild)
{
    engine::CCScene* scene = engine::CCScene::create();
    engine::CCNode* busy = engine::CCNode::create();
    scene->addChild(busy, 1000000);
    host.runScene(scene);

    KvCommon::openSystemErrorDialog(scene, "Error", "Please restart the app.");
    SystemErrorDialog* layer = errorLayerIn(scene);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getZOrder(), INT_MAX);
    DialogObj* dialog = layer->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), layer);
    EXPECT_EQ(dialog->getPosition().x, 160);
    EXPECT_EQ(dialog->getPosition().y, 240);
    EXPECT_EQ(itemText(dialog, "title"), "Error");
    EXPECT_EQ(itemText(dialog, "info_1"), "Please restart the app.");
    // Entering the scene opened it; it has no buttons and stays.
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(buttonNames(dialog).empty());
    settle();
    host.advance(5.f);
    EXPECT_EQ(dialog->getState(), DialogObj::kOpen);
}

TEST_F(SystemErrorDialogTest, AsItsOwnSceneItReplacesTheRunningSceneThroughAFade)
{
    engine::CCScene* first = engine::CCScene::create();
    host.runScene(first);
    KvCommon::openSystemErrorDialog("Error", "No scene to return to.");
    host.tick();
    EXPECT_NE(dynamic_cast<engine::CCTransitionFade*>(host.director()->getRunningScene()), nullptr);
    host.advance(0.7f);
    engine::CCScene* running = host.director()->getRunningScene();
    ASSERT_NE(running, first);
    SystemErrorDialog* layer = errorLayerIn(running);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getZOrder(), 0);
    EXPECT_EQ(itemText(layer->getDialog(), "info_1"), "No scene to return to.");
    EXPECT_TRUE(layer->getDialog()->isOpen());
}
