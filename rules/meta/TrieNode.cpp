/*
 * Grows and walks a tree of integer keys in which insertion creates missing nodes and lookup never
 * does.
 */
#include "rules/meta/TrieNode.h"

#include <utility>

namespace ravlinrules_52_0 {

TrieNode::TrieNode(Kinder kinder, bool terminal) : kinder(std::move(kinder)), terminal(terminal) {}

void TrieNode::insert(const std::vector<int>& sequenz)
{
    if (sequenz.empty()) {
        return;
    }
    TrieNode* knoten = this;
    for (int schluessel : sequenz) {
        // operator[] creates a missing child with terminal false; an existing one is kept, so
        // sequences share their common prefix.
        knoten = &knoten->kinder[schluessel];
    }
    knoten->terminal = true;
}

TrieNode* TrieNode::getChild(int schluessel)
{
    auto it = kinder.find(schluessel);
    return it == kinder.end() ? nullptr : &it->second;
}

const TrieNode* TrieNode::getChild(int schluessel) const
{
    auto it = kinder.find(schluessel);
    return it == kinder.end() ? nullptr : &it->second;
}

} // namespace ravlinrules_52_0
