#pragma once
// The About window's fixed texts and where its controls stand, in design
// units of 1/1440 inch (see UnitLayout.h).

#include "ui/layout/UnitLayout.h"

#include <QCoreApplication>
#include <QString>

namespace relinkor::ui::about {

inline constexpr char kCaption[] =
    QT_TRANSLATE_NOOP("relinkor::ui::AboutWindow", "About Zarnu Relinkor");
inline constexpr char kTitle[] = QT_TRANSLATE_NOOP("relinkor::ui::AboutWindow", "Zarnu Relinkor");
inline constexpr char kVersion[] =
    QT_TRANSLATE_NOOP("relinkor::ui::AboutWindow", "Version 1.5a - April 2001 (FREEWARE)");
inline constexpr char kDescription[] = QT_TRANSLATE_NOOP(
    "relinkor::ui::AboutWindow",
    "This program can change SCSI Link on all Disk Link Styles, all External Styles and all "
    "Disk Link Midi's in a Zarnu Performance Memories UPS file. The program can also change the "
    "Equalizer settings and copy the Styles used in the UPS file to a directory.");
inline constexpr char kCredit[] =
    QT_TRANSLATE_NOOP("relinkor::ui::AboutWindow", "Made for Zarnu players. No warranty.");
inline constexpr char kOk[] = QT_TRANSLATE_NOOP("relinkor::ui::AboutWindow", "OK");

/// One of the texts above as the window shows it: in the user's language.
inline QString shown(const char* text) {
    return QCoreApplication::translate("relinkor::ui::AboutWindow", text);
}

/// The window's area inside its border.
inline constexpr int kWidth = 5730;
inline constexpr int kHeight = 3120;

inline constexpr UnitRect kIcon{240, 240, 540, 540};
inline constexpr UnitRect kTitleBox{1050, 240, 3885, 480};
inline constexpr UnitRect kVersionBox{1050, 780, 3885, 345};
inline constexpr UnitRect kDescriptionBox{1080, 1245, 3885, 1050};
inline constexpr UnitRect kCreditBox{240, 2625, 4215, 345};
inline constexpr UnitRect kOkBox{4530, 2625, 975, 345};

/// The engraved separator: a grey line and a white one just below it.
struct Line {
    int left;
    int right;
    int top;
    int pixels; // thickness, the same at every scale
};
inline constexpr Line kShadowLine{120, 5684, 2445, 1}; // Line1 index 1, grey
inline constexpr Line kLightLine{105, 5654, 2460, 2};  // Line1 index 0, white

} // namespace relinkor::ui::about
