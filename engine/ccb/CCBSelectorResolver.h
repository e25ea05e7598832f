#pragma once
// Implemented by the targets of a scene file's selectors: menu items, control buttons and
// the callback keyframes of timelines. A null handler means the name is not taken.

#include <string>

#include "engine/base/CCObject.h"

namespace engine {

class CCBSelectorResolver {
public:
    virtual ~CCBSelectorResolver() = default;
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) = 0;
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) = 0;
    virtual SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName)
    {
        (void)target;
        (void)selectorName;
        return nullptr;
    }
};

} // namespace engine

// Inside the resolver functions: return the handler when the target and name match.
#define CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(TARGET, SELECTORNAME, METHOD)                  \
    if (pTarget == TARGET && std::string(pSelectorName) == SELECTORNAME) {                  \
        return menu_selector(METHOD);                                                       \
    }
#define CCB_SELECTORRESOLVER_CCCONTROL_GLUE(TARGET, SELECTORNAME, METHOD)                   \
    if (pTarget == TARGET && std::string(pSelectorName) == SELECTORNAME) {                  \
        return cccontrol_selector(METHOD);                                                  \
    }
#define CCB_SELECTORRESOLVER_CALLFUNC_GLUE(TARGET, SELECTORNAME, METHOD)                    \
    if (pTarget == TARGET && std::string(pSelectorName) == SELECTORNAME) {                  \
        return callfuncN_selector(METHOD);                                                  \
    }
