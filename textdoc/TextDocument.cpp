// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdoc/TextDocument.h"

#include <QDir>
#include <QTextDocument>

#include "platform/FileIo.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "platform/UiSeam.h"
#include "shell/KelvoraDoc.h"
#include "textdoc/TextBuffer.h"

namespace {

// Connects a document object to its text buffer and runs loading, saving and the question before
// closing. The buffer is a direct child of the document, and finding none means that there is no
// text to save. The save question leads to DoFileSave(), which settles the name, and on to
// SaveTextDocument(), which composes, writes and only then marks the text as saved. Their results
// travel back up, so a failed or cancelled step stops the close.
QString U(const char* text) { return QString::fromUtf8(text); }

QWidget* Owner(const CKelvoraDoc& doc) { return doc.FirstView(); }

}  // namespace

CTextBuffer* ExistingTextBuffer(const CKelvoraDoc& doc) {
  return doc.findChild<CTextBuffer*>(QString(), Qt::FindDirectChildrenOnly);
}

CTextBuffer* TextBufferOf(CKelvoraDoc& doc) {
  if (CTextBuffer* buffer = ExistingTextBuffer(doc)) return buffer;
  auto* buffer = new CTextBuffer(&doc);
  QTextDocument* text = buffer->Document();
  // The two connections keep both modified flags in step. They do not loop, because QTextDocument
  // signals only a real change of its flag.
  QObject::connect(text, &QTextDocument::modificationChanged, &doc,
                   [&doc](bool modified) { doc.SetModifiedFlag(modified); });
  QObject::connect(&doc, &CKelvoraDoc::modifiedChanged, text, [text](bool modified) {
    if (!modified) text->setModified(false);
  });
  return buffer;
}

bool LoadTextDocument(CKelvoraDoc& doc, const std::string& fileName) {
  std::optional<WaitCursor> wait(std::in_place);
  std::string bytes;
  QString reason;
  if (!ReadTextFile(fileName, bytes, reason)) {
    // Ends the wait cursor before the message box waits for the user.
    wait.reset();
    Ui().ShowMessage(Owner(doc), FileFailureText(ShownFileName(fileName),
                                                 U("ファイル を読み出し出来ません."), reason));
    return false;
  }
  // The buffer is made and filled only after the read succeeded, so a failure leaves the
  // document's text as it was.
  TextBufferOf(doc)->Load(std::move(bytes));
  doc.SetModifiedFlag(false);
  return true;
}

bool SaveTextDocument(CKelvoraDoc& doc, const std::string& fileName) {
  CTextBuffer* buffer = ExistingTextBuffer(doc);
  if (!buffer) return true;
  QString reason;
  std::optional<WaitCursor> wait(std::in_place);
  std::optional<std::string> bytes = buffer->Compose(reason);
  // The test short-circuits: text that cannot be encoded never reaches WriteTextFile. Either
  // failure puts its explanation in reason.
  if (!bytes || !WriteTextFile(fileName, *bytes, reason)) {
    wait.reset();
    Ui().ShowMessage(Owner(doc), FileFailureText(ShownFileName(fileName),
                                                 U("ファイル に書き込み出来ません."), reason));
    return false;
  }
  // Must follow the write, which still needs the bytes that are moved away here.
  buffer->MarkSaved(std::move(*bytes));
  doc.SetModifiedFlag(false);
  if (AbsoluteFileName(fileName) != doc.GetFileName()) doc.SetFileName(fileName);
  return true;
}

bool DoFileSave(CKelvoraDoc& doc) {
  if (!ExistingTextBuffer(doc)) return true;
  std::string fileName = doc.GetFileName();
  if (fileName.empty()) {
    const QString path = Ui().AskSaveFileName(Owner(doc), U("名前を付けて保存"),
                                              QDir::current().filePath(doc.GetTitle()));
    // An empty path means that no name was chosen; returning false also keeps a closing document
    // open.
    if (path.isEmpty()) return false;
    fileName = FileSystemName(path);
  }
  return SaveTextDocument(doc, fileName);
}

bool SaveModifiedText(CKelvoraDoc& doc) {
  if (!ExistingTextBuffer(doc) || !doc.IsModified()) return true;
  switch (Ui().AskYesNoCancel(Owner(doc), U("%1 への変更を保存しますか?").arg(doc.GetTitle()))) {
    case QMessageBox::Yes:
      return DoFileSave(doc);
    case QMessageBox::No:
      // The modified flag stays set, as the text is neither saved nor reset here.
      return true;
    // Covers Cancel and any answer other than Yes or No.
    default:
      return false;
  }
}
