/*
 * Assembles test documents as plain text by joining strings. The attachment helpers wrap their
 * arguments in one Anhang element, and datensatz() puts such strings, the header, the key and any
 * further blocks of a DatensatzTeile into one document. Nothing is escaped or checked on the way,
 * so a caller can pass markup as well as broken content, and has to escape literal text itself.
 */
#include "DatensatzBuilder.h"

namespace tovi::testing {

const char* const kGueltigerSchluessel =
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAENWHP3JxkcafiwBI/3AW9p3kIDAfs\n"
    "mPIoO4PWPGRn+geuXs7l/MlmT848bwiG4N6mK3bozy+zmeLvbN5v7+V1ug==";

std::string base64Content(std::size_t alphabetBytes)
{
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Room for the characters, one break per full line and one spare: 152 characters reserve 155
    // bytes and use 154.
    out.reserve(alphabetBytes + alphabetBytes / 76 + 1);
    for (std::size_t i = 0; i < alphabetBytes; ++i) {
        out += kAlphabet[i % kAlphabet.size()];
        // The break follows the 76th character of a line, even when the text ends there: 76
        // characters give 77 bytes, 75 give 75.
        if (i % 76 == 75) {
            out += '\n';
        }
    }
    return out;
}

std::string anhang(const std::string& elemente)
{
    return "<Anhang><Dateiname>a.pdf</Dateiname>" + elemente + "</Anhang>";
}

std::string inlineAnhang(const std::string& normalisiert, const std::string& inhalt)
{
    return anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>" + normalisiert +
                  "</Normalisiert><Dateiinhalt>" + inhalt + "</Dateiinhalt>");
}

std::string referenzAnhang(const std::string& groesse)
{
    return anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>"
                  "<DateiReferenzId>r</DateiReferenzId><DateiReferenzGroesseInByte>" +
                  groesse + "</DateiReferenzGroesseInByte>");
}

std::string datensatz(const DatensatzTeile& teile)
{
    std::string xml = teile.deklaration +
                      "<Ravlin xmlns=\"http://www.ravlin.de/1.0\" version=\"11\">"
                      "<TransferHeader version=\"11\"><Verfahren>RavlinBereitstellung</Verfahren></TransferHeader>"
                      "<DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\">" +
                      teile.header + "</NutzdatenHeader><Nutzdaten><Anhaenge version=\"4\">";
    for (const std::string& a : teile.anhaenge) {
        xml += a;
    }
    if (!teile.schluessel.empty()) {
        xml += "<Rueckmeldung><SchluesselRueckmeldung>" + teile.schluessel + "</SchluesselRueckmeldung></Rueckmeldung>";
    }
    xml += "</Anhaenge></Nutzdaten></Nutzdatenblock>" + teile.weitereBloecke + "</DatenTeil></Ravlin>";
    return xml;
}

} // namespace tovi::testing
