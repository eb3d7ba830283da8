// The schemas of a whole data set, served from memory: the provision and attachment schemas that the root
// schema imports, inflated from the module, and small stand-ins for the host's basis schemas of the transfer
// header and the payload header, which are not embedded.
#pragma once

#include "tests/comp/plugins/checkRavlinBereitstellung/SchemaParsing.h"

#include <xercesc/sax/EntityResolver.hpp>

#include <map>
#include <string>
#include <vector>

namespace tovi::testing {

// Hands out the schemas the root schema includes and imports, by their schema location; records any other.
class InMemorySchemas : public xc::EntityResolver {
public:
    InMemorySchemas();

    xc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;

    std::vector<std::string> unknown;

private:
    const std::map<std::string, std::string> texts;
};

// Loads the root schema with everything it includes and imports from `schemas` into the parser's grammar
// cache; true when it loaded without errors and asked for no other schema (else a test failure).
bool loadDataSetGrammar(xc::SAX2XMLReader& parser, InMemorySchemas& schemas);

} // namespace tovi::testing
