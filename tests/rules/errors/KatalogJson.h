// Small JSON catalogues for the loader tests: entries written as text, joined into a catalogue.
#pragma once

#include <string>
#include <vector>

namespace ravlinrules_52_0::testkatalog {

inline std::string runtimeEintrag(int id, const std::string& text = "Meldung")
{
    return R"({"runtimeFormalError": )" + std::to_string(id) +
           R"(, "fieldtype": null, "errorKey": "", "description": "", "errorText": ")" + text + R"("})";
}

inline std::string vordefinierterEintrag(int id, const std::string& key, const std::string& text = "Meldung")
{
    return R"({"feldTypVordefiniertFehlerId": )" + std::to_string(id) + R"(, "fieldtype": "Typ", "errorKey": ")" +
           key + R"(", "description": "", "errorText": ")" + text + R"("})";
}

// Runtime entries for the ids von to bis, each with the message "Meldung <id>".
inline std::vector<std::string> runtimeEintraege(int von, int bis)
{
    std::vector<std::string> eintraege;
    for (int id = von; id <= bis; ++id) {
        eintraege.push_back(runtimeEintrag(id, "Meldung " + std::to_string(id)));
    }
    return eintraege;
}

inline std::string katalog(const std::vector<std::string>& eintraege)
{
    std::string json = R"({"formalErrors": [)";
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        json += (i == 0 ? "\n" : ",\n") + eintraege[i];
    }
    return json + R"(], "parameters": [{"name": "<FeldName>", "replacement": "Name"}]})";
}

// A valid catalogue: the 88 runtime ids and the extra entries after them.
inline std::string gueltigerKatalog(const std::vector<std::string>& weitere = {})
{
    std::vector<std::string> eintraege = runtimeEintraege(1, 88);
    eintraege.insert(eintraege.end(), weitere.begin(), weitere.end());
    return katalog(eintraege);
}

} // namespace ravlinrules_52_0::testkatalog
