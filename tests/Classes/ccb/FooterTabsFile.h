#pragma once
// A footer file with its menu and six tab buttons, for scenes whose footer tabs a test reads,
// and the node a scene file adds to bind it as "_ccbFooter".

#include <string>
#include <vector>

#include "engine/base/CCArray.h"
#include "engine/ccb/SceneFileWriter.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "support/TestPaths.h"

namespace ccb_test {

constexpr const char* kFooterTabsFile = "interface/obj/TestFooterTabs";

inline void writeFooterTabsFile(const testing_support::TempDir& res)
{
    using namespace engine;
    SceneFileWriter footer("CCBScenePartsFooter");
    SceneNode menu = SceneNode("CCMenu").member(kSceneTargetDocumentRoot, "_ccbMenu");
    for (const char* tab : {"_ccbButtonMypage", "_ccbButtonQuest", "_ccbButtonMonster", "_ccbButtonShop",
                            "_ccbButtonFriends", "_ccbButtonEtc"}) {
        menu.add(SceneNode("CCMenuItemImage").member(kSceneTargetDocumentRoot, tab));
    }
    footer.root().add(menu);
    std::vector<unsigned char> bytes = footer.bytes();
    res.write(std::string(kFooterTabsFile) + ".ccbi", std::string(bytes.begin(), bytes.end()));
}

inline engine::SceneNode footerTabsNode()
{
    return engine::SceneNode("CCBFile")
        .member(engine::kSceneTargetDocumentRoot, "_ccbFooter")
        .set("ccbFile", engine::SceneValue::ccbFile(std::string(kFooterTabsFile) + ".ccb"));
}

// The scene's footer: its first child of the footer's class.
inline CCBScenePartsFooter* footerOf(engine::CCNode* scene)
{
    for (unsigned int i = 0; scene && i < scene->getChildrenCount(); ++i) {
        if (auto* footer = dynamic_cast<CCBScenePartsFooter*>(
                static_cast<engine::CCNode*>(scene->getChildren()->objectAtIndex(i)))) {
            return footer;
        }
    }
    return nullptr;
}

// Which tabs take presses, in tab order.
inline std::vector<bool> enabledTabs(const CCBScenePartsFooter* footer)
{
    std::vector<bool> tabs;
    for (int tab = 0; tab < CCBScenePartsFooter::kTabCount; ++tab) {
        tabs.push_back(footer->isTabEnabled(tab));
    }
    return tabs;
}

} // namespace ccb_test
