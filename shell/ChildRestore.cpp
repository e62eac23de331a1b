/*
 * Reopens the windows listed in the settings: it reads each entry, opens its document and then
 * places the active child, which is taken to be the window just opened. An incomplete entry or a
 * document that does not open is skipped, and the rest go on.
 */
#include "shell/ChildRestore.h"

#include <QFile>
#include <QLayout>
#include <QMdiArea>

#include "shell/ChildFrame.h"
#include "shell/ChildPos.h"
#include "shell/FileCommands.h"
#include "shell/KelvoraView.h"
#include "shell/MainFrame.h"
#include "shell/ProfileSettings.h"

namespace {

void PlaceChild(CMainFrame& frame, const ChildPos& pos) {
  CChildFrame* child = frame.ActiveChild();
  if (!child) return;
  const QWidget* area = frame.MdiArea()->viewport();
  // The entry holds screen coordinates, but a child's geometry is relative to the viewport: with
  // the viewport at screen (100, 80), a saved (150, 200) becomes (50, 120).
  const QPoint topLeft = area->mapFromGlobal(QPoint(pos.left, pos.top));
  child->setGeometry(QRect(topLeft, QSize(pos.right - pos.left, pos.bottom - pos.top)));
  if (auto* view = qobject_cast<CKelvoraView*>(child->GetView())) {
    view->SetCaretPos(QPoint(pos.caretX, pos.caretY));
  }
}

}  // namespace

int RestoreChildWindows(CProfileSettings& settings, CMainFrame& frame) {
  const int count = settings.GetProfileInt(kChildSection, "ChildNo", 0);
  CFileCommands* files = CFileCommands::Of(frame);
  // The main window is not shown yet: lay out its bars now, so that the MDI area
  // already lies where it will be shown.
  if (QLayout* layout = frame.layout()) layout->activate();
  for (int n = 1; files && n <= count && n <= kMaxChildEntries; ++n) {
    const std::optional<ChildPos> pos = ReadChildPos(settings, n);
    if (!pos) continue;
    if (!files->OpenDocumentFile(QFile::decodeName(QByteArray::fromStdString(pos->name)))) continue;
    PlaceChild(frame, *pos);
  }
  return count;
}
