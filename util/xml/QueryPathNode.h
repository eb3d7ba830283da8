// The tree of paths handed to the XML reader: which paths to collect and how many values of each.
//
//   QueryPathNode root;                                         // "/" itself is never matched
//   int block = root.addChild(QueryPathNode("/Ravlin/DatenTeil/Nutzdatenblock", -1));
//   QueryPathNode attachment("/a/Anhang", -1);
//   attachment.addChild(QueryPathNode("Dateiinhalt", -1));      // relative to its parent
//
// A child of the root carries an absolute path, a child of any other node a continuation of its
// parent's path. The value returned by `addChild` is the column number in the result set.
#pragma once

#include <string>
#include <vector>

namespace tovi::util::xml {

class QueryPathNode {
public:
    // The root: path "/", every occurrence, no children.
    QueryPathNode();
    // maxCount 1 takes the first occurrence only, -1 every occurrence.
    QueryPathNode(std::string path, int maxCount);
    // A root with one child: `childPath` with maximum count -1, or a copy of `child`.
    explicit QueryPathNode(const std::string& childPath);
    explicit QueryPathNode(const QueryPathNode* child);

    // Appends a copy of `node` and returns its index among the children.
    int addChild(const QueryPathNode& node);
    int appendChild(const QueryPathNode& node) { return addChild(node); }

    const std::string& getPath() const { return path; }
    int getMaxCount() const { return maxCount; }
    const std::vector<QueryPathNode>& getChildren() const { return children; }

private:
    std::vector<QueryPathNode> children;
    std::string path;
    int maxCount;
};

} // namespace tovi::util::xml
