#include "ccb/scene/transmigration/TransmigrationMaterials.h"

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

using namespace engine;

namespace transmigration_materials {

CCArray* list(const int (&materials)[5], const std::map<std::string, int>& owned,
              const std::function<bool(int ownedKind, int material)>& matches)
{
    CCArray* out = CCArray::create();
    int previous = 0;
    int previousCount = 0;
    int previousUsable = 0;
    for (int material : materials) {
        if (material <= 0) {
            continue;
        }
        int count = 0;
        int usable = 0;
        if (material == previous) {
            count = previousCount;
            usable = previousUsable - 1;
        } else {
            for (const auto& monster : owned) {
                count += matches(monster.second, material) ? 1 : 0;
            }
            usable = count;
        }
        CCDictionary* entry = CCDictionary::create();
        entry->setObject(CCInteger::create(material), "serialid");
        entry->setObject(CCInteger::create(count), "count");
        entry->setObject(CCInteger::create(usable), "usableCount");
        out->addObject(entry);
        previous = material;
        previousCount = count;
        previousUsable = usable;
    }
    return out;
}

}  // namespace transmigration_materials
