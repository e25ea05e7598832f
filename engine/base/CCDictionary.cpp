#include "engine/base/CCDictionary.h"

#include <algorithm>

#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"

namespace engine {

CCDictionary::~CCDictionary() { removeAllObjects(); }

CCDictionary* CCDictionary::create()
{
    auto* d = new CCDictionary();
    d->autorelease();
    return d;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* other)
{
    CCDictionary* d = create();
    if (other) {
        for (const std::string& k : other->m_keys) {
            d->setObject(other->objectForKey(k), k);
        }
    }
    return d;
}

void CCDictionary::setObject(CCObject* object, const std::string& key)
{
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    object->retain();
    auto it = m_map.find(key);
    if (it != m_map.end()) {
        CCObject* old = it->second;
        it->second = object;
        old->release();
        return;
    }
    m_map.emplace(key, object);
    m_keys.push_back(key);
}

CCObject* CCDictionary::objectForKey(const std::string& key) const
{
    auto it = m_map.find(key);
    return it == m_map.end() ? nullptr : it->second;
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    auto it = m_map.find(key);
    if (it == m_map.end()) {
        return;
    }
    CCObject* old = it->second;
    m_map.erase(it);
    m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    old->release();
}

void CCDictionary::removeAllObjects()
{
    std::unordered_map<std::string, CCObject*> old;
    old.swap(m_map);
    m_keys.clear();
    for (auto& kv : old) {
        kv.second->release();
    }
}

CCArray* CCDictionary::allKeys() const
{
    CCArray* a = CCArray::create();
    for (const std::string& k : m_keys) {
        a->addObject(CCString::create(k));
    }
    return a;
}

const CCString* CCDictionary::valueForKey(const std::string& key) const
{
    if (auto* s = dynamic_cast<CCString*>(objectForKey(key))) {
        return s;
    }
    return CCString::create("");
}

std::string CCDictionary::stringForKey(const std::string& key, const std::string& def) const
{
    auto* s = dynamic_cast<CCString*>(objectForKey(key));
    return s ? s->m_sString : def;
}

int CCDictionary::intForKey(const std::string& key, int def) const
{
    CCObject* o = objectForKey(key);
    if (auto* i = dynamic_cast<CCInteger*>(o)) return i->getValue();
    if (auto* d = dynamic_cast<CCDouble*>(o)) return static_cast<int>(d->getValue());
    if (auto* f = dynamic_cast<CCFloat*>(o)) return static_cast<int>(f->getValue());
    if (auto* b = dynamic_cast<CCBool*>(o)) return b->getValue() ? 1 : 0;
    if (auto* s = dynamic_cast<CCString*>(o)) return s->intValue();
    return def;
}

double CCDictionary::doubleForKey(const std::string& key, double def) const
{
    CCObject* o = objectForKey(key);
    if (auto* d = dynamic_cast<CCDouble*>(o)) return d->getValue();
    if (auto* f = dynamic_cast<CCFloat*>(o)) return f->getValue();
    if (auto* i = dynamic_cast<CCInteger*>(o)) return i->getValue();
    if (auto* s = dynamic_cast<CCString*>(o)) return s->doubleValue();
    return def;
}

bool CCDictionary::boolForKey(const std::string& key, bool def) const
{
    CCObject* o = objectForKey(key);
    if (auto* b = dynamic_cast<CCBool*>(o)) return b->getValue();
    if (auto* i = dynamic_cast<CCInteger*>(o)) return i->getValue() != 0;
    if (auto* s = dynamic_cast<CCString*>(o)) return s->boolValue();
    return def;
}

} // namespace engine
