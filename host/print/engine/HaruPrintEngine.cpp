/*
 * Turns one data block and its template into a PDF with a layout record beside it. createPdf()
 * fills a data service from the print data and passes it to renderBlock(), which sets up the
 * variable scopes, parses the template, runs its fixations, composes the pages and saves them.
 * Fixation results reach the page texts and conditions through the block scope, so the fixations
 * must run before the composition. The global scope and the last parsed template stay with the
 * engine for the next block.
 */
#include "host/print/engine/HaruPrintEngine.h"

#include "host/iface/IPrintDaten.h"
#include "host/iface/IPrintDatenIterator.h"
#include "host/iface/IPrintIdentifier.h"
#include "host/print/FormatConditionalAssignmentPredicate.h"
#include "host/print/FormatFixationExternalClass.h"
#include "host/print/PrintContextKeys.h"
#include "host/print/engine/EngineConditions.h"
#include "host/print/engine/LayoutRecord.h"
#include "host/print/engine/PageComposer.h"
#include "host/print/engine/PdfDocument.h"
#include "host/print/engine/PrintTemplate.h"
#include "host/print/engine/EngineError.h"
#include "host/print/engine/TemplateParser.h"
#include "host/print/engine/VariableScopes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

namespace tovi::print2 {
namespace {

constexpr int kPagesPerReport = 1; // the running data of a report fills no further page

// The caller's factory is asked first, so a class registered there takes precedence over an engine
// class of the same name. The result can be null, which the callers check after their cast.
BaseIntrusivePtr<BaseObject> createClass(const ObjectFactory& factory, const ObjectFactory& ownClasses,
                                         const std::string& className)
{
    BaseIntrusivePtr<BaseObject> object = factory.create(className);
    return object ? object : ownClasses.create(className);
}

void addDataFields(DataSetServiceToViDataImpl& service, const plugin2::iface::IPrintDaten& printDaten)
{
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(printDaten.createIterator());
    for (; it && it->hasNext(); it->next()) {
        const plugin2::iface::IPrintIdentifier* id = it->getPrintIdentifier();
        BaseIntrusivePtr<DataField> existing;
        // Entries without an identifier are skipped, and a path that the service already finds
        // keeps its present field.
        if (id && !service.findDataField(id->getPfad(), existing)) {
            service.addDataField(id->getPfad(), BaseIntrusivePtr<DataField>(new DataField(it->getWert())));
        }
    }
}

bool endsWithPdf(const std::string& name)
{
    // Without this check, size() - 4 would wrap around for a short name.
    if (name.size() < 4) {
        return false;
    }
    std::string tail = name.substr(name.size() - 4);
    // tolower() is undefined for negative values, hence the unsigned char. "Bericht.PDF" passes as
    // well.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".pdf";
}

} // namespace

HaruPrintEngine::HaruPrintEngine(PrintEngineSettings settings)
    : settings(std::move(settings)), globals(new FormatStateVariables)
{
    engine::registerEngineConditions(ownClasses);
    // The parameter hides the member of the same name and has been moved from, so the settings are
    // read through this->.
    globals->setIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), this->settings.printMode);
    globals->setStringVariable("tovi.print.toviPrintVersion", this->settings.printVersion);
    if (!this->settings.operatingMode.empty()) {
        globals->setStringVariable("tovi.betriebsmodus", this->settings.operatingMode);
    }
}

HaruPrintEngine::~HaruPrintEngine() = default;

int HaruPrintEngine::createPdf(plugin2::iface::IDatensatz&, plugin2::iface::IPrintDaten& printDaten,
                               const ObjectFactory& factory, const ConfigurationList&,
                               const std::string& printTemplate, bool, int, int)
{
    // The service receives a pointer to the caller's print data, which has to outlive the
    // rendering.
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service(new DataSetServiceToViDataImpl(&printDaten));
    addDataFields(*service, printDaten);
    return renderBlock(printTemplate, factory, service, printDaten.getName());
}

// Keeps the last template, so blocks with the same text are parsed once. The returned reference
// holds until a call with another text.
const engine::PrintTemplate& HaruPrintEngine::templateFor(const std::string& text)
{
    if (!parsedTemplate || text != templateText) {
        // Dropped before parsing: if the new text raises an error, the old text has no template
        // left and is parsed again when it comes back.
        parsedTemplate.reset();
        parsedTemplate = std::make_unique<engine::PrintTemplate>(engine::buildPrintTemplate(engine::parseTemplateXml(text)));
        templateText = text;
    }
    return *parsedTemplate;
}

std::string HaruPrintEngine::outputPath(const std::string& outputName) const
{
    // With the output directory "out", the name "a\B1" becomes "out/a/B1.pdf"; an absolute path
    // ignores the directory.
    std::string name = outputName.empty() ? std::string("Uebertragungsprotokoll") : outputName;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!endsWithPdf(name)) {
        name += ".pdf";
    }
    const std::filesystem::path path(name);
    return (path.is_absolute() || settings.outputDirectory.empty() ? path
                                                                    : std::filesystem::path(settings.outputDirectory) / path)
        .string();
}

int HaruPrintEngine::renderBlock(const std::string& printTemplate, const ObjectFactory& factory,
                                 BaseIntrusivePtr<DataSetServiceToViDataImpl> service, const std::string& outputName)
{
    error.clear();
    FormatState state;
    // The block scope is new for each call, while the global one is shared by all blocks of this
    // engine.
    BaseIntrusivePtr<FormatStateVariables> block(new FormatStateVariables);
    state.setVariables(kScopeGlobal, globals);
    state.setVariables(kScopeBlock, block);
    state.setService(DataSetServiceToViDataImpl::getDataSetServiceName(), service);
    try {
        const engine::PrintTemplate& parsed = templateFor(printTemplate);
        for (const auto& variable : parsed.globalVariables) {
            // A template only supplies defaults: values from the settings or from an earlier block
            // stay.
            if (!globals->hasVariable(variable.name)) {
                globals->setStringVariable(variable.name, variable.value);
            }
        }

        // One map collects the exports of all fixations; of two writes to the same name the later
        // one stays.
        SimplyTypedMap exports;
        for (const auto& fixationClass : parsed.fixations) {
            const auto fixation = dynamicPointerCast<FormatFixationExternalClass>(
                createClass(factory, ownClasses, fixationClass.className));
            if (!fixation) {
                throw engine::TemplateError("Fixierungsklasse \"" + fixationClass.className + "\" ist nicht registriert");
            }
            // Each fixation gets input variables of its own, so none sees those of another.
            SimplyTypedMap fixationVariables;
            for (const auto& variable : fixationClass.variables) {
                fixationVariables.setStringVariable(variable.name, variable.value);
            }
            fixation->onCreated(fixationClass.className);
            fixation->evaluate(state, fixationClass.exportNames, fixationVariables, exports);
        }
        // Exports become block variables after the last fixation has run. As the block scope is
        // searched first, they hide global variables of the same name, and they end with the
        // block.
        for (const auto& [name, value] : exports.entries()) {
            block->setStringVariable(name, value);
        }

        // Predicates are created when an alternative is first asked about and then reused. The
        // address can serve as key because the parsed template does not change during the call.
        std::map<const engine::Alternative*, BaseIntrusivePtr<FormatConditionalAssignmentPredicate>> conditions;
        const engine::ConditionCheck condition = [&](const engine::Alternative& alternative) {
            auto& predicate = conditions[&alternative];
            if (!predicate) {
                predicate = dynamicPointerCast<FormatConditionalAssignmentPredicate>(
                    createClass(factory, ownClasses, alternative.condition));
                if (!predicate) {
                    throw engine::TemplateError("Bedingung \"" + alternative.condition + "\" ist nicht registriert");
                }
                // Parameters are set once, right after creation and before the first evaluate().
                predicate->setParameters(alternative.parameters);
            }
            return predicate->evaluate(state, alternative.condition);
        };
        const engine::VariableLookup lookup = [&state](const std::string& name, std::string& value) {
            return engine::lookupVariable(state, name, value);
        };

        engine::PdfDocument pdf;
        const auto placed = engine::composePages(parsed, kPagesPerReport, lookup, condition, pdf);
        pdf.draw(placed, kPagesPerReport);

        const std::string path = outputPath(outputName);
        const auto directory = std::filesystem::path(path).parent_path();
        // A bare file name has no parent directory, and an empty path cannot be created.
        if (!directory.empty()) {
            std::filesystem::create_directories(directory);
        }
        pdf.save(path);
        std::ofstream record(engine::layoutRecordPath(path), std::ios::binary);
        engine::writeLayoutRecord(record, placed);
        if (!record) {
            throw engine::EngineError("Layoutprotokoll zu " + path + " kann nicht geschrieben werden");
        }
        // Reached only when nothing above has raised an error, so a failed block does not appear
        // in the list.
        writtenFiles.push_back(path);
        return 0;
    } catch (const engine::EngineError& e) {
        error = e.what();
    } catch (const std::filesystem::filesystem_error& e) {
        error = e.what();
    }
    return kPrintFailed;
}

} // namespace tovi::print2
