#include "battle/pvpbattledata.h"

#include "common/CCLocalizedString.h"

namespace pvpbattledata {

void pvpbattleuserinfo::setComment(const std::string& text)
{
    comment = text.empty() ? CCLocalizedString("PVPBATTLEINFODATASTRUCT_127_0_135", "") : text;
}

}  // namespace pvpbattledata
