// The data-set check of every service through the loaded module: data type and version, XML, payload
// header, attachments, reply key and total sizes, with the exact lines logged.
#include "DatasetCheckFixture.h"
#include "DatensatzBuilder.h"

#include "host/lib/FactoryTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovi::testing {
namespace {

// The registration keys of the services. The first one serves two data types, UZBescheid and
// UZMitteilung; the other two equal their data type.
constexpr const char* kBescheid = "RavlinBereitstellung";
constexpr const char* kAntwort = "UZAntwort";
constexpr const char* kKurz = "UZKurzmitteilung";

// The path carries no positions such as [1], unlike the one in the expected line about Empfaenger.
// kCases takes this string and the texts below into its lines at program start, so they must be
// defined above it.
const std::string kSchluesselPfad = "/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/Rueckmeldung/SchluesselRueckmeldung";

// A line ending in "..." matches every line that starts with the text before it.
void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    // ASSERT leaves only this function, not the test, and keeps the loop from reading past the end
    // of actual. The received lines are printed because the two counts alone would not show which
    // line is missing.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string& e = expected[i];
        // For "abc..." both sides are cut to three characters and must then be equal; an actual
        // line shorter than that differs and fails. A text of just three dots is compared
        // literally.
        if (e.size() > 3 && e.compare(e.size() - 3, 3, "...") == 0) {
            EXPECT_EQ(actual[i].substr(0, e.size() - 3), e.substr(0, e.size() - 3));
        } else {
            EXPECT_EQ(actual[i], e);
        }
    }
}

std::string fehler(int anhang, const std::string& text)
{
    // The 4 is the level that starts the log line. Attachments count from 1, so fehler(3,
    // kGanzzahl) starts with "4 Fehler im Anhang 3: ".
    return "4 Fehler im Anhang " + std::to_string(anhang) + ": " + text;
}

const std::string kNormalisiertFalse =
    "Bei der Datenart UZBescheid muss das Unterelement \"Normalisiert\" den Inhalt \"false\" haben";
const std::string kVirengeprueft =
    "Das Unterelement \"Virengeprueft\" muss vorhanden sein und den Inhalt \"true\" haben";
const std::string kLoeschgrund =
    "Die Unterelemente \"Loeschgrund\" und  \"BearbeiterInfo\" duerfen nicht angegeben werden";
const std::string kForm = "Es muessen entweder das Unterelement \"Dateiinhalt\" oder die beiden Unterelemente "
                          "\"DateiReferenzId\" und \"DateiReferenzGroesseInByte\" angegeben werden";
const std::string kGanzzahl =
    "Der Inhalt des Unterelements \"DateiReferenzGroesseInByte\" muss eine positive Ganzzahl sein";
// The limit, 20 times 1024 times 1024, is itself allowed: the cases reject 20971519 and accept
// 20971520.
const std::string kZuKlein = "Die refrenzierte Datei muss mindestens 20971520 Bytes gross sein";

DatensatzTeile mitAnhaengen(std::vector<std::string> anhaenge)
{
    // Parts that are not set keep the defaults of DatensatzTeile, so a case differs from the plain
    // data set only in what it names. The same holds for the two helpers below.
    DatensatzTeile teile;
    teile.anhaenge = std::move(anhaenge);
    return teile;
}

DatensatzTeile mitHeader(const std::string& header)
{
    DatensatzTeile teile;
    teile.header = header;
    return teile;
}

DatensatzTeile mitSchluessel(const std::string& schluessel)
{
    DatensatzTeile teile;
    teile.schluessel = schluessel;
    return teile;
}

// xml is a function so that a document is built when its case runs; some hold millions of
// characters, and all of them would otherwise be made at program start and kept. key picks the
// service while datenart goes into the data set, so a case can make the two disagree. lines holds
// the complete log in order, and an empty list demands that nothing is logged.
struct CheckCase {
    const char* name;
    const char* key;
    const char* datenart;
    std::function<std::string()> xml;
    int result;
    std::vector<std::string> lines;
};

// GoogleTest finds this function through the namespace of the type and prints the name for a
// failed case, not the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class DatasetCheck : public DatasetCheckFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DatasetCheck, GivesResultAndLines)
{
    const CheckCase& c = GetParam();
    const Outcome outcome = check(c.key, c.datenart, c.xml());
    // EXPECT and not ASSERT, so that the lines are compared even after a wrong result; they show
    // which rule answered.
    EXPECT_EQ(outcome.result, c.result);
    expectLines(outcome.lines, c.lines);
}

std::vector<std::string> many(std::size_t n, const std::string& anhangXml)
{
    return std::vector<std::string>(n, anhangXml);
}

// Among the attachment results, 610301190 stands for too many attachments, 610301107 for a missing
// or wrong value, 610301106 for elements that are forbidden, conflicting or incomplete as a group,
// 610301193 for a reference that is too small, 610301191 for a single file that is too large and
// 610301192 for too large a sum. Each violation adds a line of its own, so a case for one rule has
// to satisfy all the others.
const CheckCase kCases[] = {
    // Data type and data-type version, checked before the XML is read.
    {"UnknownDatenart", kBescheid, "UZErklaerung", [] { return std::string("not even XML"); }, 610301111,
     {"4 Fuer das Verfahren 'RavlinBereitstellung' werden nur die Datenarten 'UZBescheid', 'UZMitteilung', "
      "'UZAntwort' und 'UZKurzmitteilung' unterstuetzt. Die Datenart UZErklaerung wird nicht unterstuetzt."}},
    {"BescheidToAntwortService", kAntwort, "UZBescheid", [] { return std::string("not even XML"); }, 610001044,
     {"4 Die angegebene Datenartversion UZAntwort passt nicht zur Datenart UZBescheid"}},
    {"AntwortToBescheidService", kBescheid, "UZAntwort", [] { return datensatz({}); }, 610001044,
     {"4 Die angegebene Datenartversion RavlinBereitstellung passt nicht zur Datenart UZAntwort"}},
    {"KurzmitteilungToAntwortService", kAntwort, "UZKurzmitteilung", [] { return datensatz({}); }, 610001044,
     {"4 Die angegebene Datenartversion UZAntwort passt nicht zur Datenart UZKurzmitteilung"}},

    // XML and payload header.
    {"MalformedXml", kKurz, "UZKurzmitteilung", [] { return std::string("<Ravlin><DatenTeil></Ravlin>"); }, 610301006,
     {"4 Fehler beim Einlesen der XML-Daten: Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte ..."}},
    {"EmptyXml", kKurz, "UZKurzmitteilung", [] { return std::string(); }, 610301006,
     {"4 Fehler beim Einlesen der XML-Daten: ..."}},
    {"OtherEncodingDeclared", kKurz, "UZKurzmitteilung",
     [] {
         // Only the declared encoding changes, and that alone makes reading fail. The text after
         // the colon is left open.
         DatensatzTeile teile;
         teile.deklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
         return datensatz(teile);
     },
     610301006, {"4 Fehler beim Einlesen der XML-Daten: ..."}},
    {"InfoStartsWithHashBang", kKurz, "UZKurzmitteilung",
     [] {
         // "#" is too short and " #!" starts with a blank, so neither counts; the third Info,
         // "#!x", causes the line. The check must therefore go on past the first Info and must not
         // trim blanks.
         return datensatz(mitHeader("<Empfaenger id=\"L\">CS</Empfaenger><Zusatz><Info>#</Info><Info> #!</Info>"
                                    "<Info>#!x</Info></Zusatz>"));
     },
     610301006,
     {"4 In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\"."}},
    {"EmpfaengerCharacterReferenceWithoutDigits", kKurz, "UZKurzmitteilung",
     [] { return datensatz(mitHeader("<Empfaenger id=\"L\"><![CDATA[C&#;S]]></Empfaenger>")); }, 610301006,
     {"4 Fehler beim Lesen der XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei "
      "/Ravlin[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]"}},
    {"NoEmpfaenger", kKurz, "UZKurzmitteilung", [] { return datensatz(mitHeader("<NutzdatenTicket>1</NutzdatenTicket>")); },
     610001869, {"4 Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden"}},
    {"NoEmpfaengerId", kKurz, "UZKurzmitteilung", [] { return datensatz(mitHeader("<Empfaenger>CS</Empfaenger>")); },
     610001869, {"4 Empfaenger id-Attribut konnte im NutzdatenHeader nicht gefunden werden"}},
    {"TicketInSecondBlock", kKurz, "UZKurzmitteilung",
     [] {
         // A ticket in the second block gives a result without a log line, hence the empty list.
         // The counterpart in kPasses is a second block whose header has no ticket.
         DatensatzTeile teile;
         teile.weitereBloecke = "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>2</NutzdatenTicket>"
                                "</NutzdatenHeader></Nutzdatenblock>";
         return datensatz(teile);
     },
     610301110, {}},

    // Number of attachments: nothing is examined when there are too many.
    {"KurzmitteilungWithAttachment", kKurz, "UZKurzmitteilung",
     [] { return datensatz(mitAnhaengen({anhang("")})); }, 610301190,
     {"4 Bei der Datenart UZKurzmitteilung sind keine Anhaenge erlaubt."}},
    {"HundredAndOneForBescheid", kBescheid, "UZBescheid", [] { return datensatz(mitAnhaengen(many(101, anhang("")))); },
     610301190, {"4 Bei der Datenart UZBescheid sind maximal 100 Anhaenge erlaubt."}},
    {"TwentyOneForAntwort", kAntwort, "UZAntwort", [] { return datensatz(mitAnhaengen(many(21, anhang("")))); },
     610301190, {"4 Bei der Datenart UZAntwort sind maximal 20 Anhaenge erlaubt."}},

    // One rule of one attachment at a time.
    {"NormalisiertMissing", kBescheid, "UZMitteilung",
     [] { return datensatz(mitAnhaengen({anhang("<Virengeprueft>true</Virengeprueft><Dateiinhalt>TWFu</Dateiinhalt>")})); },
     610301107, {fehler(1, "Das Unterelement \"Normalisiert\" muss vorhanden sein")}},
    {"NormalisiertWithLeadingBlank", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({inlineAnhang(" false")})); }, 610301107, {fehler(1, kNormalisiertFalse)}},
    {"NormalisiertAsCharacterReference", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({inlineAnhang("&#102;alse")})); }, 610301107, {fehler(1, kNormalisiertFalse)}},
    {"NormalisiertFalseForAntwort", kAntwort, "UZAntwort", [] { return datensatz(mitAnhaengen({inlineAnhang("false")})); },
     610301107,
     {fehler(1, "Bei der Datenart UZAntwort muss das Unterelement \"Normalisiert\" den Inhalt \"true\" haben")}},
    {"VirengeprueftMissing", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({anhang("<Normalisiert>false</Normalisiert><Dateiinhalt/>")})); }, 610301107,
     {fehler(1, kVirengeprueft)}},
    {"VirengeprueftNotExactlyTrue", kBescheid, "UZBescheid",
     [] {
         // Only the exact text true counts: True is answered with the same line and result as a
         // missing element.
         return datensatz(mitAnhaengen({anhang("<Virengeprueft>True</Virengeprueft><Normalisiert>false</Normalisiert>"
                                               "<Dateiinhalt>TWFu</Dateiinhalt>")}));
     },
     610301107, {fehler(1, kVirengeprueft)}},
    {"BearbeiterInfoGiven", kBescheid, "UZBescheid",
     [] {
         // An empty element is enough, since its presence is forbidden whatever it holds.
         return datensatz(mitAnhaengen({anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>"
                                               "<BearbeiterInfo/><Dateiinhalt>TWFu</Dateiinhalt>")}));
     },
     610301106, {fehler(1, kLoeschgrund)}},
    {"ContentAndReference", kBescheid, "UZBescheid",
     [] {
         // The size is the smallest one allowed, so no size rule answers and the line comes from
         // the form alone.
         return datensatz(mitAnhaengen({anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>"
                                               "<Dateiinhalt>TWFu</Dateiinhalt><DateiReferenzId>r</DateiReferenzId>"
                                               "<DateiReferenzGroesseInByte>20971520</DateiReferenzGroesseInByte>")}));
     },
     610301106, {fehler(1, kForm)}},
    {"NeitherContentNorReference", kBescheid, "UZBescheid",
     [] {
         return datensatz(mitAnhaengen({anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>")}));
     },
     610301106, {fehler(1, kForm)}},
    {"ReferenceIdOnly", kBescheid, "UZBescheid",
     [] {
         return datensatz(mitAnhaengen({anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>"
                                               "<DateiReferenzId>r</DateiReferenzId>")}));
     },
     610301106, {fehler(1, kForm)}},
    {"ReferenceSizeNotANumberStillChecksTheForm", kBescheid, "UZBescheid",
     [] {
         // Two rules answer: abc is no number, and without DateiReferenzId the reference is
         // incomplete. The later violation decides, so the result is 610301106 and not the
         // 610301107 that a bad number alone gives, as in ReferenceSizeNegative.
         return datensatz(mitAnhaengen({anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>false</Normalisiert>"
                                               "<DateiReferenzGroesseInByte>abc</DateiReferenzGroesseInByte>")}));
     },
     610301106, {fehler(1, kGanzzahl), fehler(1, kForm)}},
    {"ReferenceSizeNegative", kBescheid, "UZBescheid", [] { return datensatz(mitAnhaengen({referenzAnhang("-1")})); },
     610301107, {fehler(1, kGanzzahl)}},
    {"ReferenceSizeWithBlank", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({referenzAnhang(" 20971520")})); }, 610301107, {fehler(1, kGanzzahl)}},
    {"ReferenceSizeZero", kBescheid, "UZBescheid", [] { return datensatz(mitAnhaengen({referenzAnhang("0")})); },
     610301107, {fehler(1, kGanzzahl)}},
    {"ReferenceOneByteTooSmall", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({referenzAnhang("20971519")})); }, 610301193, {fehler(1, kZuKlein)}},
    {"ReferenceOneByteTooLarge", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({referenzAnhang("629145601")})); }, 610301191,
     {fehler(1, "Die Groesse der referenzierten Datei darf 629145600 Bytes nicht uebersteigen")}},
    {"AnyReferenceTooLargeForAntwort", kAntwort, "UZAntwort",
     [] {
         // The smallest reference accepted for UZBescheid, 20971520, is already twice the 10485760
         // bytes allowed here. Normalisiert is true because UZAntwort demands it; false would add
         // a second line.
         return datensatz(mitAnhaengen({anhang("<Virengeprueft>true</Virengeprueft><Normalisiert>true</Normalisiert>"
                                               "<DateiReferenzId>r</DateiReferenzId>"
                                               "<DateiReferenzGroesseInByte>20971520</DateiReferenzGroesseInByte>")}));
     },
     610301191, {fehler(1, "Die Groesse der referenzierten Datei darf 10485760 Bytes nicht uebersteigen")}},
    {"ContentOneByteTooLargeForAntwort", kAntwort, "UZAntwort",
     [] { return datensatz(mitAnhaengen({inlineAnhang("true", base64Content(13981015))})); }, 610301191,
     {fehler(1, "Die Originalgroesse des Dateiinhalts darf 10485760 Bytes nicht uebersteigen")}},

    // Several violations: every one is logged, the last one decides.
    {"ThreeViolationsInOneAttachment", kBescheid, "UZBescheid",
     [] {
         // In the order of the log: Normalisiert is true instead of false, Virengeprueft is
         // missing, Loeschgrund is given. The first two alone would give 610301107; the third
         // comes last and turns the result into 610301106. The empty Dateiinhalt counts as
         // content, so there is no fourth line about the form.
         return datensatz(
             mitAnhaengen({anhang("<Normalisiert>true</Normalisiert><Loeschgrund>x</Loeschgrund><Dateiinhalt/>")}));
     },
     610301106, {fehler(1, kNormalisiertFalse), fehler(1, kVirengeprueft), fehler(1, kLoeschgrund)}},
    {"ViolationsAcrossAttachments", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({referenzAnhang("1"), inlineAnhang(), referenzAnhang("0")})); }, 610301107,
     {fehler(1, kZuKlein), fehler(3, kGanzzahl)}},
    {"AttachmentErrorsComeBeforeTheKey", kBescheid, "UZBescheid",
     [] {
         // Both the attachment and the key are wrong: size 1 is below the minimum, and AAAAA has
         // five characters, not a multiple of 4. Only the attachment is reported, so the key is
         // not examined once an attachment has failed.
         DatensatzTeile teile = mitAnhaengen({referenzAnhang("1")});
         teile.schluessel = "AAAAA";
         return datensatz(teile);
     },
     610301193, {fehler(1, kZuKlein)}},

    // The reply key.
    {"KeyNotWholeGroups", kKurz, "UZKurzmitteilung", [] { return datensatz(mitSchluessel("AAAAA")); }, 610001048,
     {"4 Der Inhalt des Elements " + kSchluesselPfad +
      " liegt nicht in einer gueltigen Base64-Kodierung vor: Invalid source, size is not a multiple of 4"}},
    {"KeyNoPublicKey", kKurz, "UZKurzmitteilung", [] { return datensatz(mitSchluessel("TWFu")); }, 610101001,
     {"4 Das Element " + kSchluesselPfad + " enthaelt keinen gueltigen oeffentlichen Schluessel"}},
    {"KeyOnlyBlanksDecodesToNothing", kKurz, "UZKurzmitteilung", [] { return datensatz(mitSchluessel(" \n\t ")); },
     610101001, {"4 Das Element " + kSchluesselPfad + " enthaelt keinen gueltigen oeffentlichen Schluessel"}},
    {"KeyWithCharacterReferenceWithoutDigits", kKurz, "UZKurzmitteilung",
     [] { return datensatz(mitSchluessel("<![CDATA[MFkw&#x;]]>")); }, 610301006,
     {"4 Fehler beim Lesen der XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei , " +
      kSchluesselPfad}},

    // Total sizes, at and one above the limits.
    {"AntwortContentsOneByteAboveTheSum", kAntwort, "UZAntwort",
     [] {
         // Taking the arguments as numbers of characters, 13981014 times 3/4, rounded down, is
         // 10485760, the limit for one file. Three of these make 31457280, and 9646900 times 3/4
         // adds 7235175, which gives 38692455, one byte above the sum. Two lines are expected
         // because there are no references: the sum of contents and references and the sum of
         // contents alone are both exceeded.
         const std::string full = inlineAnhang("true", base64Content(13981014));
         return datensatz(mitAnhaengen({full, full, full, inlineAnhang("true", base64Content(9646900))}));
     },
     610301192,
     {"4 Fehler in den Anhaengen: Die originale Gesamtgroesse aller Dateiinhalte und referenzierten Dateien darf "
      "38692454 Bytes nicht uebersteigen",
      "4 Fehler in den Anhaengen: Die originale Gesamtgroesse aller Dateiinhalte darf 38692454 Bytes nicht "
      "uebersteigen"}},
    {"BescheidReferencesOneByteAboveTheSum", kBescheid, "UZBescheid",
     [] {
         // Eight times 629145600 is 5033164800, and 335544321 more gives 5368709121, one above the
         // limit, while each reference alone is within its own. References do not enter the sum of
         // contents, so only the first of the two lines on sums appears.
         std::vector<std::string> anhaenge = many(8, referenzAnhang("629145600"));
         anhaenge.push_back(referenzAnhang("335544321"));
         return datensatz(mitAnhaengen(anhaenge));
     },
     610301192,
     {"4 Fehler in den Anhaengen: Die originale Gesamtgroesse aller Dateiinhalte und referenzierten Dateien darf "
      "5368709120 Bytes nicht uebersteigen"}},
};

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DatasetCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

struct PassCase {
    const char* name;
    const char* key;
    const char* datenart;
    std::function<std::string()> xml;
};

void PrintTo(const PassCase& c, std::ostream* out)
{
    *out << c.name;
}

// A class of its own, because the tests of one parameterised suite share one parameter type.
class DatasetPasses : public DatasetCheckFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(DatasetPasses, WithoutALine)
{
    const PassCase& c = GetParam();
    const Outcome outcome = check(c.key, c.datenart, c.xml());
    EXPECT_EQ(outcome.result, 0);
    // The empty list makes a case fail on any logged line, even when the result is 0.
    expectLines(outcome.lines, {});
}

// Many cases here are the accepted neighbours of those in kCases: 100 attachments against 101, a
// reference of 629145600 against 629145601, content of 13981014 characters, or 10485760 bytes,
// against 13981015, or 10485761. When a limit changes, both tables have to follow. In
// PaddingAndLineBreaksNotCounted, 13981012 characters and the two letters of the last group make
// 13981014 again; the two equals signs and the line break would exceed the limit if they counted.
const PassCase kPasses[] = {
    {"Bescheid", kBescheid, "UZBescheid",
     [] { return datensatz(mitAnhaengen({inlineAnhang(), referenzAnhang("20971520")})); }},
    {"Mitteilung", kBescheid, "UZMitteilung", [] { return datensatz(mitAnhaengen({inlineAnhang()})); }},
    {"Antwort", kAntwort, "UZAntwort", [] { return datensatz(mitAnhaengen({inlineAnhang("true")})); }},
    {"KurzmitteilungWithoutKey", kKurz, "UZKurzmitteilung", [] { return datensatz(mitSchluessel("")); }},
    {"SecondBlockWithoutTicket", kKurz, "UZKurzmitteilung",
     [] {
         // The second header has no Empfaenger either and still passes, so the demand for a
         // receiver does not extend to this block.
         DatensatzTeile teile;
         teile.weitereBloecke = "<Nutzdatenblock><NutzdatenHeader/></Nutzdatenblock>";
         return datensatz(teile);
     }},
    {"EmptyEmpfaengerValue", kKurz, "UZKurzmitteilung",
     [] { return datensatz(mitHeader("<Empfaenger id=\"L\"></Empfaenger>")); }},
    {"HundredAttachments", kBescheid, "UZBescheid", [] { return datensatz(mitAnhaengen(many(100, inlineAnhang()))); }},
    {"ReferenceAtItsLimit", kBescheid, "UZBescheid", [] { return datensatz(mitAnhaengen({referenzAnhang("629145600")})); }},
    {"ContentAtItsLimitForAntwort", kAntwort, "UZAntwort",
     [] { return datensatz(mitAnhaengen({inlineAnhang("true", base64Content(13981014))})); }},
    {"PaddingAndLineBreaksNotCounted", kAntwort, "UZAntwort",
     [] { return datensatz(mitAnhaengen({inlineAnhang("true", base64Content(13981012) + "AA==\r\n")})); }},
    {"AntwortContentsAtTheSum", kAntwort, "UZAntwort",
     [] {
         // 9646899 times 3/4, rounded down, is 7235174, and with three times 10485760 this makes
         // exactly 38692454. Each attachment must be rounded down by itself: all 51589941
         // characters taken at once would give 38692455, one above the limit.
         const std::string full = inlineAnhang("true", base64Content(13981014));
         return datensatz(mitAnhaengen({full, full, full, inlineAnhang("true", base64Content(9646899))}));
     }},
    {"BescheidReferencesAtTheSum", kBescheid, "UZBescheid",
     [] {
         // Eight times 629145600 plus 335544320 is exactly 5368709120. That is more than
         // 4294967295, so the sum does not fit into 32 bits.
         std::vector<std::string> anhaenge = many(8, referenzAnhang("629145600"));
         anhaenge.push_back(referenzAnhang("335544320"));
         return datensatz(mitAnhaengen(anhaenge));
     }},
    {"KeyWithLineBreaksAndPadding", kKurz, "UZKurzmitteilung",
     [] { return datensatz(mitSchluessel(std::string("\r\n  ") + kGueltigerSchluessel + "\r\n")); }},
    {"KeyOfAnotherBlockNotChecked", kKurz, "UZKurzmitteilung",
     [] {
         // The key AAAAA gives 610001048 in the first block, as in KeyNotWholeGroups; in the
         // second block it passes unexamined.
         DatensatzTeile teile;
         teile.weitereBloecke = "<Nutzdatenblock><Nutzdaten><Anhaenge><Rueckmeldung><SchluesselRueckmeldung>AAAAA"
                                "</SchluesselRueckmeldung></Rueckmeldung></Anhaenge></Nutzdaten></Nutzdatenblock>";
         return datensatz(teile);
     }},
};

// The suite may reuse the prefix Cases because the fixture name that follows it differs.
INSTANTIATE_TEST_SUITE_P(Cases, DatasetPasses, ::testing::ValuesIn(kPasses),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tovi::testing
