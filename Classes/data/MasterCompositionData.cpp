#include "data/MasterCompositionData.h"

const masterdata::Fields<MasterCompositionData>& MasterCompositionData::fields()
{
    using R = MasterCompositionData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(material_1), MASTER_FIELD(material_2), MASTER_FIELD(material_3),
        MASTER_FIELD(material_4), MASTER_FIELD(material_5), MASTER_FIELD(evo_character_id),
    };
    return table;
}
