/*
 * Finds the page description for a print, preferring the user's own template to the built-in one.
 * getPageDescription reads the setting through readSetting, lets readTemplateFile replace a path
 * by the file's content, and inflates the built-in bytes only if the text is still empty. One
 * string, description, passes through all the steps and is in turn setting, path and template
 * text. Problems with the external template are logged and do not end the search.
 */
#include "comp/tovioxa2/print/PrintUtils.h"

#include "comp/tovioxa2/HostLog.h"
#include "host/iface/FactoryLookup.h"
#include "host/iface/IEinstellungen.h"
#include "host/iface/IFileSystemObject.h"
#include "util/FilePath.h"
#include "util/TextSearch.h"

#include <zlib.h>

#include <exception>
#include <memory>

namespace tovi::oxa2 {
namespace {

constexpr int kProgress = 2;
constexpr int kError = 4;

// False when there is no settings object; then the setting names no file either.
bool readSetting(plugin2::iface::IPluginContext* context, std::string& description)
{
    const auto factory = plugin2::iface::getFactory<plugin2::iface::kFactoryEinstellungen>();
    if (!factory) {
        logToHost(kError, "Factory fuer ToVi-Einstellungen koennen nicht instanziiert werden");
    }
    // A missing factory ends up here as a null object too, so that case logs both lines.
    const plugin2::iface::IEinstellungen* settings = factory ? factory(context) : nullptr;
    if (!settings) {
        logToHost(kError, "Kann Objekt fuer ToVi-Einstellungen nicht instanziieren");
        return false;
    }
    // A failed read is only logged. The caller then goes on with whatever description holds, and
    // an empty text leads to the built-in template.
    if (settings->getString(PrintUtils::kDruckvorlageSetting, description) != 0) {
        logToHost(kError, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    return true;
}

// A failing status query counts as "no file", so that the print goes on with the setting's text.
bool isFile(const std::string& path)
{
    try {
        return util::FilePath(path).fileStatus() == util::FilePath::regularFile;
    } catch (const std::exception& e) {
        logToHost(kError, std::string("Status der Druckvorlage kann nicht ermittelt werden: ") + e.what());
        return false;
    }
}

void readTemplateFile(plugin2::iface::IPluginContext* context, std::string& description)
{
    const auto factory = plugin2::iface::getFactory<plugin2::iface::kFactoryFileSystemObject>();
    // The file object is owned here and freed on each return, unlike the settings object, which is
    // only borrowed.
    const std::unique_ptr<plugin2::iface::IFileSystemObject> file(factory ? factory(context) : nullptr);
    if (!file) {
        logToHost(kError, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    file->setPath(description);
    if (!isFile(description)) {
        return;
    }
    logToHost(kProgress, "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
                         "Interpretiere sie als Dateipfad.");
    // The content is read into the string that held the path, so the message below asks the file
    // object for the path instead.
    if (!file->readFile(description)) {
        logToHost(kError, "Die Druckvorlage \"" + file->getPath() + "\" konnte nicht gelesen werden");
    }
}

} // namespace

bool PrintUtils::getPageDescription(plugin2::iface::IPluginContext* context, const unsigned char* compressed,
                                    std::size_t compressedSize, std::size_t inflatedSize, std::string& description)
{
    description.clear();
    // The marker may stand anywhere in the text. A setting without it, even an empty one, is tried
    // as a path.
    if (readSetting(context, description) && !util::contains(description, "<?xml")) {
        readTemplateFile(context, description);
    }
    if (!description.empty()) {
        logToHost(kProgress, std::string("tovi::oxa2::PrintUtils::getPageDescription") + "  Externe Druckvorlage verwendet");
        return true;
    }
    if (!compressed) {
        return false;
    }
    // zlib writes into memory that must already exist, so the string gets its full size first.
    // length goes in as the capacity and comes back as the number of bytes written: with room for
    // 1000 and 900 written, the text is cut to 900.
    description.resize(inflatedSize);
    uLongf length = static_cast<uLongf>(inflatedSize);
    const int status = uncompress(reinterpret_cast<Bytef*>(description.data()), &length, compressed,
                                  static_cast<uLong>(compressedSize));
    // After a failure the text is emptied, so that no half-inflated template reaches the caller.
    description.resize(status == Z_OK ? length : 0);
    return status == Z_OK;
}

} // namespace tovi::oxa2
