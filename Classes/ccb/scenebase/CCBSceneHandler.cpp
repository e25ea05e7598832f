#include "ccb/scenebase/CCBSceneHandler.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"

using namespace engine;

namespace {

// The timeline name the scene manager stored on the node's scene; null when there is none.
const char* storedTimeline(CCNode* node)
{
    CCScene* scene = node ? dynamic_cast<CCScene*>(node->getParent()) : nullptr;
    CCString* name = scene ? dynamic_cast<CCString*>(scene->getUserObject()) : nullptr;
    return name && name->getCString()[0] != '\0' ? name->getCString() : nullptr;
}

} // namespace

CCBSceneHandler::~CCBSceneHandler()
{
    releaseAnimationManager();
}

SEL_MenuHandler CCBSceneHandler::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    (void)pTarget;
    (void)pSelectorName;
    return nullptr;
}

SEL_CCControlHandler CCBSceneHandler::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    (void)pTarget;
    (void)pSelectorName;
    return nullptr;
}

SEL_CallFuncN CCBSceneHandler::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    (void)pTarget;
    (void)pSelectorName;
    return nullptr;
}

bool CCBSceneHandler::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    (void)pTarget;
    (void)pMemberVariableName;
    (void)pNode;
    return false;
}

bool CCBSceneHandler::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName,
                                                CCBValue* pCCBValue)
{
    (void)pTarget;
    (void)pMemberVariableName;
    (void)pCCBValue;
    return false;
}

void CCBSceneHandler::completedAnimationSequenceNamed(const char* name)
{
    (void)name;
}

void CCBSceneHandler::setAnimationManager(CCObject* manager, CCNode* node)
{
    auto* next = dynamic_cast<CCBAnimationManager*>(manager);
    if (!next) {
        return;
    }
    next->retain();
    releaseAnimationManager();
    m_pAnimationManager = next;
    m_pAnimationManager->setDelegate(this);
    startAnimation(node);
}

void CCBSceneHandler::releaseAnimationManager()
{
    if (!m_pAnimationManager) {
        return;
    }
    if (m_pAnimationManager->getDelegate() == this) {
        m_pAnimationManager->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE_NULL(m_pAnimationManager);
}

void CCBSceneHandler::startAnimation(CCNode* node)
{
    const char* timeline = storedTimeline(node);
    if (m_pAnimationManager && timeline) {
        m_pAnimationManager->runAnimationsForSequenceNamed(timeline);
    }
}

void CCBSceneHandler::logBindingError(const char* file, const char* function, int line)
{
    // A source path is shown from the source root, which this file's own path gives.
    static const std::string root = [] {
        std::string own = __FILE__;
        const std::string tail = "Classes/ccb/scenebase/CCBSceneHandler.cpp";
        return own.size() >= tail.size() && own.compare(own.size() - tail.size(), tail.size(), tail) == 0
                   ? own.substr(0, own.size() - tail.size())
                   : std::string();
    }();
    std::string name = file ? file : "";
    if (!root.empty() && name.compare(0, root.size(), root) == 0) {
        name.erase(0, root.size());
    }
    Log::writef(LogLevel::Error, "ccb", "%s function:%s line:%d", name.c_str(), function, line);
}

const char* keptMemberName(const std::string& name)
{
    static std::mutex guard;
    static std::set<std::string> names;
    const std::lock_guard<std::mutex> lock(guard);
    return names.insert(name).first->c_str();
}

const char* numberedMemberName(const char* format, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return keptMemberName(name);
}

int bindTableMember(const BoundMembers& table, const char* name, CCNode* node, const char* function)
{
    for (const BoundMember& member : table) {
        if (name && std::strcmp(member.name, name) == 0) {
            if (member.accepts && !member.accepts(node)) {
                continue;
            }
            if (member.bind(member.field, node)) {
                return 1;
            }
            CCBSceneHandler::logBindingError(member.file, function, member.line);
            return 0;
        }
    }
    return -1;
}

void releaseBoundMembers(const BoundMembers& table)
{
    for (const BoundMember& member : table) {
        member.release(member.field);
    }
}
