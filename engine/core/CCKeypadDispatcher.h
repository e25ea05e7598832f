#pragma once
// The back and menu keys, delivered to every registered delegate in registration order.

#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCKeypadDelegate {
public:
    virtual ~CCKeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

enum ccKeypadMSGType { kTypeBackClicked = 1, kTypeMenuClicked };

class CCKeypadDispatcher : public CCObject {
public:
    ~CCKeypadDispatcher() override;
    void addDelegate(CCKeypadDelegate* delegate);
    void removeDelegate(CCKeypadDelegate* delegate);
    bool isRegistered(CCKeypadDelegate* delegate) const;
    bool dispatchKeypadMSG(ccKeypadMSGType type);

private:
    std::vector<CCKeypadDelegate*> m_delegates;
};

} // namespace engine
