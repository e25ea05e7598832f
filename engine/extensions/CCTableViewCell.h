#pragma once
// One row of a table view; the table sets its index when it places it.

#include "engine/core/CCNode.h"

namespace engine {

constexpr unsigned int CC_INVALID_INDEX = 0xffffffffu;

class CCTableViewCell : public CCNode {
public:
    CREATE_FUNC(CCTableViewCell)

    unsigned int getIdx() const { return m_uIdx; }
    void setIdx(unsigned int idx) { m_uIdx = idx; }
    unsigned int getObjectID() const { return m_uIdx; }
    void setObjectID(unsigned int idx) { m_uIdx = idx; }
    // Called when the table takes the cell out of use.
    virtual void reset() { m_uIdx = CC_INVALID_INDEX; }

private:
    unsigned int m_uIdx = CC_INVALID_INDEX;
};

} // namespace engine
