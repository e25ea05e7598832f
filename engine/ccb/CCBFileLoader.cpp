#include "engine/ccb/CCBFileLoader.h"

#include "engine/ccb/CCBFile.h"
#include "engine/ccb/CCBReader.h"

namespace engine {

bool CCBFileLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    auto* file = nodeAs<CCBFile>(node);
    if (file && p.value.type == kSceneCCBFile && p.name == "ccbFile") {
        file->setCCBFileNode(reader->readSubDocument(p.text(0).str(), parent));
        return true;
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
