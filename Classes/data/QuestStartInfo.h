#pragma once
// The team slot chosen for the quest.

class QuestStartInfo {
public:
    static void setSlot(int slot) { m_slot = slot; }
    static int getSlot() { return m_slot; }

    static int m_slot;
};
