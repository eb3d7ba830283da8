// The query tree as the reader matches it against the path of the element it is in: each node
// knows its full steps (its parent's followed by its own) and the column its next value goes to.
#pragma once

#include "util/xml/QueryPathNode.h"
#include "util/xml/ResultColumn.h"
#include "util/xml/XPathStep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tovi::util::xml::internal {

class MatchTree {
public:
    explicit MatchTree(const QueryPathNode& root);
    MatchTree(const MatchTree&) = delete;
    MatchTree& operator=(const MatchTree&) = delete;

    // Offers a value found at `elementPath` to every node that matches it; true when one took it.
    bool capture(const XPath& elementPath, ByteRange value, ByteRange element, const SharedPrefixMap& prefixes);

    // True when every node holds all the values it asks for.
    bool isComplete() const;
    // False when some node asks for every occurrence: then the whole document has to be read.
    bool canStopWhenComplete() const { return stopWhenComplete; }

    // The result set's columns: empty when nothing matched at all.
    std::vector<ResultColumn> takeColumns();

private:
    struct Node {
        XPath steps;
        std::uint32_t maxCount = 0; // unsigned: -1 never limits
        std::shared_ptr<const std::string> path;
        std::vector<std::unique_ptr<Node>> children;
        Node* parent = nullptr;
        std::size_t indexInParent = 0;
        ResultColumn* column = nullptr;
    };

    static std::unique_ptr<Node> build(const QueryPathNode& query, Node* parent, std::size_t index);
    static bool hasUnlimitedDescendant(const Node& node);
    static bool isFull(const Node& node, const ResultColumn& column);
    static void appendOccurrence(ResultColumn& column);
    static void growOccurrence(Node& parent, std::vector<ResultColumn>& occurrence, std::size_t size);
    static void forgetColumns(Node& node);
    static bool isComplete(const Node& node);

    bool captureBelow(Node& parent, const XPath& elementPath, ByteRange value, ByteRange element,
        const SharedPrefixMap& prefixes);
    ResultColumn* lookUpColumn(Node& node);

    std::unique_ptr<Node> root;
    ResultColumn rootColumn;
    bool stopWhenComplete;
};

} // namespace tovi::util::xml::internal
