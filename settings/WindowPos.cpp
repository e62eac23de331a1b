// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowPos.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

#include "settings/ProfileSettings.h"
#include "settings/ScreenRect.h"
#include "settings/WindowPlacement.h"

namespace {

// The bar state: toolbar visibility and docking (QMainWindow::saveState) and the
// status bar's visibility, in our own keys under "General".
constexpr const char* kBarSection = "General";
constexpr const char* kToolBarsKey = "ToolBars";
constexpr const char* kStatusBarKey = "StatusBar";

void LoadBarState(CProfileSettings& settings, QMainWindow& frame) {
  const std::string state = settings.GetProfileString(kBarSection, kToolBarsKey);
  if (!state.empty()) frame.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
  if (frame.statusBar()) {
    frame.statusBar()->setVisible(settings.GetProfileInt(kBarSection, kStatusBarKey, 1) != 0);
  }
}

std::vector<CProfileSettings::ProfileValue> BarState(const QMainWindow& frame) {
  const QStatusBar* bar = frame.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  return {{kBarSection, kToolBarsKey, frame.saveState().toBase64().toStdString()},
          {kBarSection, kStatusBarKey, bar && !bar->isHidden() ? "1" : "0"}};
}

std::vector<ScreenRect> AvailableScreens() {
  std::vector<ScreenRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    screens.push_back({area.left(), area.top(), int64_t{area.left()} + area.width(),
                       int64_t{area.top()} + area.height()});
  }
  return screens;
}

// A reachable rectangle fits int in every figure QRect works out.
QRect ToQRect(const ScreenRect& rect) {
  return QRect(static_cast<int>(rect.left), static_cast<int>(rect.top),
               static_cast<int>(rect.Width()), static_cast<int>(rect.Height()));
}

void CentreOnScreen(QMainWindow& frame) {
  const QScreen* screen = frame.screen() ? frame.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect geometry = frame.geometry();
  geometry.moveCenter(screen->availableGeometry().center());
  frame.move(geometry.topLeft());
}

}  // namespace

bool LoadWindowPos(CProfileSettings& settings, QMainWindow& frame) {
  const std::string value = settings.GetProfileString("Settings", "WindowPos");
  if (value.empty()) {
    CentreOnScreen(frame);
    return false;
  }
  const auto placement = ParseWindowPlacement(value);
  if (!placement) return false;
  // Numbers no screen can hold count as no placement at all.
  if (!IsReachableRect(NormalRect(*placement))) {
    CentreOnScreen(frame);
    return false;
  }
  frame.setGeometry(ToQRect(BringOntoScreens(NormalRect(*placement), AvailableScreens())));
  // Never minimized at start: a window closed minimized opens as it would have been
  // restored, maximized when the flags say so.
  const bool restoresMaximized = (placement->flags & WindowPlacement::kRestoreToMaximized) != 0;
  if (placement->showCmd == WindowPlacement::kShowMaximized ||
      (placement->showCmd == WindowPlacement::kShowMinimized && restoresMaximized)) {
    frame.setWindowState(Qt::WindowMaximized);
  }
  LoadBarState(settings, frame);
  return true;
}

void SaveWindowPos(CProfileSettings& settings, const QMainWindow& frame) {
  // The zoomed state gives the flags (a window minimized from maximized keeps it), the
  // show state says what the window shows now.
  const bool maximized = frame.isMaximized();
  const bool minimized = frame.isMinimized();
  QRect normal = (maximized || minimized) ? frame.normalGeometry() : frame.geometry();
  if (!normal.isValid()) normal = frame.geometry();
  WindowPlacement placement;
  placement.flags = maximized ? WindowPlacement::kRestoreToMaximized : 0;
  placement.showCmd = minimized   ? WindowPlacement::kShowMinimized
                      : maximized ? WindowPlacement::kShowMaximized
                                  : WindowPlacement::kShowNormal;
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  // Placement and bar state in one rewrite of the file.
  std::vector<CProfileSettings::ProfileValue> values = BarState(frame);
  values.insert(values.begin(), {"Settings", "WindowPos", FormatWindowPlacement(placement)});
  settings.WriteProfileStrings(values);
}
