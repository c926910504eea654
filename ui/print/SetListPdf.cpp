#include "ui/print/SetListPdf.h"

#include "core/files/FileAccess.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsFileGuard.h"
#include "export/ExportError.h"
#include "ui/platform/PathConversion.h"
#include "ui/print/SetListPainter.h"

#include <QPaintEngine>
#include <QPrinter>

namespace relinkor::ui {

namespace fs = std::filesystem;

namespace {

QString qtPathOf(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

/// Gives a printer back the output file name it had when it leaves scope.
class OutputNameKept {
public:
    explicit OutputNameKept(QPrinter& printer)
        : printer_(printer), name_(printer.outputFileName()) {}
    ~OutputNameKept() { printer_.setOutputFileName(name_); }
    OutputNameKept(const OutputNameKept&) = delete;
    OutputNameKept& operator=(const OutputNameKept&) = delete;

private:
    QPrinter& printer_;
    QString name_;
};

/// Paints `list` through `printer` into a new file renamed over `path`, with
/// the UPS file guard before the drawing and just before the rename.
void paintIntoFile(const SetList& list, QPrinter& printer, const fs::path& path,
                   const fs::path& upsFile) {
    const std::string name = displayName(path);
    try {
        requireNoUpsFileAt(path, upsFile, kPdfRefusal);
        replaceFile(path, [&](const fs::path& temporary) {
            const OutputNameKept kept(printer);
            printer.setOutputFileName(qtPathOf(temporary));
            try {
                paintSetList(list, printer);
            } catch (const std::exception& error) {
                throw ReplaceError(ReplaceError::Step::Write, error.what());
            }
            requireNoUpsFileAt(path, upsFile, kPdfRefusal);
        });
    } catch (const UpsFileTargetError& refused) {
        throw ExportError(refused.id(), refused.args(), Written::Nothing);
    } catch (const ReplaceError& error) {
        throw ExportError(ErrorId::CannotWritePdf, {name, "", error.what()});
    }
}

/// Whether `printer` draws the pages of a print preview (the preview's own
/// engine records pictures and writes no file).
bool drawsPreview(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

} // namespace

void saveSetListPdf(const SetList& list, const fs::path& path, const fs::path& upsFile) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setCreator(QStringLiteral("Zarnu Relinkor"));
    printer.setDocName(QString::fromStdString(list.title));
    setUpSetListPage(printer);
    paintIntoFile(list, printer, path, upsFile);
}

void printSetList(const SetList& list, QPrinter& printer, const fs::path& upsFile) {
    const QString output = printer.outputFileName();
    if (output.isEmpty() || drawsPreview(printer)) {
        paintSetList(list, printer);
        return;
    }
    paintIntoFile(list, printer, toFsPath(output), upsFile);
}

} // namespace relinkor::ui
