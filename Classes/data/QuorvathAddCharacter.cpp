#include "data/QuorvathAddCharacter.h"

#include "engine/base/CCArray.h"

QuorvathAddCharacter::QuorvathAddCharacter() : m_skillIds(new engine::CCArray()) {}

QuorvathAddCharacter::~QuorvathAddCharacter()
{
    m_skillIds->release();
}

QuorvathAddCharacter* QuorvathAddCharacter::create()
{
    auto* object = new QuorvathAddCharacter();
    object->autorelease();
    return object;
}

void QuorvathAddCharacter::setSkill_ids(engine::CCArray* ids)
{
    auto* copy = new engine::CCArray();
    if (ids) {
        copy->addObjectsFromArray(ids);
    }
    m_skillIds->release();
    m_skillIds = copy;
}
