// The option file "000.bin" and the top-message file "003.bin". A file is read into a copy
// of the record and applied only when every field it must hold was read. Also the save
// tree's "option" section.

#include "common/FileUtil.h"
#include "data/KvSaveDataManager.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "data/SaveDataJson.h"

namespace {

const char* const kOptionFile = "000.bin";
const char* const kTopMessageFile = "003.bin";

using W = ReadWriteBytesXOR;

int inRange(int v, int low, int high, int otherwise)
{
    return v >= low && v <= high ? v : otherwise;
}

// A read frame's payload handed to the record reader; a reader that runs out of payload
// makes the file bad (3).
template <class Read>
int readFile(const char* name, Read read)
{
    std::string payload;
    int result = ReadWriteBytes::readFrameFile(name, payload);
    if (result != ReadWriteBytes::kRead) {
        return result;
    }
    ReadCursor cursor(payload);
    return read(cursor) && !cursor.failed ? ReadWriteBytes::kRead : ReadWriteBytes::kBadLength;
}

// Defaults, then the file; a bad file is deleted.
template <class Record, class Read>
int loadInto(Record& record, const char* name, Read read)
{
    record = Record();
    int result = read(&record);
    if (result == ReadWriteBytes::kBadCheck || result == ReadWriteBytes::kBadLength) {
        FileUtil::deleteFile(name);
    }
    return result;
}

// The option fields that also live in the save tree's "option" section.
const savejson::Fields<SaveOptionData>& optionSectionFields()
{
    using R = SaveOptionData;
    static const savejson::Fields<R> fields = {
        SAVE_FIELD(sortTarget),         SAVE_FIELD(sortTargetPowerUpMat), SAVE_FIELD(sortTargetMonsterSell),
        SAVE_FIELD(sortTargetEtcRef),   SAVE_FIELD(sortTargetExtraMap),   SAVE_FIELD(sortTargetFriend),
        SAVE_FIELD(retireHintIndex),    SAVE_FIELD(friendcount),
    };
    return fields;
}

} // namespace

void KvSaveDataManager::initOptionData(SaveOptionData* data)
{
    data->bgmVolume = 100;
    data->seVolume = 100;
    data->optionIntA = 1;
    data->seSwitch = 1;
    data->sortTarget = 0;
    data->sortTargetPowerUpMat = 13;
    data->sortTargetMonsterSell = 13;
    data->sortTargetEtcRef = 0;
    data->sortTargetExtraMap = 0;
    data->battleFlag1 = true;
}

bool KvSaveDataManager::getOptionData(SaveOptionData* data)
{
    initOptionData(data);
    if (const picojson::object* option = m_loaded ? section("option") : nullptr) {
        savejson::readFields(*option, *data, optionSectionFields());
    }
    return true;
}

bool KvSaveDataManager::setOptionData(const SaveOptionData* data)
{
    picojson::object& option = sectionForWrite("option");
    option.clear();
    savejson::writeFields(*data, optionSectionFields(), option);
    return true;
}

void KvSaveDataManager::setDefaultOptionData(SaveOptionData* data)
{
    *data = SaveOptionData();
}

void KvSaveDataManager::setDefaultTopMessage(SaveTopMessage* data)
{
    *data = SaveTopMessage();
}

int KvSaveDataManager::loadOptionData()
{
    return loadInto(m_optionData, kOptionFile, [this](SaveOptionData* d) { return getOptionDataFromLocalStrage(d); });
}

int KvSaveDataManager::loadTopMessage()
{
    return loadInto(m_topMessage, kTopMessageFile, [this](SaveTopMessage* d) { return getTopMessageFromLocalStrage(d); });
}

bool KvSaveDataManager::saveOptionData()
{
    return setOptionDataFromLocalStrage(&m_optionData);
}

bool KvSaveDataManager::saveTopMessage()
{
    return setTopMessageFromLocalStrage(&m_topMessage);
}

bool KvSaveDataManager::setOptionDataFromLocalStrage(SaveOptionData* data)
{
    data->version = 4;
    data->cleared = 0;
    const SaveOptionData& d = *data;
    std::string p;
    for (int v : {d.version, d.cleared, d.bgmVolume, d.seVolume, d.optionIntA, d.seSwitch, d.optionIntB}) {
        W::SetIntPtrBE(p, v);
    }
    W::SetBoolPtrBE(p, d.optionFlag1);
    W::SetBoolPtrBE(p, d.optionFlag2);
    W::SetIntPtrBE(p, d.sortTarget);
    W::SetIntPtrBE(p, d.battleTactic);
    W::SetBoolPtrBE(p, d.moveType);
    W::SetIntPtrBE(p, d.sortTargetExtraMap);
    W::SetIntPtrBE(p, d.sortTargetFriend);
    W::SetBoolPtrBE(p, d.optionFlag3);
    W::SetBoolPtrBE(p, d.optionFlag4);
    W::SetIntPtrBE(p, d.listArrangement);
    W::SetBoolPtrBE(p, d.greetingVoiceOff);
    W::SetIntPtrBE(p, d.refinementTarget);
    W::SetBoolPtrBE(p, d.optionFlag5);
    W::SetStringPtrBE(p, d.soundOption);
    W::SetBoolPtrBE(p, d.battleFlag1);
    W::SetBoolPtrBE(p, d.battleFlag2);
    for (bool filter : d.pvpRecordFilter) {
        W::SetBoolPtrBE(p, filter);
    }
    W::SetStringPtrBE(p, d.paramVersion);
    W::SetIntPtrBE(p, d.sortTargetPowerUpMat);
    W::SetIntPtrBE(p, d.sortTargetMonsterSell);
    W::SetIntPtrBE(p, d.sortTargetEtcRef);
    W::SetBoolPtrBE(p, d.battleFlag3);
    W::SetIntPtrBE(p, d.retireHintIndex);
    W::SetIntPtrBE(p, d.friendcount);
    return ReadWriteBytes::writeFrameFile(kOptionFile, p);
}

int KvSaveDataManager::getOptionDataFromLocalStrage(SaveOptionData* data)
{
    SaveOptionData d = *data;
    int result = readFile(kOptionFile, [&d](ReadCursor& c) {
        for (int* v : {&d.version, &d.cleared, &d.bgmVolume, &d.seVolume, &d.optionIntA, &d.seSwitch, &d.optionIntB}) {
            *v = W::GetIntPtrBE(&c);
        }
        d.optionFlag1 = W::GetBoolPtrBE(&c);
        d.optionFlag2 = W::GetBoolPtrBE(&c);
        d.sortTarget = W::GetIntPtrBE(&c);
        d.battleTactic = W::GetIntPtrBE(&c);
        d.moveType = W::GetBoolPtrBE(&c);
        d.sortTargetExtraMap = W::GetIntPtrBE(&c);
        d.sortTargetFriend = W::GetIntPtrBE(&c);
        d.optionFlag3 = W::GetBoolPtrBE(&c);
        d.optionFlag4 = W::GetBoolPtrBE(&c);
        d.listArrangement = W::GetIntPtrBE(&c);
        d.greetingVoiceOff = W::GetBoolPtrBE(&c);
        d.refinementTarget = W::GetIntPtrBE(&c);
        int version = d.version;
        if (version > 0) {
            d.optionFlag5 = W::GetBoolPtrBE(&c);
        }
        d.soundOption = W::GetStringPtrBE(&c);
        d.battleFlag1 = W::GetBoolPtrBE(&c);
        if (version > 2) {
            d.battleFlag2 = W::GetBoolPtrBE(&c);
        }
        if (version > 3) {
            for (bool& filter : d.pvpRecordFilter) {
                filter = W::GetBoolPtrBE(&c);
            }
        }
        if (version > 1) {
            d.paramVersion = W::GetStringPtrBE(&c);
        }
        d.sortTargetPowerUpMat = W::GetIntPtrBE(&c);
        d.sortTargetMonsterSell = W::GetIntPtrBE(&c);
        d.sortTargetEtcRef = W::GetIntPtrBE(&c);
        // Fields of later builds: each only while payload bytes remain.
        if (c.remaining() > 0) {
            d.battleFlag3 = W::GetBoolPtrBE(&c);
        }
        if (c.remaining() > 0) {
            d.retireHintIndex = W::GetIntPtrBE(&c);
        }
        if (c.remaining() > 0) {
            d.friendcount = W::GetIntPtrBE(&c);
        }
        return true;
    });
    if (result != ReadWriteBytes::kRead) {
        return result;
    }
    d.sortTargetPowerUpMat = inRange(d.sortTargetPowerUpMat, 1, 13, 13);
    d.sortTargetMonsterSell = inRange(d.sortTargetMonsterSell, 1, 13, 13);
    d.sortTargetEtcRef = inRange(d.sortTargetEtcRef, 1, 9, 0);
    d.retireHintIndex = d.retireHintIndex < 0 ? 0 : d.retireHintIndex;
    d.friendcount = d.friendcount <= 0 ? 0 : d.friendcount;
    *data = d;
    return result;
}

bool KvSaveDataManager::setTopMessageFromLocalStrage(SaveTopMessage* data)
{
    data->version = 2;
    std::string p;
    W::SetIntPtrBE(p, data->version);
    W::SetStringPtrBE(p, data->top_message_future_development);
    W::SetStringPtrBE(p, data->top_message_from_support);
    W::SetStringPtrBE(p, data->top_message_future_development_date);
    W::SetStringPtrBE(p, data->top_message_from_support_date);
    return ReadWriteBytes::writeFrameFile(kTopMessageFile, p);
}

int KvSaveDataManager::getTopMessageFromLocalStrage(SaveTopMessage* data)
{
    SaveTopMessage d = *data;
    int result = readFile(kTopMessageFile, [&d](ReadCursor& c) {
        d.version = W::GetIntPtrBE(&c);
        d.top_message_future_development = W::GetStringPtrBE(&c);
        d.top_message_from_support = W::GetStringPtrBE(&c);
        if (d.version > 1) {
            d.top_message_future_development_date = W::GetStringPtrBE(&c);
            d.top_message_from_support_date = W::GetStringPtrBE(&c);
        }
        return true;
    });
    if (result == ReadWriteBytes::kRead) {
        *data = d;
    }
    return result;
}
