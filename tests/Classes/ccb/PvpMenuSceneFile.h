#pragma once
// What every PvP menu's test scene file holds: the in, idle and out timelines ("SceneIn" and
// "SceneInQuest" chained to "SceneIdle"), the footer and the 320 x 300 list view.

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

} // namespace ccb_test
