// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ChildRestore.h"

#include <QFile>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "settings/ChildPos.h"
#include "settings/ProfileSettings.h"

namespace {

void PlaceChild(QMdiArea& area, QMdiSubWindow& child, const ChildPos& pos) {
  const QPoint topLeft = area.viewport()->mapFromGlobal(QPoint(pos.left, pos.top));
  // ParseChildPos lets only reachable rectangles through: the sizes fit int.
  child.setGeometry(QRect(topLeft, QSize(pos.right - pos.left, pos.bottom - pos.top)));
}

}  // namespace

int RestoreChildWindows(CProfileSettings& settings, QMdiArea& area, CChildWindowOpener& opener) {
  const int count = settings.GetProfileInt(kChildSection, "ChildNo", 0);
  // The main window is not shown yet: lay out its bars now, so that the MDI area
  // already lies where it will be shown.
  if (QLayout* layout = area.window()->layout()) layout->activate();
  for (int n = 1; n <= count && n <= kMaxChildEntries; ++n) {
    const std::optional<ChildPos> pos = ReadChildPos(settings, n);
    if (!pos) continue;
    QMdiSubWindow* child =
        opener.OpenChildWindow(QFile::decodeName(QByteArray::fromStdString(pos->name)));
    if (!child) continue;
    PlaceChild(area, *child, *pos);
    opener.SetChildCaretPos(child, QPoint(pos->caretX, pos->caretY));
  }
  return count;
}
