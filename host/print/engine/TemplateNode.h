// A print template as a plain element tree: name, attributes in document order, child elements.
// Text content is not kept; the template grammar carries everything in attributes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tovi::print2::engine {

struct TemplateNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TemplateNode> children;

    // The attribute's value, or null when the element has none of that name.
    const std::string* attribute(const std::string& key) const
    {
        for (const auto& [name, value] : attributes) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
};

} // namespace tovi::print2::engine
