#include "ccb/sceneparts/CCBScenePartslListContainer.h"

#include "common/CCTime_t.h"
#include "data/CharacterParameter.h"
#include "data/MonsterParameter.h"
#include "data/SaveCharacterData.h"
#include "engine/actions/CCActions.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

int CCBScenePartslListContainer::g_SortTargetButtonList = 0;
int CCBScenePartslListContainer::g_FriendTargetButtonList = 0;

namespace {

constexpr float kRowInterval = 0.03f;

// Integers, and times (kept as seconds in 32 bits by the records they come from).
int intFor(CCDictionary* dict, const char* key)
{
    CCObject* object = dict ? dict->objectForKey(key) : nullptr;
    if (auto* time = dynamic_cast<CCTime_t*>(object)) {
        return static_cast<int>(time->getTime());
    }
    auto* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : 0;
}

int charaTypeValue(int type)
{
    static const int values[] = {500, 700, 600, 400, 200, 100, 300};
    return type >= 0 && type < 7 ? values[type] : 0;
}

} // namespace

CCBScenePartslListContainer::~CCBScenePartslListContainer()
{
    CC_SAFE_RELEASE(m_contentData);
}

void CCBScenePartslListContainer::menuSceneIdleAnimetion(CCNode*, CCObject*) {}
void CCBScenePartslListContainer::menuSceneInAnimetion(CCNode*, CCObject*) {}
void CCBScenePartslListContainer::menuSceneOutAnimetion(CCNode*, CCObject*) {}

void CCBScenePartslListContainer::reloadContainer()
{
    CC_SAFE_RELEASE_NULL(m_contentData);
    remakeContent();
    createAllCell();
    setInitOffset();
}

void CCBScenePartslListContainer::reloadKeepingRows()
{
    remakeContent();
    setInitOffset();
    createAllCell();
}

void CCBScenePartslListContainer::remakeContent()
{
    if (!m_contentData) {
        m_contentData = CCArray::create();
        m_contentData->retain();
    }
    m_contentData->removeAllObjects();
    contentMakeData();
    m_buttonNum = getContentCount();
    m_scrollView = dynamic_cast<CCScrollView*>(getParent());
    reloadContentSize();
}

int CCBScenePartslListContainer::getContentCount() const
{
    return m_contentData ? static_cast<int>(m_contentData->count()) : 0;
}

void CCBScenePartslListContainer::setInitOffset()
{
    if (m_scrollView) {
        m_scrollView->setContentOffset(
            CCPoint(m_scrollView->maxContainerOffset().x, m_scrollView->minContainerOffset().y), false);
    }
}

void CCBScenePartslListContainer::forEachRow(RowAnimation animation)
{
    if (!m_contentData) {
        return;
    }
    for (unsigned int i = 0; i < m_contentData->count(); ++i) {
        (this->*animation)(this, m_contentData->objectAtIndex(i));
    }
}

void CCBScenePartslListContainer::callMenuSceneIdle()
{
    forEachRow(&CCBScenePartslListContainer::menuSceneIdleAnimetion);
}

void CCBScenePartslListContainer::callMenuSceneIn(int mode)
{
    runRows(mode, &CCBScenePartslListContainer::menuSceneInAnimetion,
            callfuncO_selector(CCBScenePartslListContainer::staggeredIn));
}

void CCBScenePartslListContainer::callMenuSceneOut(int mode)
{
    runRows(mode, &CCBScenePartslListContainer::menuSceneOutAnimetion,
            callfuncO_selector(CCBScenePartslListContainer::staggeredOut));
}

void CCBScenePartslListContainer::runRows(int mode, RowAnimation animation, SEL_CallFuncO step)
{
    if (mode == 0) {
        forEachRow(animation);
        return;
    }
    if (mode != 1) {
        return;
    }
    CCArray* actions = CCArray::create();
    actions->addObject(CCDelayTime::create(0.f));
    if (m_contentData) {
        for (unsigned int i = 0; i < m_contentData->count(); ++i) {
            actions->addObject(CCCallFuncO::create(this, step, m_contentData->objectAtIndex(i)));
            actions->addObject(CCDelayTime::create(kRowInterval));
        }
    }
    runAction(CCSequence::create(actions));
}

void CCBScenePartslListContainer::staggeredIn(CCObject* element)
{
    menuSceneInAnimetion(this, element);
}

void CCBScenePartslListContainer::staggeredOut(CCObject* element)
{
    menuSceneOutAnimetion(this, element);
}

FriendOrderValueButtonList CCBScenePartslListContainer::calcSortOrder(CCDictionary* dict, MonsterParameter* monster,
                                                                      int index)
{
    FriendOrderValueButtonList order{};
    order.index = index;
    order.favorite = intFor(dict, "favorite");
    order.active = intFor(dict, "friend_active");
    order.registered = intFor(dict, "register_time");
    order.rank = intFor(dict, "rank");
    order.level = monster ? monster->getLevel() : 0;
    return order;
}

FriendHelpOrderValueButtonList CCBScenePartslListContainer::calcHelpSortOrder(CCDictionary* dict,
                                                                              MonsterParameter* monster, int index)
{
    FriendHelpOrderValueButtonList order{};
    order.index = index;
    order.favorite = intFor(dict, "favorite");
    order.active = intFor(dict, "friend_active");
    if (monster) {
        order.level = monster->getLevel();
        order.monsterType = monster->getMType();
        order.rarity = monster->getRairty();
        order.attribute = 100 - static_cast<int>(monster->getAttribute());
        order.maxHP = monster->getMaxHP();
        order.maxMP = monster->getMaxMP();
        order.attack = monster->getAttack();
        order.defense = monster->getDefense();
        order.speed = monster->getSpeed();
        order.intelli = monster->getIntelli();
    }
    return order;
}

SortOrderValueButtonList CCBScenePartslListContainer::calcSortOrder(CCDictionary* dict, CharacterParameter* chara,
                                                                    int index)
{
    SortOrderValueButtonList order{};
    order.value[0] = index;
    order.value[1] = intFor(dict, "favorite");
    order.value[2] = intFor(dict, "friend_active");
    order.value[3] = intFor(dict, "register_time");
    if (chara) {
        order.value[4] = chara->getRegion();
        order.value[5] = chara->getHp();
        order.value[6] = chara->getAtk();
        order.value[7] = chara->getHeal();
        order.value[8] = chara->getRarity();
        order.value[9] = charaTypeValue(chara->getCharType1());
        order.value[10] = chara->getRarity();
        order.value[11] = chara->getNo();
        order.value[12] = chara->getLv();
    }
    return order;
}

bool CCBScenePartslListContainer::sortOderPriorityCheck(const SortOrderValueButtonList& a,
                                                        const SortOrderValueButtonList& b, int key)
{
    const int x = a.value[key + 1];
    const int y = b.value[key + 1];
    return key == 2 || key == 3 ? x < y : x > y;
}

bool compare(const SortOrderValueButtonList& a, const SortOrderValueButtonList& b)
{
    const int target = CCBScenePartslListContainer::g_SortTargetButtonList;
    const auto differs = [&](int key) { return key >= 0 && key < 12 && a.value[key + 1] != b.value[key + 1]; };
    if (differs(target)) {
        return CCBScenePartslListContainer::sortOderPriorityCheck(a, b, target);
    }
    for (int key : {3, 9, 10, 11}) {
        if (differs(key)) {
            return CCBScenePartslListContainer::sortOderPriorityCheck(a, b, key);
        }
    }
    return a.value[0] > b.value[0];
}

CharacterParameter* CCBScenePartslListContainer::getCharacterParameterFromLeaderData(CCDictionary* dict)
{
    SaveCharacterData record;
    if (dict) {
        record.serialid = dict->valueForKey("serialid")->getCString();
    }
    record.lv = intFor(dict, "lv");
    record.exp = intFor(dict, "exp");
    record.hpPlus = intFor(dict, "hpPlus");
    record.atkPlus = intFor(dict, "atkPlus");
    record.favorite = intFor(dict, "favorite") != 0;
    auto* chara = new CharacterParameter();
    chara->getCharacterParameterFromSaveData(record);
    return chara;
}
