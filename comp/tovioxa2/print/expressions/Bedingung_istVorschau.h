// Condition "preview": any print but a live one on a client or an unknown operating mode. The
// template then prints the watermark "-- Vorschau - Vorschau - Vorschau --".
#pragma once

#include "comp/tovioxa2/print/expressions/Basic_Bedingung.h"

namespace tovi::print2 {

class Bedingung_istVorschau : public Basic_Bedingung {
public:
    // Raises PrintException when the state has no global variables.
    bool evaluate(FormatState& state, const std::string& argument) override;
};

} // namespace tovi::print2
