#include "ui/copy/CpyForm.h"

namespace relinkor::ui {

CpyForm::CpyForm(const PerformanceTable& table, PlatformTools& platform, QWidget* parent)
    : QDialog(parent), table_(table), platform_(platform) {
    setObjectName(QStringLiteral("CpyForm"));
    setWindowTitle(QStringLiteral("Copy Disk Link Styles"));
    (void)table_;
    (void)platform_;
}

} // namespace relinkor::ui
