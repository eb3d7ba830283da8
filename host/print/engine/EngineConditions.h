// The engine's own conditions, which any template may name:
//   Bedingung_istWahr        always holds
//   Bedingung_istGesetzt     the variable named by the parameter "variable" is set
//   Bedingung_variablenWert  that variable's value equals the parameter "wert"
// Variables are looked up in the block's scope first, then in the global one.
#pragma once

#include "host/print/ObjectFactory.h"

namespace tovi::print2::engine {

void registerEngineConditions(ObjectFactory& factory);

} // namespace tovi::print2::engine
