#include "data/MasterTransmigrationData.h"

const masterdata::Fields<MasterTransmigrationData>& MasterTransmigrationData::fields()
{
    using R = MasterTransmigrationData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(material_01), MASTER_FIELD(material_02), MASTER_FIELD(material_03),
        MASTER_FIELD(material_04), MASTER_FIELD(material_05), MASTER_FIELD(trans_id),
    };
    return table;
}
