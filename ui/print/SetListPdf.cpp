#include "ui/print/SetListPdf.h"

#include "core/files/FileAccess.h"
#include "core/files/ReplaceFile.h"
#include "export/ExportError.h"
#include "export/WorkbookExport.h"
#include "ui/platform/PathConversion.h"
#include "ui/print/SetListPainter.h"

#include <QPrinter>

namespace relinkor::ui {

namespace {

QString qtPathOf(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

} // namespace

void saveSetListPdf(const SetList& list, const std::filesystem::path& path,
                    const std::filesystem::path& upsFile) {
    const std::string name = displayName(path);
    requireNoUpsFileAt(path, upsFile, {ErrorId::PdfIsUpsFile, ErrorId::PdfHoldsUpsFile});
    try {
        replaceFile(path, [&](const std::filesystem::path& temporary) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(qtPathOf(temporary));
            printer.setCreator(QStringLiteral("Zarnu Relinkor"));
            printer.setDocName(QString::fromStdString(list.title));
            setUpSetListPage(printer);
            try {
                paintSetList(list, printer);
            } catch (const std::exception& error) {
                throw ReplaceError(ReplaceError::Step::Write, error.what());
            }
        });
    } catch (const ReplaceError& error) {
        throw ExportError(ErrorId::CannotWritePdf, {name, "", error.what()});
    }
}

} // namespace relinkor::ui
