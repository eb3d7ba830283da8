// The configuration lists of the procedure, one per registration key: what the host may ask (transmission,
// printing, sizes, receiver kind) and what the checks read.
#pragma once

#include "comp/tovioxa2/ConfigurationList.h"

#include <string>

namespace tovi::ravlinbereitstellung {

// "RavlinBereitstellung" (the data types "UZBescheid" and "UZMitteilung"): ten pairs.
const oxa2::ConfigurationList& configurationBescheidMitteilung();
// "UZAntwort": ten pairs.
const oxa2::ConfigurationList& configurationAntwort();
// "UZKurzmitteilung": seven pairs, without "validateXmlFull" and the sizes.
const oxa2::ConfigurationList& configurationKurzmitteilung();

// The list of the registration key `key`; null for any other key.
const oxa2::ConfigurationList* configurationFor(const std::string& key);

} // namespace tovi::ravlinbereitstellung
