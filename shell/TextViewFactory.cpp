// Interim: a plain editor until the text view exists.
#include "shell/TextViewFactory.h"

#include <QPlainTextEdit>

QWidget* CreateKelvoraView(CKelvoraDoc*, QWidget* parent) { return new QPlainTextEdit(parent); }
