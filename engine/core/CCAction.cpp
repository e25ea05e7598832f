#include "engine/core/CCAction.h"

#include <algorithm>

#include "engine/core/CCNode.h"

namespace engine {

void CCAction::startWithTarget(CCNode* target)
{
    m_pOriginalTarget = target;
    m_pTarget = target;
}

void CCAction::stop() { m_pTarget = nullptr; }

void CCAction::step(float) {}

void CCAction::update(float) {}

// ---------------------------------------------------------------------------

CCActionManager::~CCActionManager() { removeAllActions(); }

void CCActionManager::addAction(CCAction* action, CCNode* target, bool paused)
{
    if (!action || !target) {
        return;
    }
    action->retain();
    target->retain();
    if (m_paused.find(target) == m_paused.end() || numberOfRunningActionsInTarget(target) == 0) {
        m_paused[target] = paused;
    }
    auto entry = std::make_shared<Entry>(Entry{action, target});
    m_entries.push_back(entry);
    action->startWithTarget(target);
}

void CCActionManager::kill(Entry& entry)
{
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    m_pendingReleases.push_back(entry.action);
    m_pendingReleases.push_back(entry.target);
    if (!m_bUpdating) {
        collect();
    }
}

void CCActionManager::collect()
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const std::shared_ptr<Entry>& e) { return e->dead; }),
                    m_entries.end());
    for (auto it = m_paused.begin(); it != m_paused.end();) {
        bool used = std::any_of(m_entries.begin(), m_entries.end(),
                                [&](const std::shared_ptr<Entry>& e) { return e->target == it->first; });
        it = used ? std::next(it) : m_paused.erase(it);
    }
    std::vector<CCObject*> releases;
    releases.swap(m_pendingReleases);
    for (CCObject* o : releases) {
        o->release();
    }
}

void CCActionManager::removeAllActions()
{
    bool was = m_bUpdating;
    m_bUpdating = true;
    for (auto& e : m_entries) kill(*e);
    m_bUpdating = was;
    if (!m_bUpdating) collect();
}

void CCActionManager::removeAllActionsFromTarget(CCObject* target)
{
    bool was = m_bUpdating;
    m_bUpdating = true;
    for (auto& e : m_entries) {
        if (e->target == target) kill(*e);
    }
    m_bUpdating = was;
    if (!m_bUpdating) collect();
}

void CCActionManager::removeAction(CCAction* action)
{
    for (auto& e : m_entries) {
        if (!e->dead && e->action == action) {
            kill(*e);
            return;
        }
    }
}

void CCActionManager::removeActionByTag(int tag, CCObject* target)
{
    for (auto& e : m_entries) {
        if (!e->dead && e->target == target && e->action->getTag() == tag) {
            kill(*e);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(int tag, CCObject* target) const
{
    for (const auto& e : m_entries) {
        if (!e->dead && e->target == target && e->action->getTag() == tag) {
            return e->action;
        }
    }
    return nullptr;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* target) const
{
    unsigned int n = 0;
    for (const auto& e : m_entries) {
        n += (!e->dead && e->target == target) ? 1 : 0;
    }
    return n;
}

bool CCActionManager::isActionRunning(const CCAction* action) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const std::shared_ptr<Entry>& e) { return !e->dead && e->action == action; });
}

void CCActionManager::pauseTarget(CCObject* target)
{
    if (m_paused.count(target)) m_paused[target] = true;
}

void CCActionManager::resumeTarget(CCObject* target)
{
    if (m_paused.count(target)) m_paused[target] = false;
}

bool CCActionManager::isTargetPaused(CCObject* target) const
{
    auto it = m_paused.find(target);
    return it != m_paused.end() && it->second;
}

size_t CCActionManager::actionCount() const
{
    size_t n = 0;
    for (const auto& e : m_entries) n += e->dead ? 0 : 1;
    return n;
}

void CCActionManager::update(float dt)
{
    m_bUpdating = true;
    std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
    for (auto& e : snapshot) {
        if (e->dead || isTargetPaused(e->target)) {
            continue;
        }
        e->action->step(dt);
        if (!e->dead && e->action->isDone()) {
            e->action->stop();
            kill(*e);
        }
    }
    m_bUpdating = false;
    collect();
}

} // namespace engine
