#include "battle/CombinationManager.h"

#include "data/ReadWriteBytesXOR.h"

void CombinationManager::save(std::string& out) const
{
    ReadWriteBytesXOR::SetIntPtrBE(out, comboCount);
    ReadWriteBytesXOR::SetIntPtrBE(out, skillType);
    ReadWriteBytesXOR::SetIntPtrBE(out, processType1);
    ReadWriteBytesXOR::SetIntPtrBE(out, processType2);
    ReadWriteBytesXOR::SetBoolPtrBE(out, friendFlag);
}

void CombinationManager::load(ReadCursor* cursor)
{
    CombinationManager read;
    read.comboCount = ReadWriteBytesXOR::GetIntPtrBE(cursor);
    read.skillType = ReadWriteBytesXOR::GetIntPtrBE(cursor);
    read.processType1 = ReadWriteBytesXOR::GetIntPtrBE(cursor);
    read.processType2 = ReadWriteBytesXOR::GetIntPtrBE(cursor);
    read.friendFlag = ReadWriteBytesXOR::GetBoolPtrBE(cursor);
    if (!cursor->failed) {
        *this = read;
    }
}
