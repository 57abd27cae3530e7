/*
 * Finds the print module's entry point at a print, keeps it for later ones, and passes it the
 * document, the parent and two of the program's own functions. While none is found, each print
 * searches again and ends in a message box.
 */
#include "platform/qt/deferred_print_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/qt/print_painter.h"
#include "platform/qt/program_directory.h"
#include "platform/qt/program_module.h"

namespace mirupot {

namespace {

constexpr const char* kModuleFile = "libmirupot-print.so";

}  // namespace

void DeferredPrintDialog::print(const PrintDocument& document, QWidget* parent) {
    if (printWithDialog_ == nullptr) {
        // Worked out on first use, as Qt knows the program's directory only once the application
        // object exists; places set earlier win.
        if (!places_) {
            places_ = printModulePlaces(
                pathFromUtf8(QCoreApplication::applicationDirPath().toStdString()));
        }
        // The cast checks nothing: the module's function must have exactly this signature.
        printWithDialog_ = reinterpret_cast<PrintWithDialog>(
            loadModuleEntry(*places_, kPrintWithDialogSymbol, "print"));
    }
    if (printWithDialog_ != nullptr) {
        printWithDialog_(document, parent, {&preparePrintDevice, &paintPrintDocument});
        return;
    }
    qWarning("mirupot: no print module (%s), so no printing", kModuleFile);
    QMessageBox::information(
        parent, QStringLiteral("プリント"),
        QStringLiteral("印刷に つかう ファイル（%1）が 見つからないので、印刷できません。"
                       "ミルポットを インストールしなおして ください。")
            .arg(QString::fromLatin1(kModuleFile)));
}

std::vector<std::filesystem::path> printModulePlaces(
    const std::filesystem::path& programDirectory) {
    return modulePlaces(programDirectory, kModuleFile);
}

}  // namespace mirupot
