/*
 * Builds the path tree by value: addChild stores a copy of the node with its whole subtree, so a
 * node needs its own children before it is added; later changes to the original do not reach the
 * tree.
 */
#include "util/xml/QueryPathNode.h"

#include <utility>

namespace tovi::util::xml {

QueryPathNode::QueryPathNode() : path("/"), maxCount(-1) {}

QueryPathNode::QueryPathNode(std::string path, int maxCount) : path(std::move(path)), maxCount(maxCount) {}

QueryPathNode::QueryPathNode(const std::string& childPath) : QueryPathNode()
{
    addChild(QueryPathNode(childPath, -1));
}

QueryPathNode::QueryPathNode(const QueryPathNode* child) : QueryPathNode()
{
    addChild(*child);
}

int QueryPathNode::addChild(const QueryPathNode& node)
{
    children.push_back(node);
    return static_cast<int>(children.size()) - 1;
}

} // namespace tovi::util::xml
