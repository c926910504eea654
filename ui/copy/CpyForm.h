#pragma once
// The style copying dialog. (Placeholder: the dialog itself is being built.)

#include <QDialog>

#include "core/PerformanceTable.h"
#include "ui/platform/PlatformTools.h"

namespace relinkor::ui {

class CpyForm : public QDialog {
    Q_OBJECT
public:
    CpyForm(const PerformanceTable& table, PlatformTools& platform, QWidget* parent = nullptr);

private:
    const PerformanceTable& table_;
    PlatformTools& platform_;
};

} // namespace relinkor::ui
