#pragma once
// A catalogue entry: state 2 once registered. Monster and character entries share the save
// section "monsterLibrary", item entries live in "itemLibrary".

struct SaveLibraryData {
    int state = 0;
};
using SaveMonsterLibraryData = SaveLibraryData;
using SaveCharacterLibraryData = SaveLibraryData;
using SaveItemLibraryData = SaveLibraryData;
