// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowMenu.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/UiSeam.h"
#include "shell/WindowList.h"

namespace {

// Rebuilds the window entries of a menu from the MDI area's visible windows, and offers a dialog
// over the full list when the menu cannot hold them all. Entries carry a "windowEntry" property,
// by which the next fill finds and deletes them while other items stay. Both the menu and the
// dialog end by activating a subwindow of the area.
QString U(const char* text) { return QString::fromUtf8(text); }

// Hidden subwindows are left out, so positions in this list can differ from those in
// subWindowList().
QList<QMdiSubWindow*> OpenWindows(const QMdiArea& area) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area.subWindowList()) {
    if (!window->isHidden()) windows.append(window);
  }
  return windows;
}

QAction* AddEntry(QMenu& menu, const QString& text) {
  QAction* entry = menu.addAction(text);
  entry->setProperty("windowEntry", true);
  return entry;
}

}  // namespace

void FillWindowMenu(QMenu& menu, QMdiArea& area) {
  // actions() returns a list of its own, so deleting entries does not disturb the loop.
  for (QAction* action : menu.actions()) {
    if (action->property("windowEntry").toBool()) delete action;
  }
  const QList<QMdiSubWindow*> windows = OpenWindows(area);
  if (windows.isEmpty()) return;
  // The separator is marked as well; otherwise each refill would leave one more behind.
  menu.addSeparator()->setProperty("windowEntry", true);
  // -1 when no window is active or the active one is hidden; then no entry is checked.
  const int active = static_cast<int>(windows.indexOf(area.activeSubWindow()));
  int number = 1;
  for (int index : WindowMenuIndices(static_cast<int>(windows.size()), active)) {
    QMdiSubWindow* window = windows[index];
    // The number counts menu places, not windows: with 12 windows and index 10 active, that window
    // is shown as 9. It doubles as the mnemonic.
    QAction* entry = AddEntry(menu, QString("&%1 %2").arg(number++).arg(window->windowTitle()));
    entry->setCheckable(true);
    entry->setChecked(index == active);
    // A window may be closed while its entry still exists; the QPointer is then null and the click
    // does nothing.
    QObject::connect(entry, &QAction::triggered, &area, [&area, window = QPointer(window)] {
      if (window) area.setActiveSubWindow(window);
    });
  }
  if (windows.size() > kWindowMenuEntries) {
    QAction* more = AddEntry(menu, U("その他のｳｨﾝﾄﾞｳ(&M)..."));
    more->setObjectName("moreWindows");
    QObject::connect(more, &QAction::triggered, &area,
                     [&area] { ChooseWindow(area.window(), area); });
  }
}

void ChooseWindow(QWidget* owner, QMdiArea& area) {
  const QList<QMdiSubWindow*> windows = OpenWindows(area);
  QDialog dialog(owner);
  dialog.setObjectName("chooseWindowDialog");
  dialog.setWindowTitle(U("ｳｨﾝﾄﾞｳの選択"));
  auto* list = new QListWidget(&dialog);
  list->setObjectName("windowList");
  for (const QMdiSubWindow* window : windows) list->addItem(window->windowTitle());
  list->setCurrentRow(static_cast<int>(windows.indexOf(area.activeSubWindow())));
  auto* label = new QLabel(U("ｳｨﾝﾄﾞｳの選択(&W):"), &dialog);
  // With the buddy set, Alt+W on the label moves the focus to the list.
  label->setBuddy(list);
  auto* ok = new QPushButton(U("OK"), &dialog);
  ok->setObjectName("okButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton(U("ｷｬﾝｾﾙ"), &dialog);
  cancel->setObjectName("cancelButton");
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* body = new QVBoxLayout;
  body->addWidget(label);
  body->addWidget(list);
  auto* layout = new QHBoxLayout(&dialog);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  if (Ui().RunModal(dialog) != QDialog::Accepted) return;
  // Rows match `windows`, since the list was filled in that order and is not sorted. Row -1,
  // nothing selected, is turned away by the range check.
  const int row = list->currentRow();
  if (row >= 0 && row < windows.size()) area.setActiveSubWindow(windows[row]);
}
