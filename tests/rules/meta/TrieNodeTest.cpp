/*
 * Checks a prefix tree whose nodes are keyed by number and marked where a stored sequence ends.
 * Inserting goes down one child per element, creating what is missing, and flags the last node;
 * reading goes down with getChild, which gives null for a missing key. Copying and assigning take
 * the whole subtree along.
 */
#include <gtest/gtest.h>

#include "rules/meta/TrieNode.h"

namespace ravlinrules_52_0 {
namespace {

TEST(TrieNodeTest, MarksOnlyTheEndsOfStoredSequences)
{
    TrieNode root;
    root.insert({1, 2, 3});
    // Stored after the longer sequence, so its last node exists already and only gets the flag.
    root.insert({1, 2});

    TrieNode* eins = root.getChild(1);
    ASSERT_NE(nullptr, eins);
    TrieNode* zwei = eins->getChild(2);
    ASSERT_NE(nullptr, zwei);
    TrieNode* drei = zwei->getChild(3);
    ASSERT_NE(nullptr, drei);

    EXPECT_FALSE(root.isTerminal());
    EXPECT_FALSE(eins->isTerminal());
    EXPECT_TRUE(zwei->isTerminal());
    EXPECT_TRUE(drei->isTerminal());
    EXPECT_TRUE(drei->getKinder().empty());
    EXPECT_EQ(nullptr, root.getChild(4));
}

TEST(TrieNodeTest, ALaterLongerSequenceKeepsTheFlag)
{
    TrieNode root;
    root.insert({7});
    root.insert({7, 8});
    EXPECT_TRUE(root.getChild(7)->isTerminal());
    EXPECT_TRUE(root.getChild(7)->getChild(8)->isTerminal());
}

TEST(TrieNodeTest, EmptySequenceChangesNothing)
{
    TrieNode root;
    root.insert({});
    EXPECT_FALSE(root.isTerminal());
    EXPECT_TRUE(root.getKinder().empty());
}

TEST(TrieNodeTest, CopiesOwnTheirWholeSubtree)
{
    TrieNode original;
    original.insert({1, 2});
    TrieNode kopie(original);
    // The change is made one level down, where a copy that shared its children would show it in
    // the original.
    kopie.getChild(1)->insert({5});

    EXPECT_EQ(nullptr, original.getChild(1)->getChild(5));
    ASSERT_NE(nullptr, kopie.getChild(1)->getChild(5));

    TrieNode zugewiesen;
    // Gives the target a child of its own that the assignment must remove.
    zugewiesen.insert({9});
    zugewiesen = original;
    EXPECT_EQ(nullptr, zugewiesen.getChild(9));
    EXPECT_TRUE(zugewiesen.getChild(1)->getChild(2)->isTerminal());
}

TEST(TrieNodeTest, BuildsFromChildrenAndFlag)
{
    TrieNode::Kinder kinder;
    kinder[3].insert({4});
    const TrieNode knoten(std::move(kinder), true);
    EXPECT_TRUE(knoten.isTerminal());
    ASSERT_NE(nullptr, knoten.getChild(3));
    EXPECT_TRUE(knoten.getChild(3)->getChild(4)->isTerminal());
}

} // namespace
} // namespace ravlinrules_52_0
