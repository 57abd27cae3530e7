#pragma once

#include <QFunctionPointer>
#include <filesystem>
#include <string_view>
#include <vector>

namespace mirupot {

// Where a module of the program's own (the audio module, the print module) is, for a program in
// this directory: beside it (a build tree, an unpacked copy), then in the installed tree's
// library directory, found from the program's place so that a moved tree still finds it.
std::vector<std::filesystem::path> modulePlaces(const std::filesystem::path& programDirectory,
                                                std::string_view file);

// Loads the module from the first of these places (absolute paths) that holds a loadable one
// and returns its entry point, the symbol named; nullptr without one. `what` names the module in
// the warnings. The module stays loaded: Qt's types keep static data in the libraries it brought.
QFunctionPointer loadModuleEntry(const std::vector<std::filesystem::path>& places,
                                 const char* symbol, const char* what);

}  // namespace mirupot
