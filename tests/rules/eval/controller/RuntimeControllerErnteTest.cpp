// The controller over the shared rule set as a rule-set author writes for it: a form numbered by its USB index
// field, a container template over the form's USBs, and a template written as text over a field's rows.
#include "ControllerFixture.h"
#include "rules/eval/data/ValidationLogger.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"
#include "rules/eval/iteration/TemplateIteration.h"
#include "rules/eval/iteration/TemplateText.h"
#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/RtDataStore.h"
#include "tests/rules/eval/data/RecordingRuntimeLogger.h"
#include "tests/rules/fixture/Regelmenge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using testing::Builder;
using testing::TestController;

DatenartBeschreibung ernte(bool z07dv)
{
    DatenartBeschreibung datenart = fixture::datenart();
    datenart.z07dv = z07dv;
    return datenart;
}

// One evaluation over the "Ernte" rule set, plain or of the data type Z07DV.
class ErnteAuswertung {
public:
    explicit ErnteAuswertung(bool z07dv = false) : datenart(ernte(z07dv)), regelmenge(datenart) {}

    void wert(const std::string& name, std::vector<std::int32_t> indices, std::int32_t usb, const std::string& text)
    {
        const RtInternalIdentifier identifier(name, std::move(indices), usb);
        store.registriereWert(identifier, text, text);
        store.registriereInstanz(identifier);
    }
    // A farm form of the USB whose USB index field holds `hofnummer`, registered as a loader does.
    void hof(std::int32_t usb, const std::string& hofnummer)
    {
        wert("Hofnummer", {1, 1}, usb, hofnummer);
        store.getWiederholungen().registriereUsbWert(RtInternalIdentifier("Hofnummer", {1, 1}, usb), hofnummer);
    }

    DatenartBeschreibung datenart;
    fixture::Regelmenge regelmenge;
    EvaluationContext kontext;
    testing::RecordingRuntimeLogger log;
    ValidationLogger logger{log};
    RtDataStore store{regelmenge.validierung(), &kontext, nullptr};
    TestController controller{nullptr, &store, &logger, &kontext, &regelmenge.validierung()};
};

TEST(RuntimeControllerErnte, UsbNumberingOfAFormReadsTheNumbersItsUsbIndexFieldGave)
{
    ErnteAuswertung e;
    e.hof(1, "7");
    e.hof(2, "8");
    const RepetitionIndexMap& wiederholungen = e.store.getWiederholungen();
    EXPECT_EQ(wiederholungen.vergebeneNummer(RtInternalIdentifier("/Hof", {1}, 2)), 2);
    EXPECT_EQ(e.controller.usbNumberingHasGap("Hof"), 2);
    // The query changed nothing: no number handed out, no conflict, every rule still evaluated.
    EXPECT_EQ(wiederholungen.letzteNummer(), 2);
    EXPECT_FALSE(wiederholungen.hatKonflikt());
    EXPECT_TRUE(e.controller.usbIndexFieldsValid());
    EXPECT_TRUE(e.controller.gruende.empty());
}

TEST(RuntimeControllerErnte, UsbNumberingHasAGapWhereANumberedFormIsMissing)
{
    ErnteAuswertung e;
    e.hof(1, "7");
    e.store.getWiederholungen().registriereUsbWert(RtInternalIdentifier("Hofnummer", {1, 1}, 2), "8");
    e.hof(3, "9");
    // Forms under the numbers 1 and 3 only.
    EXPECT_EQ(e.controller.usbNumberingHasGap("Hof"), 1);
    // A form whose USB got no number counts after all others, as numbering would give it the next number.
    e.wert("Posten", {1, 1}, 2, "5");
    e.wert("Posten", {1, 1}, 4, "5");
    EXPECT_EQ(e.controller.usbNumberingHasGap("Hof"), 2);
    EXPECT_EQ(e.store.getWiederholungen().letzteNummer(), 3);
    EXPECT_FALSE(e.store.getWiederholungen().hatKonflikt());
}

TEST(RuntimeControllerErnte, ContainerTemplateIsClippedToTheUsbsOfItsForm)
{
    ErnteAuswertung e(true);
    e.wert("Posten", {1, 1}, 2, "5");
    const TemplateDefinition hof = Builder().setName("/Hof").setUsbLayer(1, 3).addLayer(1).build();
    TemplateIteration iteration(hof, IterationState());
    EXPECT_TRUE(e.controller.limitToStore(iteration, hof));
    EXPECT_EQ(iteration.getRanges().getEnds(), (std::vector<std::int32_t>{2, 1}));
    // Under Z07DV the form of USB 2 exists as the container of its amount.
    EXPECT_EQ(e.controller.anyExistsWithoutValue(IterationState(), {hof}), 1);
}

TEST(RuntimeControllerErnte, TemplateTextOverAFieldsRowsSeesEveryRow)
{
    ErnteAuswertung e;
    for (const std::int32_t zeile : {1, 2, 3}) {
        e.wert("Posten", {1, zeile}, 1, std::to_string(zeile));
    }
    const IterationState form({1, 1}, "");
    const OXARationalNumber text = e.controller.sum(form, {parseTemplate("Posten@e@e@1-20").getDefinition()});
    const OXARationalNumber gebaut = e.controller.sum(
        form, {Builder().setName("Posten").setUsbLayer(-1).addLayer(-1).addLayer(1, 20).setRelative(true).build()});
    for (const OXARationalNumber& summe : {text, gebaut}) {
        EXPECT_EQ(summe.getValue(), RationalNumber(6));
        // The rows were clipped from 20 to 3, so the sum of these unsigned amounts may be larger.
        EXPECT_TRUE(summe.getMayBeLarger());
        EXPECT_FALSE(summe.getMayBeSmaller());
        EXPECT_FALSE(summe.isMissing());
    }
}

} // namespace
} // namespace ravlinrules_52_0
