#pragma once

// The lists that the manual pages and the shell completions take from the
// program's own tables, by the name of their placeholder:
//
//   @LINK_TARGETS@      ID0 ID1 ... Floppy
//   @EQ_OPTIONS@        --low-freq --low-gain --high-freq --high-gain
//   @EQ_VALUE_ROWS@     one row of the completion table a band:
//                       * --low-freq = 200Hz 400Hz
//   @MAN_LINK_TARGETS@  *ID0*, *ID1*, ... or *Floppy*
//   @MAN_EQ_SYNOPSIS@   [*--low-freq* _F_] [*--low-gain* _G_] ...
//   @MAN_EQ_OPTIONS@    a paragraph a band: *--low-freq* _F_, then its values
//   @MAN_EXPORT_COLUMNS@  *Group*, *Performance*, ... and *Midi link*
//   @EXPORT_COLUMN_COUNT@ seven

#include "Placeholders.h"

namespace relinkor {

TextLists programLists();

} // namespace relinkor
