#include "util/xml/internal/MatchTree.h"

#include <algorithm>
#include <type_traits>

namespace tovi::util::xml::internal {

// Nodes point at columns inside occurrence lists. A list holds columns only up to the last child
// path that took a value, so a flood of empty or sparse elements stays small; when it grows, the
// nodes that point into it are pointed at the moved columns. Moving a list (when its owner's list
// of lists grows) keeps its elements in place.
static_assert(std::is_nothrow_move_constructible_v<std::vector<ResultColumn>>);

MatchTree::MatchTree(const QueryPathNode& query) : root(build(query, nullptr, 0))
{
    root->column = &rootColumn;
    rootColumn.path = root->path;
    stopWhenComplete = !hasUnlimitedDescendant(*root);
}

std::unique_ptr<MatchTree::Node> MatchTree::build(const QueryPathNode& query, Node* parent, std::size_t index)
{
    auto node = std::make_unique<Node>();
    node->parent = parent;
    node->indexInParent = index;
    node->maxCount = static_cast<std::uint32_t>(query.getMaxCount());
    node->path = std::make_shared<const std::string>(query.getPath());
    if (parent != nullptr)
        node->steps = concat(parent->steps, parseXPath(query.getPath()));
    const std::vector<QueryPathNode>& children = query.getChildren();
    node->children.reserve(children.size());
    for (std::size_t k = 0; k < children.size(); ++k)
        node->children.push_back(build(children[k], node.get(), k));
    return node;
}

bool MatchTree::hasUnlimitedDescendant(const Node& node)
{
    return std::any_of(node.children.begin(), node.children.end(), [](const std::unique_ptr<Node>& child) {
        return child->maxCount == UINT32_MAX || hasUnlimitedDescendant(*child);
    });
}

bool MatchTree::isFull(const Node& node, const ResultColumn& column)
{
    return column.values.size() >= node.maxCount;
}

void MatchTree::appendOccurrence(ResultColumn& column)
{
    column.occurrences.emplace_back();
}

void MatchTree::growOccurrence(Node& parent, std::vector<ResultColumn>& occurrence, std::size_t size)
{
    const std::size_t before = occurrence.size();
    occurrence.resize(size);
    // Only the current occurrence of `parent` is pointed into: a new one forgets every column below.
    for (const std::unique_ptr<Node>& child : parent.children) {
        if (child->column != nullptr && child->indexInParent < before)
            child->column = &occurrence[child->indexInParent];
    }
}

void MatchTree::forgetColumns(Node& node)
{
    node.column = nullptr;
    for (const std::unique_ptr<Node>& child : node.children)
        forgetColumns(*child);
}

bool MatchTree::isComplete(const Node& node)
{
    const bool own = node.parent == nullptr || (node.column != nullptr && isFull(node, *node.column));
    return own && std::all_of(node.children.begin(), node.children.end(), [](const std::unique_ptr<Node>& child) {
        return isComplete(*child);
    });
}

bool MatchTree::isComplete() const
{
    return isComplete(*root);
}

bool MatchTree::capture(const XPath& elementPath, ByteRange value, ByteRange element,
    const SharedPrefixMap& prefixes)
{
    return captureBelow(*root, elementPath, value, element, prefixes);
}

bool MatchTree::captureBelow(Node& parent, const XPath& elementPath, ByteRange value, ByteRange element,
    const SharedPrefixMap& prefixes)
{
    bool captured = false;
    for (const std::unique_ptr<Node>& child : parent.children) {
        Node& node = *child;
        switch (matchXPath(node.steps, 0, elementPath, 0)) {
        case FullMatch: {
            ResultColumn* column = node.column != nullptr ? node.column : lookUpColumn(node);
            if (column == nullptr || isFull(node, *column))
                break;
            column->prefixMappings.push_back(prefixes);
            column->values.push_back(value);
            column->elementRanges.push_back(element);
            if (!node.children.empty()) {
                if (column->occurrences.size() < column->values.size())
                    appendOccurrence(*column);
                // The next occurrence starts its own list.
                forgetColumns(node);
            }
            captured = true;
            break;
        }
        case PrefixMatch:
            if (captureBelow(node, elementPath, value, element, prefixes))
                captured = true;
            break;
        case NoMatch:
            break;
        }
    }
    return captured;
}

ResultColumn* MatchTree::lookUpColumn(Node& node)
{
    std::vector<Node*> way{&node};
    while (way.back()->column == nullptr)
        way.push_back(way.back()->parent);
    // From the nearest ancestor that has a column down to `node`.
    for (std::size_t k = way.size() - 1; k > 0; --k) {
        Node& parent = *way[k];
        Node& child = *way[k - 1];
        ResultColumn& parentColumn = *parent.column;
        // An occurrence beyond the parent's maximum count: its children's values are not kept.
        if (parent.parent != nullptr && isFull(parent, parentColumn))
            return nullptr;
        const bool known = std::any_of(parentColumn.childPaths.begin(), parentColumn.childPaths.end(),
            [&](const std::shared_ptr<const std::string>& p) { return *p == *child.path; });
        if (!known)
            parentColumn.childPaths.push_back(child.path);
        if (k != way.size() - 1 || parentColumn.occurrences.empty())
            appendOccurrence(parentColumn);
        std::vector<ResultColumn>& occurrence = parentColumn.occurrences.back();
        if (occurrence.size() <= child.indexInParent)
            growOccurrence(parent, occurrence, child.indexInParent + 1);
        ResultColumn& column = occurrence[child.indexInParent];
        column.path = child.path;
        child.column = &column;
    }
    return node.column;
}

std::vector<ResultColumn> MatchTree::takeColumns()
{
    std::vector<ResultColumn> columns;
    if (!rootColumn.occurrences.empty())
        columns = std::move(rootColumn.occurrences.front());
    return columns;
}

} // namespace tovi::util::xml::internal
