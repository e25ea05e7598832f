#include <climits>

#include "common/KvCommon.h"
#include "common/SystemErrorDialog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"

namespace {

const float kFadeSeconds = 0.6f;

SystemErrorDialog* errorLayer(const char* title, const char* info)
{
    SystemErrorDialog* layer = SystemErrorDialog::create();
    if (layer) {
        layer->initDialog(title, info);
    }
    return layer;
}

} // namespace

void KvCommon::openSystemErrorDialog(engine::CCNode* node, const char* title, const char* info)
{
    SystemErrorDialog* layer = errorLayer(title, info);
    if (node && layer) {
        node->addChild(layer, INT_MAX);
    }
}

void KvCommon::openSystemErrorDialog(const char* title, const char* info)
{
    SystemErrorDialog* layer = errorLayer(title, info);
    if (!layer) {
        return;
    }
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChild(layer, 0);
    engine::CCDirector::sharedDirector()->replaceScene(engine::CCTransitionFade::create(kFadeSeconds, scene));
}
