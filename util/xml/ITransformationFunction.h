// Computes the new content of an element that the reader rewrites while it copies a document.
#pragma once

#include <string>
#include <utility>

namespace tovi::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    // The replacement for the element's raw content.
    virtual std::string transform(const std::string& oldContent) = 0;
};

// Replaces any content by one fixed text.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text(std::move(text)) {}
    std::string transform(const std::string&) override { return text; }

private:
    std::string text;
};

} // namespace tovi::util::xml
