#pragma once
// The PvP guide's labelled lines from the league information reply. The list belongs to the
// class and outlives the instance; a new instance empties it.

#include <picojson.h>

#include <string>
#include <vector>

struct PvpMessageData {
    int id = 0;
    std::string label;
    std::string text;
    int nameFlag = 0;  // nonzero: the player's name goes into the text
};

class PvpMessageManager {
public:
    // Null when none; never creates.
    static PvpMessageManager* getInstance() { return s_instance; }
    static PvpMessageManager* createInstance();
    static void deleteInstance();

    void initList();
    // The lines of "navigate_message" in key order: id from the key, "key", "value", "sp_num".
    void parseFraxelMessage(const picojson::object& messages);
    static std::vector<PvpMessageData>& getFraxelMessageList() { return m_messageDataList; }
    bool isExistFraxelMessageLabelValue(const std::string& label) const;
    // The name flag of the first line with the label; 0 when there is none.
    int isNeedPlayerNameForFraxelMessage(const std::string& label) const;
    // The first line's text with each backslash-n a line break; empty when there is none.
    std::string getFraxelMessageLabelValue(const std::string& label) const;

    static std::vector<PvpMessageData> m_messageDataList;

private:
    PvpMessageManager() = default;
    const PvpMessageData* find(const std::string& label) const;

    static PvpMessageManager* s_instance;
    bool m_loaded = false;
};
