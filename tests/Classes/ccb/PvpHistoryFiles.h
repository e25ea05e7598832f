#pragma once
// The battle history's row file with its win and lose marks, as the history tests read them.

#include <string>
#include <vector>

#include "engine/ccb/SceneFileWriter.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpHistory.h"

namespace ccb_test {

template <class Files>
void writeHistoryRowFiles(Files& res)
{
    using namespace engine;
    SceneFileWriter row("CCBScenePartsButtonPvpHistory");
    for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
        row.addSequence(name, 0.1f);
    }
    for (const char* name : {"m_ccbUserRank", "m_ccbUserName", "_ccbDateText", "_ccbButtonText"}) {
        row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
    }
    row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
    for (const char* name : {"_ccbRankSprite", "m_ccbFriendSprite"}) {
        row.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, name));
    }
    for (const char* name : {"m_ccbButton", "_ccbButtonDetail"}) {
        row.root().add(SceneNode("CCControlButton")
                           .member(kSceneTargetDocumentRoot, name)
                           .set("preferedSize", SceneValue::size(100, 40))
                           .set("title|1", SceneValue::string("row")));
    }
    for (const char* mark : {"Win", "Lose"}) {
        SceneFileWriter markFile(std::string("CCBScenePartsPvpResultlist") + mark);
        markFile.addSequence("SceneIn", 0.1f);
        std::vector<unsigned char> bytes = markFile.bytes();
        res.write(std::string("interface/sceneparts/pvp/CCBScenePartsPvpResultlist") + mark + ".ccbi",
                  std::string(bytes.begin(), bytes.end()));
        row.root().add(SceneNode("CCBFile")
                           .member(kSceneTargetDocumentRoot, std::string("_ccb") + mark)
                           .set("ccbFile", SceneValue::ccbFile(std::string("interface/sceneparts/pvp/"
                                                                           "CCBScenePartsPvpResultlist") +
                                                               mark + ".ccb")));
    }
    std::vector<unsigned char> bytes = row.bytes();
    res.write(CCBScenePartsButtonPvpHistory::kFile, std::string(bytes.begin(), bytes.end()));
    SceneFileWriter list("CCBScenePartsListPvpHistoryList");
    std::vector<unsigned char> listBytes = list.bytes();
    res.write("interface/sceneparts/CCBScenePartsListPvpHistoryList.ccbi", std::string(listBytes.begin(), listBytes.end()));
}

} // namespace ccb_test
