// Quest and area progress, the current quest selection and the owned extra maps.

#include "data/KvSaveDataManager.h"
#include "data/SaveDataJson.h"

using savejson::Fields;

namespace {

const Fields<SaveQuestData>& questFields()
{
    using R = SaveQuestData;
    static const Fields<R> fields = {SAVE_FIELD(state), SAVE_FIELD(cnt), SAVE_FIELD(stepAnime),
                                     SAVE_FIELD(missionState)};
    return fields;
}

const Fields<SaveAreaData>& areaFields()
{
    using R = SaveAreaData;
    static const Fields<R> fields = {SAVE_FIELD(state), SAVE_FIELD(cnt), SAVE_FIELD(stepAnime)};
    return fields;
}

const Fields<SaveQuestInfoData>& questInfoFields()
{
    using R = SaveQuestInfoData;
    static const Fields<R> fields = {
        SAVE_FIELD(area),           SAVE_FIELD(quest),           SAVE_FIELD(team),
        SAVE_FIELD(selectFriend),   SAVE_FIELD(selectFriendType), SAVE_FIELD(extraInventryId),
        SAVE_FIELD(isFirstAreaComplete), SAVE_FIELD(isFirstQuestComplete),
    };
    return fields;
}

const Fields<ExtraQuestData>& extraQuestFields()
{
    using R = ExtraQuestData;
    static const Fields<R> fields = {
        SAVE_FIELD(serialid), SAVE_FIELD(clear_count), SAVE_FIELD(count),    SAVE_FIELD(getnew),
        SAVE_FIELD(mapkeyid), SAVE_FIELD(gettime),     SAVE_FIELD(deleteflg),
    };
    return fields;
}

template <class R>
picojson::value entryOf(const R& record, const Fields<R>& fields)
{
    picojson::object e;
    savejson::writeFields(record, fields, e);
    return picojson::value(std::move(e));
}

} // namespace

// ---- Quests ----

bool KvSaveDataManager::getQuestData(const std::string& key, SaveQuestData* data)
{
    const picojson::object* e = entry("quests", key);
    if (!e) {
        return false;
    }
    savejson::readFields(*e, *data, questFields());
    return true;
}

bool KvSaveDataManager::getQuestData(int questId, SaveQuestData* data)
{
    return getQuestData(savejson::keyD(questId), data);
}

void KvSaveDataManager::setQuestData(const std::string& key, const SaveQuestData* data)
{
    sectionForWrite("quests")[key] = entryOf(*data, questFields());
}

void KvSaveDataManager::setQuestData(int questId, const SaveQuestData* data)
{
    setQuestData(savejson::keyD(questId), data);
}

bool KvSaveDataManager::getAllQuestList(picojson::object& out)
{
    return copySection("quests", out);
}

// ---- Areas ----

void KvSaveDataManager::initAreaData(SaveAreaData* data)
{
    data->state = -1;
    data->cnt = 0;
}

bool KvSaveDataManager::getAreaData(const std::string& key, SaveAreaData* data)
{
    const picojson::object* e = entry("areas", key);
    if (!e) {
        return false;
    }
    data->state = savejson::intAt(*e, "state");
    return true;
}

bool KvSaveDataManager::getAreaData(int areaId, SaveAreaData* data)
{
    return getAreaData(savejson::keyD(areaId), data);
}

bool KvSaveDataManager::setAreaData(const std::string& key, const SaveAreaData* data)
{
    sectionForWrite("areas")[key] = entryOf(*data, areaFields());
    return true;
}

bool KvSaveDataManager::setAreaData(int areaId, const SaveAreaData* data)
{
    return setAreaData(savejson::keyD(areaId), data);
}

bool KvSaveDataManager::removeAreaData(const std::string& key)
{
    return eraseEntry("areas", key);
}

bool KvSaveDataManager::isContainsKeyFromAreas(const std::string& key)
{
    return hasEntry("areas", key);
}

int KvSaveDataManager::getAreaDataNum()
{
    return entryCount("areas");
}

bool KvSaveDataManager::getAllAreaList(picojson::object& out)
{
    return copySection("areas", out);
}

// ---- Quest selection ----

void KvSaveDataManager::initQuestInfoData(SaveQuestInfoData* data)
{
    // selectFriendType keeps its value.
    data->area = 0;
    data->quest = 0;
    data->team = 0;
    data->selectFriend = 0;
    data->extraInventryId = -1;
    data->isFirstAreaComplete = false;
    data->isFirstQuestComplete = false;
}

bool KvSaveDataManager::getQuestInfoData(SaveQuestInfoData* data)
{
    initQuestInfoData(data);
    picojson::object* info = section("questInfo");
    if (!info) {
        return false;
    }
    savejson::readFields(*info, *data, questInfoFields(), ~0u, savejson::BoolForm::Json);
    return true;
}

bool KvSaveDataManager::setQuestInfoData(const SaveQuestInfoData* data)
{
    picojson::object& info = sectionForWrite("questInfo");
    info.clear();
    savejson::writeFields(*data, questInfoFields(), info, ~0u, savejson::BoolForm::Json);
    return true;
}

// ---- Extra maps ----

bool KvSaveDataManager::getExtraQuestData(int id, ExtraQuestData* data)
{
    const picojson::object* e = entry("magicmap", savejson::keyD(id));
    if (!e) {
        return false;
    }
    savejson::readFields(*e, *data, extraQuestFields());
    return true;
}

bool KvSaveDataManager::setExtraQuestData(int id, const ExtraQuestData* data)
{
    sectionForWrite("magicmap")[savejson::keyD(id)] = entryOf(*data, extraQuestFields());
    return true;
}

bool KvSaveDataManager::addExtraQuestData(const ExtraQuestData* data)
{
    return setExtraQuestData(getEmptyExtraQuestInventoryId(), data);
}

int KvSaveDataManager::getEmptyExtraQuestInventoryId()
{
    return emptyId("magicmap", false);
}

bool KvSaveDataManager::removeExtraQuestData(const std::string& key)
{
    return eraseEntry("magicmap", key);
}

int KvSaveDataManager::getExtraQuestDataNum()
{
    return entryCount("magicmap");
}

int KvSaveDataManager::getExtraQuestDataNumBySerialId(int serialId)
{
    picojson::object* maps = section("magicmap");
    int n = 0;
    if (maps) {
        for (const auto& kv : *maps) {
            if (kv.second.is<picojson::object>() &&
                savejson::intAt(kv.second.get<picojson::object>(), "serialid") == serialId) {
                ++n;
            }
        }
    }
    return n;
}

picojson::object KvSaveDataManager::getExtraQuestDatas()
{
    picojson::object out;
    copySection("magicmap", out);
    return out;
}
