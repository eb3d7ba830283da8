// A runtime controller over the small farm rule set, with helpers that fill the data store: values, instances
// without value and the templates the tests walk. The rule set answers the data type (Z07DV or not) and the
// assessment year; the controller records why rules were not evaluated.
#pragma once

#include "rules/eval/controller/RuntimeController.h"
#include "rules/eval/data/ValidationLogger.h"
#include "rules/eval/iteration/IterationFilter.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionDatumBereich.h"
#include "rules/format/FormatDefinitionVordefiniert.h"
#include "tests/rules/eval/KleineRegelmenge.h"
#include "tests/rules/eval/data/RecordingRuntimeLogger.h"

#include <memory>
#include <string>
#include <vector>

namespace ravlinrules_52_0::testing {

class ControllerRegelmenge : public KleineRegelmenge {
public:
    ControllerRegelmenge()
    {
        container("/Weide");
        feld({"/Weide/Flaeche", "WeideFlaeche", {9, 1}, false, false, 3});
        feld({"/Hof/Betrag", "Betrag", {1, 20}, false, false, 3, zahlFormat()});
        feld({"/Hof/Datum", "HofDatum", {1, 20}, false, false, 3, datumFormat(0)});
        feld({"/Hof/Teildatum", "Teildatum", {1, 1}, false, false, 3, datumFormat(1)});
        feld({"/Hof/Zeitraum", "Zeitraum", {1, 20}, false, false, 3, zeitraumFormat()});
        feld({"/Hof/Iban", "HofIban", {1, 1}, false, false, 3,
              std::make_shared<FormatDefinitionVordefiniert>(0, 34, "IBAN")});
        feld({"/Hof/Notiz", "Notiz", {1, 20}, false, false, 3, textFormat()});
    }
    static std::shared_ptr<IFormatDefinition> datumFormat(int teilbekanntheit)
    {
        const DatumBeschreibung beschreibung{"dd.MM.yyyy", false, teilbekanntheit};
        return std::make_shared<FormatDefinitionDatum>(&beschreibung);
    }
    static std::shared_ptr<IFormatDefinition> zeitraumFormat()
    {
        const DatumBereichBeschreibung beschreibung{"dd.MM.yyyy", false, "-", 0};
        return std::make_shared<FormatDefinitionDatumBereich>(&beschreibung);
    }
    const boost::gregorian::date* getVZDatum() const override { return &vzDatum; }
    bool isNichtZ07DV() const override { return nichtZ07DV; }
    int getVZJahr() const override { return vzJahr; }

    bool nichtZ07DV = true;
    int vzJahr = 2000;
    boost::gregorian::date vzDatum{2024, 1, 1};
};

class TestController : public RuntimeController {
public:
    using RuntimeController::RuntimeController;
    void regelNichtAusgewertet(const std::string& grund) override { gruende.push_back(grund); }
    std::vector<std::string> gruende;
};

// Lets every combination through, so that only its presence makes a template indeterminate.
class AlleDurchlassen : public IterationFilter {
public:
    bool accept(const IterationState*) override { return true; }
};

class ControllerFixture {
public:
    ControllerFixture() = default;
    explicit ControllerFixture(std::vector<std::string> usbFeldnamen)
    {
        regeln.usbFeldnamen = std::move(usbFeldnamen);
    }

    void wert(const std::string& name, std::vector<std::int32_t> indices, std::int32_t usb, const std::string& text)
    {
        const RtInternalIdentifier identifier(name, std::move(indices), usb);
        store().registriereWert(identifier, text, text);
        store().registriereInstanz(identifier);
    }
    void ohneWert(const std::string& name, std::vector<std::int32_t> indices, std::int32_t usb)
    {
        const RtInternalIdentifier identifier(name, std::move(indices), usb);
        store().registriere(identifier);
        store().registriereInstanz(identifier);
    }

    RtDataStore& store()
    {
        bauen();
        return *datenStore;
    }
    TestController& controller()
    {
        bauen();
        return *rtController;
    }

    ControllerRegelmenge regeln;
    EvaluationContext kontext;
    RecordingRuntimeLogger log;
    ValidationLogger logger{log};
    AlleDurchlassen filter;

private:
    // Built on first use, so that a test can set up the rule set first.
    void bauen()
    {
        if (!datenStore) {
            datenStore = std::make_unique<RtDataStore>(regeln, &kontext, nullptr);
            rtController = std::make_unique<TestController>(nullptr, datenStore.get(), &logger, &kontext, &regeln);
        }
    }

    std::unique_ptr<RtDataStore> datenStore;
    std::unique_ptr<TestController> rtController;
};

using Builder = SemanticIndexTemplateBuilder;

// The rows `von` to `bis` of the farm's table on form 1 of USB 1.
inline TemplateDefinition posten(std::int32_t von, std::int32_t bis, IterationFilter* filter = nullptr)
{
    return Builder().setName("Posten").setUsbLayer(1).addLayer(1).addLayer(von, bis).setRelative(true).setFilter(filter).build();
}

// The farm's name on form 1 of USB 1.
inline TemplateDefinition hofName()
{
    return Builder().setName("HofName").setUsbLayer(1).addLayer(1).addLayer(1).build();
}

} // namespace ravlinrules_52_0::testing
