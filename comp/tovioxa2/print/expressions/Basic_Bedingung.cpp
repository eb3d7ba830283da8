/*
 * Gives the common base of the conditions its out-of-line destructor.
 */
#include "comp/tovioxa2/print/expressions/Basic_Bedingung.h"

namespace tovi::print2 {

Basic_Bedingung::~Basic_Bedingung() = default;

} // namespace tovi::print2
