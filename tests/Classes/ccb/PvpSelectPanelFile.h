#pragma once
// Test scene files of the PvP party panels: five member slots 60 points apart, the status
// frame, the tagged children of the levels node (labels) and of the level/type node (one
// cross-fade file per member), the name label, the leader skill line at x 100 and the
// members a panel adds of its own; the select panel's with its arrows, party number and
// average level.

#include <functional>
#include <string>
#include <vector>

#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "engine/ccb/SceneFileWriter.h"

namespace ccb_test {

using PanelFileWrite = std::function<void(const std::string&, const std::string&)>;

inline engine::SceneNode panelMember(const std::string& type, const std::string& name)
{
    return engine::SceneNode(type.c_str()).member(engine::kSceneTargetDocumentRoot, name);
}

// Writes the panel (root class, level/type node name, further member nodes) and its fade
// files through write (path, bytes).
inline void writePvpPartyPanel(const std::string& rootClass, const std::string& path, const std::string& fadesName,
                               const std::vector<engine::SceneNode>& more, const PanelFileWrite& write)
{
    using namespace engine;
    auto member = panelMember;
    auto bytesOf = [](SceneFileWriter& file) {
        std::vector<unsigned char> bytes = file.bytes();
        return std::string(bytes.begin(), bytes.end());
    };
    SceneFileWriter panel(rootClass);
    SceneNode& root = panel.root();
    for (int i = 0; i < 5; ++i) {
        root.add(member("CCBPvpPartyEditIcon", "_ccbPartyIcon0" + std::to_string(i))
                     .set("position", SceneValue::position(40.f + 60.f * i, 200)));
    }
    SceneNode fades = member("CCNode", fadesName);
    SceneNode levels = member("CCNode", "_ccbLevels");
    for (int i = 0; i < 5; ++i) {
        // An embedded file keeps its own root's tag: one fade file per member.
        const std::string fadeFile = "interface/obj/TestPartyFade" + std::to_string(i) + ".ccbi";
        SceneFileWriter fade("CCBCommonFadeChange");
        fade.root().set("tag", SceneValue::integer(i));
        fade.root().add(member("CCSprite", "_ccbFadeSpriteSecond"));
        fade.root().add(member("CCLabelBMFont", "_ccbFadeTextFirst"));
        write(fadeFile, bytesOf(fade));
        fades.add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile(fadeFile)));
        levels.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(i)));
    }
    root.add(fades);
    root.add(levels);
    for (const auto& named : std::vector<std::pair<std::string, std::string>>{
             {"CCNode", "_ccbStatusFrame"}, {"CCNode", "_ccbThumbnails"}, {"CCNode", "_ccbSkillFrame"},
             {"CCLabelBMFont", "_ccbLabelPlayerName"}, {"CCSprite", "_ccbLeaderSkillTypeIcon"}}) {
        root.add(member(named.first, named.second));
    }
    for (const SceneNode& node : more) {
        root.add(node);
    }
    root.add(member("CCBScenePartsMessageText", "m_ccbLabelLeaderSkill").set("position", SceneValue::position(100, 50)));
    write(path, bytesOf(panel));
}

inline void writePvpSelectPanel(const PanelFileWrite& write)
{
    using namespace engine;
    SceneNode numbers = panelMember("CCNode", "_ccbIconPartyNumber");
    for (int i = 0; i < 5; ++i) {
        numbers.add(SceneNode("CCSprite").set("tag", SceneValue::integer(i)).set("visible", SceneValue::check(false)));
    }
    writePvpPartyPanel("CCBScenePartsPvpPartySelectPanel", CCBScenePartsPvpPartySelectPanel::kFile, "_ccbLevelAndType",
                       {panelMember("CCSpriteButtonBase", "_ccbSpriteLeft"),
                        panelMember("CCSpriteButtonBase", "_ccbSpriteRight"),
                        panelMember("CCLabelBMFont", "_ccbLabelPlayerLevel"),
                        panelMember("CCLabelBMFont", "_ccbLabelPartyAvgLevel"), numbers},
                       write);
}

} // namespace ccb_test
