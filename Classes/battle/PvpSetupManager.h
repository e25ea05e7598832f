#pragma once
// The shared PvP state. Here only the saved PvP parties of the "load" reply are kept.

#include <picojson.h>

class PvpSetupManager {
public:
    static PvpSetupManager* getInstance();

    // The reply's "pvpdata" object, kept whole.
    void parsePvpData(const picojson::object& data) { m_pvpData = data; }
    const picojson::object& getPvpData() const { return m_pvpData; }

private:
    picojson::object m_pvpData;
};
