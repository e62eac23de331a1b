// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/TextViewFactory.h"

#include "shell/KelvoraDoc.h"
#include "textdoc/KelvoraView.h"
#include "textdoc/TextDocument.h"

// Every window on a document shows the document's one text.
QWidget* CreateKelvoraView(QObject* doc, QWidget* parent) {
  return new CKelvoraView(TextBufferOf(*qobject_cast<CKelvoraDoc*>(doc)), parent);
}
