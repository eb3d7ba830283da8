// A trie over sequences of integers that the validation metadata keeps for generated rule code.
//
//   TrieNode root;
//   root.insert({1, 2, 3});
//   root.getChild(1)->getChild(2)->getChild(3)->isTerminal() == true
//   root.getChild(1)->isTerminal() == false
//
// Every node owns its children by value, so copying a node copies its whole subtree.
#pragma once

#include <map>
#include <vector>

namespace ravlinrules_52_0 {

class TrieNode {
public:
    using Kinder = std::map<int, TrieNode>;

    TrieNode() = default;
    TrieNode(Kinder kinder, bool terminal);
    TrieNode(const TrieNode&) = default;
    TrieNode(TrieNode&&) = default;
    TrieNode& operator=(const TrieNode&) = default;
    TrieNode& operator=(TrieNode&&) = default;
    virtual ~TrieNode() = default;

    // Stores the sequence below this node and marks the node of its last key as terminal. An empty
    // sequence changes nothing: this node's own flag is never set by insert.
    void insert(const std::vector<int>& sequenz);

    // The child under `schluessel`, null when there is none.
    TrieNode* getChild(int schluessel);
    const TrieNode* getChild(int schluessel) const;

    const Kinder& getKinder() const { return kinder; }
    // True when a stored sequence ends at this node.
    bool isTerminal() const { return terminal; }

private:
    Kinder kinder;
    bool terminal = false;
};

} // namespace ravlinrules_52_0
