#include "engine/core/CCTouchInput.h"

#include "engine/core/CCDirector.h"
#include "engine/core/CCKeypadDispatcher.h"
#include "engine/core/CCTouch.h"

namespace engine {

namespace {
std::map<int, CCTouch*>& touches()
{
    static std::map<int, CCTouch*> t;
    return t;
}

void send(int id, const CCPoint& glPoint, int kind)
{
    CCDirector* director = CCDirector::sharedDirector();
    auto& live = touches();
    CCTouch* touch = nullptr;
    auto it = live.find(id);
    if (kind == kCCTouchBegan) {
        if (it != live.end()) {
            return;  // already down
        }
        touch = new CCTouch();
        live[id] = touch;
    } else {
        if (it == live.end()) {
            return;  // never began
        }
        touch = it->second;
    }
    CCPoint view = director->convertToUI(glPoint);
    touch->setTouchInfo(id, view.x, view.y);
    CCSet* set = new CCSet();
    set->addObject(touch);
    CCEvent* event = new CCEvent();
    CCTouchDispatcher* d = director->getTouchDispatcher();
    switch (kind) {
    case kCCTouchBegan: d->touchesBegan(set, event); break;
    case kCCTouchMoved: d->touchesMoved(set, event); break;
    case kCCTouchEnded: d->touchesEnded(set, event); break;
    default: d->touchesCancelled(set, event); break;
    }
    event->release();
    set->release();
    if (kind == kCCTouchEnded || kind == kCCTouchCancelled) {
        live.erase(id);
        touch->release();
    }
}
} // namespace

void TouchInput::began(int id, const CCPoint& p) { send(id, p, kCCTouchBegan); }
void TouchInput::moved(int id, const CCPoint& p) { send(id, p, kCCTouchMoved); }
void TouchInput::ended(int id, const CCPoint& p) { send(id, p, kCCTouchEnded); }
void TouchInput::cancelled(int id, const CCPoint& p) { send(id, p, kCCTouchCancelled); }
bool TouchInput::isDown(int id) { return touches().count(id) > 0; }

void TouchInput::pressBack() { CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked); }

void TouchInput::pressMenu() { CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeMenuClicked); }

void TouchInput::reset()
{
    for (auto& kv : touches()) {
        kv.second->release();
    }
    touches().clear();
}

} // namespace engine
