/*
 * Pairs a singular that spells out its 1 with a plural that keeps %n for the count; nothing is
 * counted or filled in here.
 */
#include "core/format/CommonWords.h"

#include "core/errors/Translatable.h"

namespace relinkor {

Counted memoriesCount() {
    return {RELINKOR_TR_NOOP("relinkor::Words", "1 memory"),
            RELINKOR_TR_N_NOOP("relinkor::Words", "%n memories")};
}

Counted diskLinkStylesCount() {
    return {RELINKOR_TR_NOOP("relinkor::Words", "1 Disk Link Style"),
            RELINKOR_TR_N_NOOP("relinkor::Words", "%n Disk Link Styles")};
}

const char* diskLinkStyleNumbered() {
    return RELINKOR_TR_NOOP("relinkor::Words", "Disk Link Style %1");
}

} // namespace relinkor
