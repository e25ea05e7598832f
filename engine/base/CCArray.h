#pragma once
// An ordered array that retains what it holds.

#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCArray : public CCObject {
public:
    CCArray() = default;
    explicit CCArray(unsigned int capacity) { m_data.reserve(capacity); }
    ~CCArray() override;
    static CCArray* create();
    static CCArray* createWithCapacity(unsigned int capacity);
    static CCArray* createWithArray(CCArray* other);
    // Root array of a property-list file (engine/platform/CCPlistReader.cpp); empty when unreadable.
    static CCArray* createWithContentsOfFile(const char* fileName);

    unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
    CCObject* objectAtIndex(unsigned int index) const;  // null when out of range
    CCObject* lastObject() const { return m_data.empty() ? nullptr : m_data.back(); }
    unsigned int indexOfObject(const CCObject* object) const;  // UINT_MAX when absent
    bool containsObject(const CCObject* object) const;

    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* other);
    void insertObject(CCObject* object, unsigned int index);
    void removeObjectAtIndex(unsigned int index);
    void removeObject(CCObject* object);  // first occurrence
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(unsigned int a, unsigned int b);
    void replaceObjectAtIndex(unsigned int index, CCObject* object);

    std::vector<CCObject*>::const_iterator begin() const { return m_data.begin(); }
    std::vector<CCObject*>::const_iterator end() const { return m_data.end(); }
    const std::vector<CCObject*>& data() const { return m_data; }

private:
    std::vector<CCObject*> m_data;
};

// Walks a snapshot of an array, so the body may change the array itself.
#define CCARRAY_FOREACH(__array__, __object__)                                              \
    for (engine::CCObject* __ccfe_obj : ((__array__) ? std::vector<engine::CCObject*>((__array__)->data()) \
                                                     : std::vector<engine::CCObject*>()))   \
        if (((__object__) = __ccfe_obj), true)

} // namespace engine
