#pragma once
// One saved character record as a reference-counted object, so that it can ride on a
// thumbnail as its user object.

#include "data/SaveCharacterData.h"
#include "engine/base/CCObject.h"

class CCSaveCharacterData : public engine::CCObject {
public:
    CCSaveCharacterData() = default;
    ~CCSaveCharacterData() override = default;

    SaveCharacterData data;
};
