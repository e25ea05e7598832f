// Member tables: fields bound under names built from their index, and members bound only
// from a node of their own class.

#include <gtest/gtest.h>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

namespace ccb_test {
namespace {

using namespace engine;

class TutorialPart : public CCNode {};

TEST(BoundMemberTable, NumberedNamesBindTheFieldOfTheirIndexAndReleaseWithTheTable)
{
    CCNode* fields[3] = {};
    BoundMembers table;
    addNumberedMembers(table, "_ccbPos%02d", fields, 0);
    auto* node = new CCNode();

    EXPECT_EQ(bindTableMember(table, "_ccbPos02", node, "test"), 1);
    EXPECT_EQ(fields[2], node);
    EXPECT_EQ(fields[0], nullptr);
    EXPECT_EQ(node->retainCount(), 2u);
    for (const char* other : {"_ccbPos03", "_ccbPos2", "_ccbPos"}) {
        EXPECT_EQ(bindTableMember(table, other, node, "test"), -1) << other;
    }
    // The table built again names its members with the same kept strings.
    BoundMembers again;
    addNumberedMembers(again, "_ccbPos%02d", fields, 0);
    EXPECT_EQ(again[2].name, table[2].name);

    releaseBoundMembers(table);
    EXPECT_EQ(fields[2], nullptr);
    EXPECT_EQ(node->retainCount(), 1u);
    node->release();
}

TEST(BoundMemberTable, AMemberOfKindLeavesANodeOfAnotherClassToTheNextBinder)
{
    TutorialPart* part = nullptr;
    const BoundMembers table = {boundMemberOfKind("_ccbHeader", part)};
    auto* own = new TutorialPart();
    auto* plain = new CCNode();

    EXPECT_EQ(bindTableMember(table, "_ccbHeader", own, "test"), 1);
    EXPECT_EQ(part, own);
    EXPECT_EQ(bindTableMember(table, "_ccbHeader", plain, "test"), -1);
    EXPECT_EQ(bindTableMember(table, "_ccbHeader", nullptr, "test"), -1);
    EXPECT_EQ(part, own) << "the bound part stays";
    EXPECT_EQ(plain->retainCount(), 1u);

    releaseBoundMembers(table);
    EXPECT_EQ(part, nullptr);
    EXPECT_EQ(own->retainCount(), 1u);
    own->release();
    plain->release();
}

} // namespace
} // namespace ccb_test
