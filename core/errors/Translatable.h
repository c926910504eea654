#pragma once
// Marks a text of the core's own tables as one that a front end translates:
// RELINKOR_TR_NOOP(context, text) is the text itself, and the windows'
// translation tools read it as Qt's QT_TRANSLATE_NOOP (lupdate's
// -tr-function-alias), so each word is written once, where the core keeps
// it. The context names the table the text belongs to.
// RELINKOR_TR_N_NOOP(context, text) marks the text of a count (its %n the
// count), which a translation gives in each of its plural forms; lupdate
// reads it as QT_TRANSLATE_N_NOOP.

#define RELINKOR_TR_NOOP(context, text) text
#define RELINKOR_TR_N_NOOP(context, text) text
