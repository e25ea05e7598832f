#pragma once
// The voice cues of one voice set ("character" / "voice_set_data").

#include <string>

#include "data/MasterFields.h"

struct MasterVoiceSetData {
    std::string category;
    std::string cut_voice_1;
    std::string cut_voice_2;
    std::string cut_voice_3;
    std::string cut_voice_4;
    std::string cut_voice_5;
    std::string cut_voice_6;
    std::string cut_voice_7;
    std::string cut_voice_8;
    std::string cut_voice_9;
    std::string cut_voice_10;
    std::string skill_voice_1;
    std::string win_voice_1;
    std::string lose_voice_1;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterVoiceSetData>& fields();
};
