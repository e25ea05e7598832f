#pragma once
// Shared by the action tests: a running scene, and probe nodes with colour and opacity that
// record the call-function steps they receive.

#include <string>
#include <vector>

#include "engine/actions/CCActions.h"
#include "support/TestHost.h"

namespace actions_test {

class Probe : public engine::CCNodeRGBA {
public:
    static Probe* make(int tag)
    {
        auto* p = new Probe();
        p->init();
        p->setTag(tag);
        p->autorelease();
        return p;
    }
    void onCall() { record("call"); }
    void onCallN(engine::CCNode* node) { record("node " + std::to_string(node->getTag())); }
    void onCallND(engine::CCNode* node, void* data)
    {
        record("node " + std::to_string(node->getTag()) + " data " + *static_cast<std::string*>(data));
    }
    void onCallO(engine::CCObject* object)
    {
        auto* flag = dynamic_cast<engine::CCBool*>(object);
        record(std::string("object ") + (flag ? (flag->getValue() ? "true" : "false") : "other"));
    }
    void onStopAll()
    {
        record("stop all");
        stopAllActions();
    }

    std::vector<std::string> calls;
    std::vector<engine::CCPoint> positions;  // own position at each call
    std::vector<unsigned int> frames;        // director frames completed at each call

private:
    void record(const std::string& what)
    {
        calls.push_back(what);
        positions.push_back(getPosition());
        frames.push_back(engine::CCDirector::sharedDirector()->getTotalFrames());
    }
};

struct Stage {
    testing_support::TestHost host;
    engine::CCScene* scene = nullptr;

    Stage()
    {
        scene = engine::CCScene::create();
        host.runScene(scene);
    }
    Probe* add(int tag = 0)
    {
        Probe* p = Probe::make(tag);
        scene->addChild(p);
        return p;
    }
    engine::CCActionManager* actions() const { return host.director()->getActionManager(); }
    // Ticks 1/60 s frames until the probe has the number of calls; the ticks taken, or -1.
    int ticksUntilCalls(const Probe* probe, size_t count, int limit = 1000)
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            host.tick();
            if (probe->calls.size() >= count) {
                return ticks;
            }
        }
        return -1;
    }
};

} // namespace actions_test
