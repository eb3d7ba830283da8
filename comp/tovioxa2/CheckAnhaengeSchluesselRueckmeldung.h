// Processing step: checks the reply key of a payload block with the host's public-key checker.
#pragma once

#include "comp/tovioxa2/INutzdatenProcessingStep.h"

namespace tovi::oxa2 {

class CheckAnhaengeSchluesselRueckmeldung : public INutzdatenProcessingStep {
public:
    // Finds "/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung" in the block and checks its value with
    // checkPublicKey; a block without it passes. 610001032 without an iterator or for a null identifier.
    int process(void* unused, OXADaten& daten, const ProcessingStepContext& context, void* unused2) override;
    bool isA(const std::string& className) const override;
};

} // namespace tovi::oxa2
