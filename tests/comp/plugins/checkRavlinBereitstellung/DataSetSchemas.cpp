/*
 * Serves the schemas of a data set to Xerces from memory and loads them into a parser's grammar
 * cache. loadDataSetGrammar installs an InMemorySchemas as entity resolver and loads the root
 * schema; when Xerces meets an include or import, it calls resolveEntity, which looks the location
 * up in texts. A location not found there is collected in unknown and makes the load fail, so a
 * schema from elsewhere cannot go unnoticed.
 */
#include "tests/comp/plugins/checkRavlinBereitstellung/DataSetSchemas.h"

#include "comp/plugins/checkRavlinBereitstellung/EmbeddedSchemas.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/XMLString.hpp>

namespace tovi::testing {

namespace {

// Only the transfer-header fields that the data sets of the tests carry; every one after the procedure may
// be left out.
const char* const kTransferHeaderStandIn = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">
  <xs:complexType name="TransferHeaderCType">
    <xs:sequence>
      <xs:element name="Verfahren" type="xs:string"/>
      <xs:element name="DatenArt" type="xs:string" minOccurs="0"/>
      <xs:element name="Vorgang" type="xs:string" minOccurs="0"/>
      <xs:element name="Testmerker" type="xs:string" minOccurs="0"/>
      <xs:element name="HerstellerID" type="xs:string" minOccurs="0"/>
      <xs:element name="DatenLieferant" type="xs:string" minOccurs="0"/>
    </xs:sequence>
    <xs:attribute name="version" type="xs:string"/>
  </xs:complexType>
</xs:schema>)";

// The receiver with its required kind, between an optional ticket and optional additional information.
const char* const kNutzdatenHeaderStandIn = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">
  <xs:complexType name="NutzdatenHeaderCType">
    <xs:sequence>
      <xs:element name="NutzdatenTicket" type="xs:string" minOccurs="0"/>
      <xs:element name="Empfaenger">
        <xs:complexType>
          <xs:simpleContent>
            <xs:extension base="xs:string"><xs:attribute name="id" type="xs:string" use="required"/></xs:extension>
          </xs:simpleContent>
        </xs:complexType>
      </xs:element>
      <xs:element name="Zusatz" minOccurs="0">
        <xs:complexType>
          <xs:sequence><xs:element name="Info" type="xs:string" maxOccurs="unbounded"/></xs:sequence>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
    <xs:attribute name="version" type="xs:string"/>
  </xs:complexType>
</xs:schema>)";

} // namespace

InMemorySchemas::InMemorySchemas()
    : texts{{"basis/TransferHeader_11.xsd", kTransferHeaderStandIn},
            {"basis/NutzdatenHeader_11.xsd", kNutzdatenHeaderStandIn},
            {"RavlinBereitstellung_4_2_5.xsd", inflatedSchema("RavlinBereitstellung_4_2_5.xsd")},
            {"Anhaenge-simple-4.xsd", inflatedSchema("Anhaenge-simple-4.xsd")}} {}

xc::InputSource* InMemorySchemas::resolveEntity(const XMLCh* const, const XMLCh* const systemId) {
    // transcode allocates the text, which release gives back after the copy into name; a null
    // result becomes an empty name.
    char* location = xc::XMLString::transcode(systemId);
    const std::string name = location ? location : "";
    xc::XMLString::release(&location);
    auto it = texts.find(name);
    if (it == texts.end()) {
        // On null Xerces goes on to open the location itself, so the name is noted here for
        // loadDataSetGrammar to report.
        unknown.push_back(name);
        return nullptr;
    }
    // The source refers to the bytes in texts without copying them, so this object must outlive
    // the parse. The parser takes over the source and deletes it.
    return new xc::MemBufInputSource(reinterpret_cast<const XMLByte*>(it->second.data()), it->second.size(),
                                     name.c_str());
}

bool loadDataSetGrammar(xc::SAX2XMLReader& parser, InMemorySchemas& schemas) {
    using ravlinbereitstellung::kRootSchemaName;
    parser.setEntityResolver(&schemas);
    const bool loaded = loadGrammar(parser, inflatedSchema(kRootSchemaName), kRootSchemaName);
    // EXPECT reports the names and goes on; the return value is what lets the caller stop. Since
    // unknown is not emptied here, a second load with the same object fails for an earlier miss
    // too.
    EXPECT_EQ(schemas.unknown, std::vector<std::string>());
    return loaded && schemas.unknown.empty();
}

} // namespace tovi::testing
