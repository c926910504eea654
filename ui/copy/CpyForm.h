#pragma once
// The style copying dialog: copies the style files the loaded UPS file uses,
// its 111 Disk Link Styles and the styles of its floppy-linked performance
// records, from a From folder to a To folder, and reports each set's result.

#include "core/format/PerformanceTable.h"
#include "core/styles/StyleCopier.h"
#include "ui/layout/UnitLayout.h"
#include "ui/platform/PlatformTools.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace relinkor::ui {

class WindowStyle;

class CpyForm : public QDialog {
    Q_OBJECT
public:
    CpyForm(const PerformanceTable& table, PlatformTools& platform, QWidget* parent = nullptr);

    /// The title of the folder browser.
    static QString folderBrowserTitle() { return tr("Copy Styles used in UPS-file"); }

    /// The chosen folders as the browser returned them; empty until chosen.
    const QString& fromFolder() const { return fromFolder_; }
    const QString& toFolder() const { return toFolder_; }

    /// The factor by which the layout was enlarged so that every caption fits.
    double layoutScale() const { return scale_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& toolTip);
    void applyLayout(double scale);
    void fitLayoutToFont();
    void resetToStartState();

    // Click handlers.
    void fromDirClicked();
    void toDirClicked();
    void cpyStylesClicked();

    QString chooseFolder(const QString& current);
    void showFolder(QLabel* label, const QString& folder);
    void applyCopyButtonRule();
    void copySet(StyleSet set);
    static QString detailsText(StyleSet set, const StyleFileTally& tally);
    static QString resultText(StyleSet set, const StyleCopyResult& result);
    void showProgress(std::size_t done, std::size_t total);

    const PerformanceTable& table_;
    PlatformTools& platform_;

    QString fromFolder_;
    QString toFolder_;

    UnitLayout layout_;
    WindowStyle* style_ = nullptr;
    bool placed_ = false;
    double scale_ = 1.0;

    QGroupBox* styleSetsFrame_ = nullptr;
    QCheckBox* diskLinkStylesBox_ = nullptr;
    QCheckBox* performanceStylesBox_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* foldersCaption_ = nullptr;
    QPushButton* fromFolderButton_ = nullptr;
    QLabel* fromFolderLabel_ = nullptr;
    QPushButton* toFolderButton_ = nullptr;
    QLabel* toFolderLabel_ = nullptr;
    QProgressBar* copyProgress_ = nullptr;
};

} // namespace relinkor::ui
