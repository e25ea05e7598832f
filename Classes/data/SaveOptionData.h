#pragma once
// The user options, kept in the side file "000.bin"; the sort targets, retireHintIndex and
// friendcount also live in the save tree's "option" section. Defaults as a new install has them.

#include <map>
#include <string>

struct SaveOptionData {
    int version = 4;
    int cleared = 0;  // always stored as 0
    int bgmVolume = 100;
    int seVolume = 100;
    int optionIntA = 1;
    int seSwitch = 1;  // 1 on, 0 off
    int optionIntB = 1;
    bool optionFlag1 = true;
    bool optionFlag2 = true;
    int sortTarget = 3;
    int sortTargetPowerUpMat = 13;
    int sortTargetMonsterSell = 13;
    int sortTargetEtcRef = 0;
    int battleTactic = 1;
    bool optionFlag3 = true;
    bool optionFlag4 = true;
    int listArrangement = 0;  // 0 normal, 1 list
    bool greetingVoiceOff = false;
    int refinementTarget = 0;
    bool optionFlag5 = true;
    std::string soundOption = "{\"BGM\":{},\"SE\":{}}";
    bool moveType = false;
    int sortTargetExtraMap = 0;
    int sortTargetFriend = 0;
    char realTime[4] = {0, 0, 0, 0};  // not stored
    bool battleFlag1 = true;
    bool battleFlag2 = false;
    bool battleFlag3 = true;  // the all-target confirmation (the options panel's check box)
    bool pvpRecordFilter[3] = {true, true, true};
    std::string paramVersion;  // the parameter version of the last reply (the file's option text)
    int retireHintIndex = 0;
    std::map<std::string, std::string> gachaMap;  // in memory only
    int friendcount = 0;
};
