#include "data/MasterQuestData.h"

const masterdata::Fields<MasterQuestData>& MasterQuestData::fields()
{
    using R = MasterQuestData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(area_id), MASTER_FIELD(next_floor), MASTER_FIELD(location_id),
        MASTER_FIELD(adjust_x), MASTER_FIELD(adjust_y), MASTER_FIELD(stamina_cost),
        MASTER_FIELD(quest_difficulty), MASTER_FIELD(battle_bg_image), MASTER_FIELD(open_quest_id),
        MASTER_FIELD(start_text), MASTER_FIELD(end_text),
        MASTER_FIELD_AS(ex_category, masterdata::orDefault(-1)),
        MASTER_FIELD_AS(ex_value, masterdata::orDefault(-1)), MASTER_FIELD(rebirth_max_count),
        MASTER_FIELD_AS(quest_no, masterdata::orDefault(-1)),
    };
    return table;
}
