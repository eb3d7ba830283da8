// One step of the framework's processing of a payload block, such as the receiver check.
#pragma once

#include "comp/tovioxa2/ProcessingStepContext.h"

#include <string>

namespace tovi::oxa2 {

class OXADaten;

class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;

    // Runs the step on `daten`; 0 or a host error number. The two untyped pointers are not read.
    virtual int process(void* unused, OXADaten& daten, const ProcessingStepContext& context, void* unused2) = 0;
    // True when `className` is "class " followed by the step's namespace-qualified class name,
    // e.g. "class tovi::oxa2::CheckEmpfaenger".
    virtual bool isA(const std::string& className) const = 0;
};

} // namespace tovi::oxa2
