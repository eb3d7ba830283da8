// Failures of the print engine itself: EngineError for a PDF or record that cannot be written,
// TemplateError for a template that cannot be used (malformed XML, an unknown element, a bad value).
#pragma once

#include <stdexcept>

namespace tovi::print2::engine {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TemplateError : public EngineError {
public:
    using EngineError::EngineError;
};

} // namespace tovi::print2::engine
