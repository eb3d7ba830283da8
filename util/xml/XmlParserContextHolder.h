// Keeps the state of an interrupted parse, so that a later call of the reader on the same buffer
// continues where the previous one stopped (at its stop path, or once all its paths were found).
//
//   XmlParserContextHolder holder;
//   readXmlPaths(head, data, size, headPaths, "/r/body", &holder, "UTF-8");
//   readXmlPaths(body, data, size, bodyPaths, "", &holder, "UTF-8");   // goes on at <body>
#pragma once

#include <memory>

namespace tovi::util::xml {

namespace internal {
class XmlParserContext;
}

class XmlParserContextHolder {
public:
    XmlParserContextHolder();
    XmlParserContextHolder(const XmlParserContextHolder&) = delete;
    XmlParserContextHolder& operator=(const XmlParserContextHolder&) = delete;
    ~XmlParserContextHolder();

    internal::XmlParserContext& getContext() { return *context; }

private:
    std::unique_ptr<internal::XmlParserContext> context;
};

} // namespace tovi::util::xml
