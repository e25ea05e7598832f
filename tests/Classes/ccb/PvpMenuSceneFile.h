#pragma once
// What every PvP menu's test scene file holds: the in, idle and out timelines ("SceneIn" and
// "SceneInQuest" chained to "SceneIdle"), the footer and the 320 x 300 list view; and the
// paging bar's file with its two labels and buttons.

#include "engine/ccb/SceneFileWriter.h"

namespace ccb_test {

inline void pvpMenuSceneBase(engine::SceneFileWriter& file)
{
    using namespace engine;
    for (const char* name : {"SceneIn", "SceneInQuest", "SceneOut", "SceneOutQuest"}) {
        file.addSequence(name, 0.2f);
    }
    file.addSequence("SceneIdle", 1.f);
    file.chain("SceneIn", "SceneIdle");
    file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
    file.root().add(SceneNode("CCBScenePartsCommonListView")
                        .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                        .set("contentSize", SceneValue::size(320, 300)));
}

inline void pvpBarSceneFile(engine::SceneFileWriter& f)
{
    using namespace engine;
    for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
        f.addSequence(name, 0.1f);
    }
    f.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbTextLeft"));
    f.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbTextRight"));
    for (const char* button : {"_ccbButtonLeft", "_ccbButtonRight"}) {
        f.root().add(SceneNode("CCControlButton")
                         .member(kSceneTargetDocumentRoot, button)
                         .set("preferedSize", SceneValue::size(100, 30)));
    }
}

} // namespace ccb_test
