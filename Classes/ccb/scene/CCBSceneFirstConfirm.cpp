#include "ccb/scene/CCBSceneFirstConfirm.h"

// {serial id, level, exp, skill level}; everything else 0 and the flags false.
const SaveCharacterData g_firstCharaData[9] = {
    {"CH11200001", 1, 0, 1}, {"CH40200040", 1, 0, 1}, {"CH50100044", 1, 0, 1},
    {"CH21200001", 1, 0, 1}, {"CH40200040", 1, 0, 1}, {"CH50100044", 1, 0, 1},
    {"CH31200001", 1, 0, 1}, {"CH40200040", 1, 0, 1}, {"CH50100044", 1, 0, 1},
};
