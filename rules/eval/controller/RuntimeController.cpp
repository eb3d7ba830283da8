// The controller's members, the instance-state test and the plain accessors of the data store.
#include "rules/eval/controller/RuntimeController.h"

#include "rules/StringUtil.h"
#include "rules/eval/iteration/TemplateIteration.h"
#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/PfadFunktionen.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {

// Answers state and text queries about field instances from the data store and narrows iterations
// to the indices stored there. The existence test and the text accessor both rest on
// instanceState, so they agree on what counts as present. The constructor reads the context at
// once to copy its time, so later changes to the context's time do not reach this controller.
RuntimeController::RuntimeController(void* reserved, RtDataStore* store, ValidationLogger* logger,
                                     const EvaluationContext* context, const IMetaDataValidierung* metadata)
    : metadata(metadata), reserved(reserved), logger(logger), context(context), store(store), now(context->now)
{
}

int RuntimeController::instanceState(const RtInternalIdentifier& identifier, bool extended) const
{
    // Ancestors count only when the caller asks for them and the metadata does not rule out Z07DV;
    // the flag alone has no effect.
    const bool mitVorfahren = extended && !metadata->isNichtZ07DV();
    if (!store->existiert(identifier, mitVorfahren)) {
        return 2;
    }
    return store->hatWert(identifier) ? 0 : 1;
}

bool RuntimeController::exists(const RtInternalIdentifier& identifier, bool extended) const
{
    return instanceState(identifier, extended) != 2;
}

const std::string& RuntimeController::getText(const RtInternalIdentifier& identifier) const
{
    // The existence check passes false, so an instance that merely encloses a stored one yields
    // the empty text.
    return exists(identifier, false) ? store->getWert(identifier) : StringUtil::leererText();
}

bool RuntimeController::usbIndexFieldsValid()
{
    if (!store->getWiederholungen().hatKonflikt()) {
        return true;
    }
    regelNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

bool RuntimeController::limitToStore(TemplateIteration& iteration, const TemplateDefinition& definition) const
{
    if (iteration.layerCount() == 0) {
        return false;
    }
    const std::string formular = formularDesPfads(metadata->getPfadName(definition.getName()));
    bool cut = iteration.limitLayer(0, store->getHoechsteUsbDerFormulare({formular}));
    // A relative template's last layer is left out of the loop because limitLastLayer clips it
    // below; with 4 layers the loop covers 1 and 2.
    const std::size_t ende = iteration.isRelative() ? iteration.layerCount() - 1 : iteration.layerCount();
    for (std::size_t layer = 1; layer < ende; ++layer) {
        // The call stands left of the ||, so every layer is clipped even after an earlier one was
        // cut.
        cut = iteration.limitLayer(layer, store->maximumFuerEbene(static_cast<int>(layer))) || cut;
    }
    if (iteration.isRelative()) {
        cut = iteration.limitLastLayer(*store) || cut;
    }
    return cut;
}

std::int32_t RuntimeController::maxStoredIndex(int ebene) const
{
    // Position 0 in the store is the USB, so repetition layer 0 is position 1.
    return store->maximumFuerEbene(ebene + 1);
}

std::int32_t RuntimeController::maxStoredLastIndex() const
{
    return store->getHoechsterLetzterIndex();
}

std::int32_t RuntimeController::maxStoredUsb() const
{
    return store->maximumFuerEbene(0);
}

ValidationLogger::TimePoint RuntimeController::startTime() const
{
    return logger->startZeit();
}

} // namespace ravlinrules_52_0
