// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ChildRestore.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <utility>
#include <vector>

#include "settings/ChildPos.h"
#include "settings/ProfileSettings.h"

namespace {

// ParseChildPos lets only reachable rectangles through: the sizes fit int.
QRect ScreenRectOf(const ChildPos& pos) {
  return QRect(QPoint(pos.left, pos.top), QSize(pos.right - pos.left, pos.bottom - pos.top));
}

void PlaceChild(QMdiArea& area, QMdiSubWindow& child, const QRect& screenRect) {
  child.setGeometry(QRect(area.viewport()->mapFromGlobal(screenRect.topLeft()), screenRect.size()));
}

// Places the restored windows again once the main window is on the screen: only then
// is its geometry final (maximized, or where the window manager put it), and with it
// the screen position of the MDI area. Its first paint comes after that.
class ChildPlacer final : public QObject {
 public:
  explicit ChildPlacer(QMdiArea& area) : QObject(&area), m_area(area) {
    area.viewport()->installEventFilter(this);
  }
  void Add(QMdiSubWindow* child, const QRect& screenRect) {
    m_children.push_back({child, screenRect});
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || m_queued) return false;
    m_queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          for (const auto& [child, screenRect] : m_children) {
            if (child) PlaceChild(m_area, *child, screenRect);
          }
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QMdiArea& m_area;
  std::vector<std::pair<QPointer<QMdiSubWindow>, QRect>> m_children;
  bool m_queued = false;
};

}  // namespace

int RestoreChildWindows(CProfileSettings& settings, QMdiArea& area, CChildWindowOpener& opener) {
  const int count = settings.GetProfileInt(kChildSection, "ChildNo", 0);
  // The main window is not shown yet: lay out its bars now, so that the MDI area
  // already lies where it will be shown.
  if (QLayout* layout = area.window()->layout()) layout->activate();
  ChildPlacer* placer = nullptr;
  for (int n = 1; n <= count && n <= kMaxChildEntries; ++n) {
    const std::optional<ChildPos> pos = ReadChildPos(settings, n);
    if (!pos) continue;
    QMdiSubWindow* child = opener.OpenChildWindow(pos->name);
    if (!child) continue;
    PlaceChild(area, *child, ScreenRectOf(*pos));
    if (!placer) placer = new ChildPlacer(area);
    placer->Add(child, ScreenRectOf(*pos));
    opener.SetChildCaretPos(child, QPoint(pos->caretX, pos->caretY));
  }
  return count;
}
