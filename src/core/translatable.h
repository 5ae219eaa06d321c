#pragma once
// Marks a text the user reads so that Qt's lupdate collects it into the
// catalogues; here it is the text itself. The toolkit translates it where it
// is shown (app/qt_ui.cpp), under the context the mark names. The definition
// is token for token the toolkit's own, so the two may meet in one file.
#define QT_TRANSLATE_NOOP(scope, x) x
