#include "data/MasterVoiceSetData.h"

const masterdata::Fields<MasterVoiceSetData>& MasterVoiceSetData::fields()
{
    using R = MasterVoiceSetData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(category), MASTER_FIELD(cut_voice_1), MASTER_FIELD(cut_voice_2),
        MASTER_FIELD(cut_voice_3), MASTER_FIELD(cut_voice_4), MASTER_FIELD(cut_voice_5),
        MASTER_FIELD(cut_voice_6), MASTER_FIELD(cut_voice_7), MASTER_FIELD(cut_voice_8),
        MASTER_FIELD(cut_voice_9), MASTER_FIELD(cut_voice_10), MASTER_FIELD(skill_voice_1),
        MASTER_FIELD(win_voice_1), MASTER_FIELD(lose_voice_1),
    };
    return table;
}
