// The procedure fixation: its overrides after the base fixation, and what it does without parts.
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungVorbereitung.h"

#include "../../tovioxa2/print/PrintStateFixture.h"

#include "host/print/PrintException.h"

namespace tovi::ravlinbereitstellung {
namespace {

constexpr const char* kEntry = "{{ Einstieg >>tovi::ravlinbereitstellung::RavlinBereitstellungVorbereitung::evaluate<<";
constexpr const char* kExit = "}} Ausstieg >>tovi::ravlinbereitstellung::RavlinBereitstellungVorbereitung::evaluate<<";

// Runs the fixation against state, globals, exports and logger that the base fixture supplies;
// evaluate takes the state as a parameter so that a test can pass one with a piece left out.
class Vorbereitung : public tovi::print2::testing::PrintStateFixture {
protected:
    void evaluate(tovi::print2::FormatState& on)
    {
        RavlinBereitstellungVorbereitung().evaluate(on, {"export.meta.fusstext"}, fixationVariables, exports);
    }
};

TEST_F(Vorbereitung, OverridesTheBaseFixation)
{
    // A non-empty foot text in the data set makes the override visible: the export of that name is
    // still expected to be empty below.
    info.fusstext = "Fusszeile des Datensatzes";
    info.druckKopf.datenart = "UZBescheid";
    // The fourth number is dropped in the printed line: "2025, 42, 1, 4" becomes 2025.42.1, just
    // as the plug-in's own "42, 1, 4, 0" becomes 42.1.4.
    globals->setStringVariable("tovi.print.toviPrintVersion", "2025, 42, 1, 4");
    evaluate(state);
    EXPECT_EQ(global("tovi.print.PluginName"), "RavlinBereitstellung");
    EXPECT_EQ(global("tovi.print.PluginVersion"), "42, 1, 4, 0");
    EXPECT_EQ(exported("export.meta.programmversion"), "gedruckt mit ToVi-Print 2025.42.1/RavlinBereitstellung 42.1.4");
    // These values hold after the whole evaluation, so an override that ran before the base
    // fixation could be overwritten and would show up here. The sender's name is a single blank,
    // not an empty string like the other sender fields.
    const std::pair<const char*, const char*> fixed[] = {
        {"export.meta.unterfallart", "RavlinBereitstellung"},
        {"k_datenart", "UZBescheid"},
        {"export.meta.veranlagungszeitraum", ""},
        {"export.steuernamen", ""},
        {"export.meta.finanzamtname", ""},
        {"export.meta.fusstext", ""},
        {"export.absender.1.ueberschrift", ""},
        {"export.absender.1.name", " "},
        {"export.absender.1.strasseMitHausNr", ""},
        {"export.absender.1.plzort", ""},
        {"export.druckmodus", "LIVE"},
    };
    for (const auto& [name, value] : fixed) {
        EXPECT_EQ(exported(name), value) << name;
    }
    const auto entries = host::hostLogger().entries();
    // Stops the test here when the log is too short, because front() and back() on an empty vector
    // are undefined. Other entries may lie between the two traces.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries.front(), (host::LogEntry{1, kEntry}));
    EXPECT_EQ(entries.back(), (host::LogEntry{1, kExit}));
}

// A missing service is not an error: evaluate returns without an exception, exports nothing and
// leaves the plug-in name unset. The log must match exactly, so an additional message would fail
// the test too.
TEST_F(Vorbereitung, WithoutServiceOnlyTraces)
{
    tovi::print2::FormatState noService;
    noService.setVariables(tovi::print2::kScopeGlobal, globals);
    evaluate(noService);
    EXPECT_EQ(host::hostLogger().entries(), (std::vector<host::LogEntry>{{1, kEntry}, {1, kExit}}));
    EXPECT_TRUE(exports.entries().empty());
    EXPECT_EQ(global("tovi.print.PluginName"), "<unset>");
}

// Implements the payload block interface directly, which gives the fixation a block of a type it
// does not expect.
class ForeignBlock : public plugin2::iface::INutzdatenblock {
public:
    const std::string& getText1() const override { return text; }

private:
    std::string text;
};

// Hands out the foreign block whatever block the constructor was given. The member is mutable
// because the const getter returns a non-const pointer.
class ForeignView : public oxa2::PrintDaten {
public:
    using PrintDaten::PrintDaten;
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return &foreign; }

private:
    mutable ForeignBlock foreign;
};

TEST_F(Vorbereitung, AbortsWithoutGlobalsPrintDataOrForeignBlocks)
{
    // Turns the exception into its text, so each case is one comparison; a run that does not throw
    // yields "no exception" and fails that comparison readably.
    const auto messageOf = [this](tovi::print2::FormatState& on) {
        try {
            evaluate(on);
        } catch (const tovi::print2::PrintException& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    tovi::print2::FormatState noGlobals;
    noGlobals.setService(tovi::print2::DataSetServiceToViDataImpl::getDataSetServiceName(), service);
    EXPECT_EQ(messageOf(noGlobals), "Keine globalen Variablen gefunden - RavlinBereitstellungVorbereitung wird abgebrochen");
    // The exit trace is the last entry even though evaluate was left by an exception.
    EXPECT_EQ(host::hostLogger().entries().back(), (host::LogEntry{1, kExit}));

    // Here the service is registered but wraps a null view, which is an error, whereas a missing
    // service is passed over silently.
    tovi::print2::FormatState noPrintData;
    noPrintData.setVariables(tovi::print2::kScopeGlobal, globals);
    noPrintData.setService(tovi::print2::DataSetServiceToViDataImpl::getDataSetServiceName(),
                           tovi::print2::BaseIntrusivePtr<tovi::print2::BaseObject>(
                               new tovi::print2::DataSetServiceToViDataImpl(nullptr)));
    EXPECT_EQ(messageOf(noPrintData), "Keine Steuerfalldaten vorhanden. Besteht eine ToViData Anbindung? Klasse "
                                      "nicht funktionsfaehig - RavlinBereitstellungVorbereitung wird abgebrochen");

    // Declared before the state whose service receives its address, so it is destroyed after that
    // state.
    ForeignView foreignView(block, 0, 1, nullptr, &info, "n", nullptr);
    tovi::print2::FormatState foreign;
    foreign.setVariables(tovi::print2::kScopeGlobal, globals);
    foreign.setService(tovi::print2::DataSetServiceToViDataImpl::getDataSetServiceName(),
                       tovi::print2::BaseIntrusivePtr<tovi::print2::BaseObject>(
                           new tovi::print2::DataSetServiceToViDataImpl(&foreignView)));
    EXPECT_EQ(messageOf(foreign), "Steuerfalldaten liegen in einem unerwarteten Format vor");
}

} // namespace
} // namespace tovi::ravlinbereitstellung
