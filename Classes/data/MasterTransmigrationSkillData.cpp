#include "data/MasterTransmigrationSkillData.h"

const masterdata::Fields<MasterTransmigrationSkillData>& MasterTransmigrationSkillData::fields()
{
    using R = MasterTransmigrationSkillData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(material_01), MASTER_FIELD(material_02), MASTER_FIELD(material_03),
        MASTER_FIELD(material_04), MASTER_FIELD(material_05),
    };
    return table;
}
