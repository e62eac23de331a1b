#include "shell/TextViewFactory.h"

#include "shell/KelvoraView.h"
#include "shell/TextDocument.h"

// Every window on a document shows the document's one text.
QWidget* CreateKelvoraView(CKelvoraDoc* doc, QWidget* parent) {
  return new CKelvoraView(TextBufferOf(*doc), parent);
}
