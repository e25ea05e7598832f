#include "engine/base/CCArray.h"

#include <algorithm>
#include <climits>

namespace engine {

CCArray::~CCArray() { removeAllObjects(); }

CCArray* CCArray::create()
{
    auto* a = new CCArray();
    a->autorelease();
    return a;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity)
{
    CCArray* a = create();
    a->m_data.reserve(capacity);
    return a;
}

CCArray* CCArray::createWithArray(CCArray* other)
{
    CCArray* a = create();
    a->addObjectsFromArray(other);
    return a;
}

CCObject* CCArray::objectAtIndex(unsigned int index) const
{
    return index < m_data.size() ? m_data[index] : nullptr;
}

unsigned int CCArray::indexOfObject(const CCObject* object) const
{
    auto it = std::find(m_data.begin(), m_data.end(), object);
    return it == m_data.end() ? UINT_MAX : static_cast<unsigned int>(it - m_data.begin());
}

bool CCArray::containsObject(const CCObject* object) const { return indexOfObject(object) != UINT_MAX; }

void CCArray::addObject(CCObject* object)
{
    if (!object) {
        return;
    }
    object->retain();
    m_data.push_back(object);
}

void CCArray::addObjectsFromArray(CCArray* other)
{
    if (!other) {
        return;
    }
    std::vector<CCObject*> copy = other->m_data;
    for (CCObject* o : copy) {
        addObject(o);
    }
}

void CCArray::insertObject(CCObject* object, unsigned int index)
{
    if (!object) {
        return;
    }
    object->retain();
    if (index > m_data.size()) {
        index = static_cast<unsigned int>(m_data.size());
    }
    m_data.insert(m_data.begin() + index, object);
}

void CCArray::removeObjectAtIndex(unsigned int index)
{
    if (index >= m_data.size()) {
        return;
    }
    CCObject* o = m_data[index];
    m_data.erase(m_data.begin() + index);
    o->release();
}

void CCArray::removeObject(CCObject* object) { removeObjectAtIndex(indexOfObject(object)); }

void CCArray::removeLastObject()
{
    if (!m_data.empty()) {
        removeObjectAtIndex(static_cast<unsigned int>(m_data.size() - 1));
    }
}

void CCArray::removeAllObjects()
{
    std::vector<CCObject*> old;
    old.swap(m_data);
    for (CCObject* o : old) {
        o->release();
    }
}

void CCArray::exchangeObjectAtIndex(unsigned int a, unsigned int b)
{
    if (a < m_data.size() && b < m_data.size()) {
        std::swap(m_data[a], m_data[b]);
    }
}

void CCArray::replaceObjectAtIndex(unsigned int index, CCObject* object)
{
    if (index >= m_data.size() || !object) {
        return;
    }
    object->retain();
    m_data[index]->release();
    m_data[index] = object;
}

} // namespace engine
