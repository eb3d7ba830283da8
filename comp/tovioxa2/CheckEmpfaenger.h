// Processing step: checks the receiver of a payload header against the receiver kind configured for the
// procedure ("validReceiver") and the tax-office directory.
#pragma once

#include "comp/tovioxa2/INutzdatenProcessingStep.h"

#include <string>

namespace tovi::plugin2::iface {
class IFinanzamtVerzeichnis;
}

namespace tovi::oxa2 {

class DataProcessingInfo;

class CheckEmpfaenger : public INutzdatenProcessingStep {
public:
    // Keeps the first character of "validReceiver" ('F' when unset).
    explicit CheckEmpfaenger(const DataProcessingInfo& info);

    // Checks the block's receiver (header text 6) and its kind (header text 5), both trimmed.
    int process(void* unused, OXADaten& daten, const ProcessingStepContext& context, void* unused2) override;
    bool isA(const std::string& className) const override;
    // 0, or the host error number of the first failed rule for the configured kind:
    //   "C" kind "L" and receiver "CS";  "O" kind "L" and receiver "OP";  "F" kind "F" and a known tax-office
    //   number;  "L" kind "L" and a valid Land code;  "X" no check.
    virtual int check(const std::string& empfaenger, const std::string& empfaengerId,
                      const tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis) const;

private:
    std::string validReceiver;
};

} // namespace tovi::oxa2
