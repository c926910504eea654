#include "ui/restore/BackupTimes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMap>

namespace relinkor::ui {

namespace {

/// The locale's short time format, with the seconds after the minutes.
QString timeFormat(const QLocale& locale, bool withSeconds) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (withSeconds && !format.contains(QLatin1Char('s'))) {
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    }
    return format;
}

} // namespace

QString backupTimeText(BackupTime time, bool withSeconds) {
    const QDateTime local =
        QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count()).toLocalTime();
    const QLocale locale;
    //: The date of a backup in the restore list: the day, the month's short
    //: name, the year (Qt's date format).
    const QString date = locale.toString(
        local.date(), QCoreApplication::translate("relinkor::ui::BackupTimes", "d MMM yyyy"));
    const QString clock = locale.toString(local.time(), timeFormat(locale, withSeconds));
    //: A backup's date (%1) and time of day (%2) in the restore list.
    return QCoreApplication::translate("relinkor::ui::BackupTimes", "%1, %2").arg(date, clock);
}

QStringList backupTimeTexts(const std::vector<BackupTime>& times) {
    QStringList minutes;
    QMap<QString, int> counts;
    for (const BackupTime time : times) {
        minutes << backupTimeText(time);
        ++counts[minutes.last()];
    }
    QStringList texts;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const QString& minute = minutes[static_cast<qsizetype>(i)];
        texts << (counts.value(minute) > 1 ? backupTimeText(times[i], true) : minute);
    }
    return texts;
}

} // namespace relinkor::ui
