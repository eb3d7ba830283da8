// The tree of paths the plug-in registers for one data-set check, built with the reader's API:
// the attachments with their child elements, the reply key, a second block's ticket, and the
// payload header's Info, receiver and receiver kind. Shared by the reader's benchmark and fuzz target.
#pragma once

#include "util/xml/QueryPathNode.h"

#include <string>

namespace tovi::bench {

inline util::xml::QueryPathNode pluginPathTree()
{
    using util::xml::QueryPathNode;
    const std::string attachments = "/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/";
    QueryPathNode attachment(attachments + "Anhang", -1);
    for (const char* child : {"Virengeprueft", "Normalisiert", "Loeschgrund", "BearbeiterInfo", "Dateiinhalt",
             "DateiReferenzId", "DateiReferenzGroesseInByte"})
        attachment.addChild(QueryPathNode(child, -1));

    QueryPathNode root;
    root.addChild(attachment);
    root.addChild(QueryPathNode(attachments + "Rueckmeldung/SchluesselRueckmeldung", -1));
    root.addChild(QueryPathNode("/Ravlin[1]/DatenTeil[1]/Nutzdatenblock[2]/NutzdatenHeader[1]/NutzdatenTicket[1]", 1));
    root.addChild(QueryPathNode("/Ravlin[1]/DatenTeil[1]/Nutzdatenblock/NutzdatenHeader[1]/Zusatz[1]/Info", -1));
    const std::string receiver = "/Ravlin[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]";
    root.addChild(QueryPathNode(receiver, 1));
    root.addChild(QueryPathNode(receiver + "/@id", 1));
    return root;
}

} // namespace tovi::bench
