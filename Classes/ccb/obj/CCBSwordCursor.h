#pragma once
// The selection cursor on the maps: the map cursor's file ("interface/obj/
// CCBMapSelecterObj.ccbi") walking the route as the party marker does.

#include "ccb/obj/QuestMapWalker.h"

class CCBSwordCursor : public QuestMapWalker {
public:
    static const char* const kFile;

    CCBSwordCursor() = default;
    ~CCBSwordCursor() override;

    // Reads the cursor's file (replacing an earlier one); the number names the instance.
    void createInstance(int instance);
    void deleteInstance();
    // The cursor read from the file; null before createInstance or when it cannot be read.
    engine::CCNode* getCursor() const { return m_cursor; }
    int getInstanceNo() const { return m_instance; }

private:
    engine::CCNode* m_cursor = nullptr;  // child
    int m_instance = 0;
};
