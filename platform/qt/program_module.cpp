/*
 * Finds and loads a module in two steps: one function lists candidate paths, the other tries them
 * in order until one yields the entry point. A failed candidate costs a warning at most.
 */
#include "platform/qt/program_module.h"

#include <QLibrary>
#include <QtGlobal>
#include <system_error>

#include "platform/qt/program_directory.h"

namespace mirupot {

std::vector<std::filesystem::path> modulePlaces(const std::filesystem::path& programDirectory,
                                                std::string_view file) {
    // Normalising works on the text alone: /opt/bin/../lib/m becomes /opt/lib/m without touching
    // the disk.
    return {programDirectory / file,
            (programDirectory / MIRUPOT_MODULE_DIR_FROM_BIN / file).lexically_normal()};
}

QFunctionPointer loadModuleEntry(const std::vector<std::filesystem::path>& places,
                                 const char* symbol, const char* what) {
    std::error_code error;
    for (const auto& place : places) {
        // With the error code given, a place that cannot be examined counts as absent instead of
        // throwing.
        if (!std::filesystem::exists(place, error)) continue;
        // A full path, so that no search path decides which file is loaded.
        QLibrary library(QString::fromStdString(utf8FromPath(place)));
        if (!library.load()) {
            qWarning("mirupot: the %s module does not load: %s", what,
                     qPrintable(library.errorString()));
            continue;
        }
        // QLibrary's destructor does not unload, so the entry point outlives this local object.
        if (const QFunctionPointer entry = library.resolve(symbol)) return entry;
        qWarning("mirupot: %s is no %s module", qPrintable(library.fileName()), what);
    }
    return nullptr;
}

}  // namespace mirupot
