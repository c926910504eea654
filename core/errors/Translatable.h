#pragma once
// Marks a text of the core's own tables as one that a front end translates:
// RELINKOR_TR_NOOP(context, text) is the text itself, and the windows'
// translation tools read it as Qt's QT_TRANSLATE_NOOP (lupdate's
// -tr-function-alias), so each word is written once, where the core keeps
// it. The context names the table the text belongs to.

#define RELINKOR_TR_NOOP(context, text) text
