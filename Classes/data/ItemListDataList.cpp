#include "data/ItemListDataList.h"

#include "common/JsonRead.h"

std::vector<ItemListData> ItemListDataList::itemList;

namespace {

ItemListData* find(int itemId)
{
    for (ItemListData& item : ItemListDataList::itemList) {
        if (item.item_id == itemId) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

void ItemListDataList::parseItemListData(const picojson::array& list)
{
    itemList.clear();
    for (const picojson::value& element : list) {
        const picojson::object& o = JsonRead::asObject(element);
        ItemListData item;
        item.item_id = JsonRead::num(o, "item_id");
        item.number = JsonRead::num(o, "number");
        item.max_number = JsonRead::num(o, "max_number");
        item.enabled = JsonRead::num(o, "enabled") != 0;
        itemList.push_back(item);
    }
}

void ItemListDataList::clear() { itemList.clear(); }

int ItemListDataList::getItemCount(int itemId)
{
    const ItemListData* item = find(itemId);
    return item ? item->number : 0;
}

void ItemListDataList::setItemCount(int itemId, int n)
{
    if (ItemListData* item = find(itemId)) {
        item->number = n;
    }
}

void ItemListDataList::setItem(const ItemListData& added)
{
    if (ItemListData* item = find(added.item_id)) {
        item->number += added.number;
    } else {
        itemList.push_back(added);
    }
}
