// Loads the built plug-in module as the host does and checks what it registers and what its getters build.
#include "host/iface/IProcessingInfoService.h"
#include "host/iface/IRavlinDataProcessingService.h"
#include "host/iface/ISchemaResolverService.h"
#include "host/iface/ISelectListService.h"
#include "host/lib/Datensatz.h"
#include "host/lib/DefaultFactories.h"
#include "host/lib/FactoryTable.h"
#include "host/lib/Inflate.h"
#include "host/lib/PluginSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace tovi::host;
using namespace tovi::plugin2::iface;

namespace {

// Gives each test a module loaded and initialised through its own session. The services that tests
// build are locals of the test body, so they are destroyed before the fixture and its session; a
// service kept in a member declared after `session` would keep that order as well.
class PluginModuleTest : public ::testing::Test {
protected:
    PluginModuleTest() : session(TOVI_PLUGIN_PATH) { session.initialize(); }

    // Builds a service through the getter `name`, with a context that counts its deletions.
    template <class Service>
    std::unique_ptr<Service> build(const std::string& name, int& deletions) {
        // The context is handed over as a raw pointer and from then on belongs to the service,
        // which deletes it in its own destructor. The callback keeps a reference to `deletions`,
        // so the counter has to outlive the service: callers declare it first.
        auto getter = session.getModule().function<ServiceGetterFunc<Service>>(name);
        return std::unique_ptr<Service>(getter(new PluginContext([&deletions] { ++deletions; })));
    }

    // Two calls of `getter` give two services; destroying one deletes its own context only, and once.
    template <class Service>
    void expectIndependentServices(const std::string& getter) {
        SCOPED_TRACE(getter);
        int firstDeleted = 0;
        int secondDeleted = 0;
        auto first = build<Service>(getter, firstDeleted);
        auto second = build<Service>(getter, secondDeleted);
        // These are ASSERTs because the lines below call methods on both services.
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_NE(first->getContext(), second->getContext());
        first.reset();
        EXPECT_EQ(firstDeleted, 1);
        EXPECT_EQ(secondDeleted, 0);
        second.reset();
        // Checked a second time, so that a second deletion of the first context during
        // second.reset() would show up as 2.
        EXPECT_EQ(firstDeleted, 1);
        EXPECT_EQ(secondDeleted, 1);
    }

    PluginSession session;
};

// One expected call of registerService; the rows are compared by position, not looked up by key.
struct ExpectedRegistration {
    int kind;
    const char* getter;
    const char* key;
};

// Four rows for each of the three keys, in the order in which the module registers them. The
// schema resolver and select list getters are shared by the three keys, while the other two kinds
// have a getter per key. Swapping two registrations in the module fails the test even if the set
// stays the same.
const ExpectedRegistration kExpectedRegistrations[] = {
    {4, "tovi_plugin_get_processinginformation_service_uzbescheid_uzmitteilung", "RavlinBereitstellung"},
    {7, "tovi_plugin_get_schema_resolver_service", "RavlinBereitstellung"},
    {2, "tovi_plugin_get_ravlindataprocessing_service_bescheid_mitteilung", "RavlinBereitstellung"},
    {1, "tovi_plugin_get_selectlist_service", "RavlinBereitstellung"},
    {4, "tovi_plugin_get_processinginformation_service_uzantwort", "UZAntwort"},
    {7, "tovi_plugin_get_schema_resolver_service", "UZAntwort"},
    {2, "tovi_plugin_get_ravlindataprocessing_service_antwort", "UZAntwort"},
    {1, "tovi_plugin_get_selectlist_service", "UZAntwort"},
    {4, "tovi_plugin_get_processinginformation_service_uzkurzmitteilung", "UZKurzmitteilung"},
    {7, "tovi_plugin_get_schema_resolver_service", "UZKurzmitteilung"},
    {2, "tovi_plugin_get_ravlindataprocessing_service_kurzmitteilung", "UZKurzmitteilung"},
    {1, "tovi_plugin_get_selectlist_service", "UZKurzmitteilung"},
};

TEST_F(PluginModuleTest, DeclaresTheVersionsOnceAndThenMakesTheTwelveRegistrations) {
    const PluginRegistry& registry = session.getRegistry();
    ASSERT_EQ(registry.getVersionDeclarations().size(), 1u);
    const VersionDeclaration& versions = registry.getVersionDeclarations()[0];
    // Calls are numbered across both methods: the version declaration is call 0, and the
    // registrations follow as 1 to 12. This is how the test proves that the versions come first.
    EXPECT_EQ(versions.call, 0);
    EXPECT_EQ(versions.product, "42, 1, 4, 0");
    EXPECT_EQ(versions.file, "2025, 42, 1, 4");
    EXPECT_EQ(versions.interfaceVersion, "42.0.0.0");

    const auto& registrations = registry.getRegistrations();
    // An ASSERT, because the loop below uses the index for both lists and would read past the end
    // of the shorter one.
    ASSERT_EQ(registrations.size(), std::size(kExpectedRegistrations));
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(registrations[i].call, static_cast<int>(i) + 1);
        EXPECT_EQ(registrations[i].kind, kExpectedRegistrations[i].kind);
        EXPECT_EQ(registrations[i].getterName, kExpectedRegistrations[i].getter);
        EXPECT_EQ(registrations[i].key, kExpectedRegistrations[i].key);
        EXPECT_TRUE(registrations[i].properties.empty());
    }
}

// Refuses every call and notes which property map each registration was handed.
class RefusingRegistry : public PluginRegistry {
public:
    bool declareVersions(const std::string& product, const std::string& file,
                         const std::string& interfaceVersion) override {
        // The base class still records the call; only the answer changes. Without it the counts in
        // the test below would stay at zero.
        PluginRegistry::declareVersions(product, file, interfaceVersion);
        return false;
    }
    bool registerService(int kind, const std::string& getterName, const std::string& key,
                         const ServiceProperties& properties) override {
        PluginRegistry::registerService(kind, getterName, key, properties);
        // Keeps the address of the map, not its content. One entry after twelve calls means that
        // the same map object was passed each time.
        propertyMaps.insert(&properties);
        return false;
    }

    // The addresses are only counted. They must not be followed after the initialisation, since
    // the map may no longer exist then.
    std::set<const ServiceProperties*> propertyMaps;
};

TEST_F(PluginModuleTest, InitialisationRegistersEverythingWhateverTheRegistryAnswers) {
    RefusingRegistry registry;
    // The fixture has already initialised the module with the session's registry, so this is a
    // second run with another one. It has to return true and register everything again although
    // each call was answered with false.
    EXPECT_TRUE(session.getModule().function<InitializeFunc>("tovi_plugin2_initialize")(&registry));
    EXPECT_EQ(registry.getVersionDeclarations().size(), 1u);
    EXPECT_EQ(registry.getRegistrations().size(), std::size(kExpectedRegistrations));
    EXPECT_EQ(registry.propertyMaps.size(), 1u);
}

TEST_F(PluginModuleTest, InitialisationWithoutRegistryFails) {
    // A null registry has to be answered with false, not followed.
    EXPECT_FALSE(session.getModule().function<InitializeFunc>("tovi_plugin2_initialize")(nullptr));
}

TEST_F(PluginModuleTest, AppendsPluginTypeTwoToTheHostsList) {
    auto getTypes = session.getModule().function<GetTypesFunc>("tovi_plugin_get_types");
    // The list starts with foreign entries to show that the module appends to it: 7 and 1 stay in
    // front, 2 goes to the end. The session's own list holds the 2 alone.
    std::list<int> types = {7, 1};
    getTypes(&types);
    EXPECT_EQ(types, (std::list<int>{7, 1, 2}));
    EXPECT_EQ(session.getTypes(), (std::list<int>{2}));
}

// The defined symbols of the module's dynamic symbol table.
std::set<std::string> exportedSymbols() {
    // In the POSIX format nm prints one symbol per line, with the name first and a blank behind
    // it. The test therefore needs nm on the search path.
    const std::string command = std::string("nm -D --defined-only --format=posix ") + TOVI_PLUGIN_PATH;
    std::set<std::string> symbols;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        // The function returns a value, so the ASSERT macros, which return without one, cannot be
        // used here; ADD_FAILURE notes the error and the empty set is returned by hand.
        ADD_FAILURE() << "cannot run " << command;
        return symbols;
    }
    std::string output;
    char buffer[4096];
    // Reads until fread delivers nothing. The blocks may cut a line anywhere, so the text is split
    // into lines only after it is complete.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    // pclose gives the exit status of the command. This tells a failed nm apart from a module that
    // exports nothing.
    EXPECT_EQ(pclose(pipe), 0) << command;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        symbols.insert(line.substr(0, line.find(' ')));
    }
    return symbols;
}

// The sets have to be equal, so an extra symbol fails the test as well as a missing one. A C++
// function exported by accident would appear here under its decorated name. A new entry point has
// to be added to this list.
TEST(PluginModuleSymbolsTest, ExportsOnlyTheUndecoratedEntryPoints) {
    const std::set<std::string> exports = {
        "tovi_plugin2_initialize",
        "tovi_plugin_get_types",
        "tovi_plugin_get_processinginformation_service_uzbescheid_uzmitteilung",
        "tovi_plugin_get_processinginformation_service_uzantwort",
        "tovi_plugin_get_processinginformation_service_uzkurzmitteilung",
        "tovi_plugin_get_ravlindataprocessing_service_bescheid_mitteilung",
        "tovi_plugin_get_ravlindataprocessing_service_antwort",
        "tovi_plugin_get_ravlindataprocessing_service_kurzmitteilung",
        "tovi_plugin_get_schema_resolver_service",
        "tovi_plugin_get_selectlist_service",
    };
    EXPECT_EQ(exportedSymbols(), exports);
}

TEST(PluginModuleFileTest, CarriesTheVersionsBehindTheirMarkers) {
    // Searches the raw bytes of the file without loading it. The two bytes before each marker are
    // the section sign in UTF-8; the hex escape ends at the T, which is no hex digit. If the file
    // cannot be opened, the string is empty and both searches fail. The versions are the same ones
    // the module declares to the registry.
    std::ifstream in(TOVI_PLUGIN_PATH, std::ios::binary);
    const std::string module((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(module.find("\xC2\xA7TOVIVERSIONPROD=42, 1, 4, 0"), std::string::npos);
    EXPECT_NE(module.find("\xC2\xA7TOVIVERSIONFILE=2025, 42, 1, 4"), std::string::npos);
}

TEST_F(PluginModuleTest, EachGetterCallBuildsItsOwnServiceThatDeletesOnlyItsContext) {
    expectIndependentServices<IProcessingInfoService>("tovi_plugin_get_processinginformation_service_uzantwort");
    expectIndependentServices<ISchemaResolverService>("tovi_plugin_get_schema_resolver_service");
    expectIndependentServices<ISelectListService>("tovi_plugin_get_selectlist_service");
    for (const char* getter : {"tovi_plugin_get_ravlindataprocessing_service_bescheid_mitteilung",
                               "tovi_plugin_get_ravlindataprocessing_service_antwort",
                               "tovi_plugin_get_ravlindataprocessing_service_kurzmitteilung"}) {
        expectIndependentServices<IRavlinDataProcessingService>(getter);
    }
}

TEST_F(PluginModuleTest, ProcessingInformationAnswersTheListOfItsKey) {
    using Answers = std::vector<std::pair<std::string, std::string>>;
    // The answers that the three services have in common. The short-message service gives just
    // these.
    const Answers common = {
        {"isBetaVersion", "false"},
        {"verfahren", "RavlinBereitstellung"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowToviCheckXml", "true"},
        {"allowPrinting", "true"},
        {"validReceiver", "C"},
    };
    // Adds full validation and the two size limits. The values are whole mebibytes: 524288000 is
    // 500 and 471859200 is 450, 62914560 is 60 and 56623104 is 54. In both pairs the input limit
    // is nine tenths of the compressed one.
    auto withSizes = [&common](const char* compressed, const char* input) {
        Answers answers = common;
        answers.insert(answers.end(),
                       {{"validateXmlFull", "true"}, {"maxCompressedSize", compressed}, {"maxInputSize", input}});
        return answers;
    };
    struct Case {
        const char* getter;
        Answers answers;
        std::vector<std::string> absent;
    };
    // The `absent` keys include near misses: "verfahren " with a trailing blank and
    // "ValidReceiver" with a capital letter show that a key has to match exactly.
    const Case cases[] = {
        {"tovi_plugin_get_processinginformation_service_uzbescheid_uzmitteilung",
         withSizes("524288000", "471859200"), {"allowMultipleData", "verfahren "}},
        {"tovi_plugin_get_processinginformation_service_uzantwort", withSizes("62914560", "56623104"),
         {"allowMultipleData", "ValidReceiver"}},
        {"tovi_plugin_get_processinginformation_service_uzkurzmitteilung", common,
         {"validateXmlFull", "maxCompressedSize", "maxInputSize", "allowMultipleData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        int deleted = 0;
        auto service = build<IProcessingInfoService>(c.getter, deleted);
        for (const auto& [key, expected] : c.answers) {
            std::string value;
            EXPECT_TRUE(service->getProperty(key, value)) << key;
            EXPECT_EQ(value, expected) << key;
        }
        for (const std::string& key : c.absent) {
            // The preset text proves that a failed lookup leaves the caller's string alone.
            std::string value = "unchanged";
            EXPECT_FALSE(service->getProperty(key, value)) << key;
            EXPECT_EQ(value, "unchanged");
        }
    }
}

TEST_F(PluginModuleTest, SchemaResolverServesTheEmbeddedSchemasWithTheirTrueSizes) {
    int deleted = 0;
    auto resolver = build<ISchemaResolverService>("tovi_plugin_get_schema_resolver_service", deleted);
    std::string name = "unchanged";
    ASSERT_TRUE(resolver->getRootSchemaName(name));
    EXPECT_EQ(name, "ravlin11_bereitstellung_extern.xsd");
    name = "unchanged";
    EXPECT_FALSE(resolver->getSecondSchemaName(name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(resolver->getSchemaVersion(), "RavlinBereitstellung_4.2.5");
    EXPECT_EQ(resolver->getSchemaLocation(), "");

    for (const char* schema :
         {"Anhaenge-simple-4.xsd", "RavlinBereitstellung_4_2_5.xsd", "ravlin11_bereitstellung_extern.xsd"}) {
        SCOPED_TRACE(schema);
        const unsigned char* data = nullptr;
        int inflatedSize = 0;
        int compressedSize = 0;
        ASSERT_TRUE(resolver->getSchema(schema, data, inflatedSize, compressedSize));
        ASSERT_NE(data, nullptr);
        ASSERT_GT(compressedSize, 0);
        // Inflating with the reported sizes ties them to the data. The rfind with position 0 looks
        // at the start of the text only, so the result 0 means that it begins with the XML
        // declaration.
        const std::string text =
            inflate(data, static_cast<std::size_t>(compressedSize), static_cast<std::size_t>(inflatedSize));
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    }
    // A wrong capital, a name that is not embedded and an empty name all miss. The two sizes
    // behave differently then: the inflated size is set to 0, while the compressed size keeps the
    // caller's -1.
    for (const char* unknown : {"anhaenge-simple-4.xsd", "TransferHeader_11.xsd", ""}) {
        const unsigned char* data = nullptr;
        int inflatedSize = -1;
        int compressedSize = -1;
        EXPECT_FALSE(resolver->getSchema(unknown, data, inflatedSize, compressedSize)) << unknown;
        EXPECT_EQ(inflatedSize, 0);
        EXPECT_EQ(compressedSize, -1);
    }
}

// The module finds the host's factories in the host library of this process: a change to the table here is
// what the plug-in sees.
TEST_F(PluginModuleTest, UsesTheFactoryTableOfTheHostLibrary) {
    int deleted = 0;
    auto service = build<IRavlinDataProcessingService>(
        "tovi_plugin_get_ravlindataprocessing_service_antwort", deleted);
    Datensatz datensatz("<Ravlin/>", "UZSonstiges");
    // Cleared first, so that the one entry counted below comes from this check, which refuses the
    // data type.
    hostLogger().clear();
    EXPECT_EQ(service->checkDatensatz(&datensatz, 0), 610301111);
    ASSERT_EQ(hostLogger().entries().size(), 1u);
    EXPECT_EQ(hostLogger().entries()[0].level, 4);

    // The same call with a null logger has to return the same number and write nothing. The
    // factories are restored before the last expectation, so the table is in order again however
    // that one turns out.
    setNullFactory(kFactoryPluginLogger);
    hostLogger().clear();
    EXPECT_EQ(service->checkDatensatz(&datensatz, 0), 610301111);
    restoreDefaultFactories();
    EXPECT_TRUE(hostLogger().entries().empty());
}

TEST_F(PluginModuleTest, SelectListServiceHasNoLists) {
    int deleted = 0;
    auto service = build<ISelectListService>("tovi_plugin_get_selectlist_service", deleted);
    SelectListEntries entries;
    // Asking for a list gives an error number and leaves the entries empty.
    EXPECT_EQ(service->getSelectList("Bundeslaender", entries), 610001008);
    EXPECT_TRUE(entries.empty());
}

} // namespace
