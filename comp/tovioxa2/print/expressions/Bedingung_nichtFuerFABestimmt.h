// Condition "not meant for the tax office": a signed live print on a client. The template then
// prints the watermark "Für Ihre Unterlagen".
#pragma once

#include "comp/tovioxa2/print/expressions/Basic_Bedingung.h"

namespace tovi::print2 {

class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    // Raises PrintException when the state has no global variables.
    bool evaluate(FormatState& state, const std::string& argument) override;
};

} // namespace tovi::print2
