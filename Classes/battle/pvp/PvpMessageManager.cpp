#include "battle/pvp/PvpMessageManager.h"

#include <cstdlib>

#include "common/JsonRead.h"
#include "common/KvCommon.h"

std::vector<PvpMessageData> PvpMessageManager::m_messageDataList;
PvpMessageManager* PvpMessageManager::s_instance = nullptr;

PvpMessageManager* PvpMessageManager::createInstance()
{
    if (!s_instance) {
        s_instance = new PvpMessageManager();
        s_instance->initList();
    }
    return s_instance;
}

void PvpMessageManager::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void PvpMessageManager::initList()
{
    m_loaded = false;
    m_messageDataList.clear();
}

void PvpMessageManager::parseFraxelMessage(const picojson::object& messages)
{
    initList();
    for (const auto& entry : messages) {
        PvpMessageData m;
        m.id = static_cast<int>(std::strtol(entry.first.c_str(), nullptr, 10));
        m.label = JsonRead::str(entry.second, "key");
        m.text = JsonRead::str(entry.second, "value");
        m.nameFlag = JsonRead::num(entry.second, "sp_num");
        m_messageDataList.push_back(m);
    }
    m_loaded = true;
}

const PvpMessageData* PvpMessageManager::find(const std::string& label) const
{
    for (const PvpMessageData& m : m_messageDataList) {
        if (m.label == label) {
            return &m;
        }
    }
    return nullptr;
}

bool PvpMessageManager::isExistFraxelMessageLabelValue(const std::string& label) const
{
    return find(label) != nullptr;
}

int PvpMessageManager::isNeedPlayerNameForFraxelMessage(const std::string& label) const
{
    const PvpMessageData* m = find(label);
    return m ? m->nameFlag : 0;
}

std::string PvpMessageManager::getFraxelMessageLabelValue(const std::string& label) const
{
    const PvpMessageData* m = find(label);
    return m ? KvCommon::convertBreakLine(m->text) : std::string();
}
