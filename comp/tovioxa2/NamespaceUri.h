// The namespace URI of the data format: the target namespace of the root schema.
#pragma once

namespace tovi::oxa2 {

constexpr const char* getNamespaceUri()
{
    return "http://www.ravlin.de/1.0";
}

} // namespace tovi::oxa2
