// Cost of one idle frame: a scene of 1,000 nodes with 100 scheduled selectors.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

using namespace engine;

namespace {
struct Ticker : CCNode {
    void onTick(float) { ++count; }
    long count = 0;
};
} // namespace

static void BM_IdleFrame(benchmark::State& state)
{
    CCDirector::resetDirector();
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* scene = CCScene::create();
    director->runWithScene(scene);
    director->tick(1.f / 60.f);
    CCNode* parent = scene;
    for (int i = 0; i < 1000; ++i) {
        auto* n = new Ticker();
        n->init();
        parent->addChild(n, i % 7, i);
        n->release();
        if (i < 100) {
            n->schedule(schedule_selector(Ticker::onTick), 0.1f);
        }
        if (i % 50 == 49) {
            parent = n;  // some depth, as real scenes have
        }
    }
    for (auto _ : state) {
        director->tick(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations());
    CCDirector::resetDirector();
}
BENCHMARK(BM_IdleFrame);
