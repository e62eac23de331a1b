// SPDX-License-Identifier: GPL-3.0-or-later
// The help browser: a text pane with blue links, a reference pane that previews the
// link under the pointer, three keyword lists, back and forward arrows and the
// show-at-start check box (dialog template 102).
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <array>
#include <string>

#include "help/HelpHistory.h"
#include "help/HyperText.h"
#include "help/MeasuredRows.h"
#include "help/PaneScroll.h"

class CHelpPane;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollBar;

class CEasyHelpDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTextRows = 15;
  static constexpr int kRefRows = 7;
  static constexpr std::size_t kMaxCallerText = 127;  // bytes of title and keyword

  explicit CEasyHelpDlg(QWidget* parent = nullptr);

  void SetFileName(const QString& path) { m_fileName = path; }
  void SetTitle(const QString& title);
  void SetKeyword(const QString& keyword);

  // Loads the document and opens at the start keyword's topic. False, after the
  // message, when the entry file cannot be read or no topic carries the keyword:
  // the dialog must not be shown then.
  bool Open();
  // Open, then the modal run; -1 when the dialog refused to open.
  int DoModal();

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum GoMode { kNewPlace = 0, kForward = 1, kBack = 2 };
  enum HitAction { kPreview = 0, kFollow = 1 };

  void BuildControls();
  QLabel* AddImage(const char* name, const QRect& dialogUnits, const QPixmap& pixmap);
  void FillKeywordList(int kind, bool refill);
  void ClearTextPane();
  void ClearRefPane();
  // `movedLines`: the text moved by a line step since it was last drawn (0: redrawn).
  void DrawTextPane(int movedLines = 0);
  void ShowReference();
  void DrawKeywordField(int kind, const std::string& text, bool clearOnly);
  void SetUpScrollBar(QScrollBar* bar, int lineCount, int rows, int* shown);

  void GoToTopic(GoMode mode, std::string keyword);  // a copy: the panes it clears may hold it
  bool HitTestLink(HitAction action, const QPoint& panePoint);
  void OnTextScroll(ScrollCode code);
  void OnRefScroll(ScrollCode code);
  void OnScrollAction(QScrollBar* bar, int action);
  void WheelScroll(QScrollBar* bar, int delta);
  void OnSelChange(int kind, int index);
  void OnShowAtStart();

  // Controls, by role.
  QScrollBar* m_textScroll = nullptr;
  CHelpPane* m_textPane = nullptr;
  CHelpPane* m_refPane = nullptr;
  QScrollBar* m_refScroll = nullptr;
  std::array<QComboBox*, 3> m_lists{};
  std::array<CHelpPane*, 3> m_fields{};
  QLabel* m_backArrow = nullptr;
  QLabel* m_fwdArrow = nullptr;
  QCheckBox* m_showAtStart = nullptr;

  int m_paneOffsetY = 0;
  CHyperText m_doc;
  TopicView m_textTopic;
  TopicView m_refTopic;
  std::array<std::vector<std::string>, 3> m_listEntries;
  std::array<int, 3> m_listSelection{};
  std::array<int, 3> m_listSelectionTopic{-1, -1, -1};  // the topic m_listSelection is for
  CMeasuredRows m_measuredRows;
  std::string m_refKeyword;
  QString m_title;
  std::string m_keyword;
  QString m_fileName;
  int m_textShown = 0;
  int m_refShown = 0;
  int m_refTop = 0;
  HelpHistory m_history;
  QRect m_textRect;
  QRect m_backRect;
  QRect m_fwdRect;
  QRect m_hoverRect;
  std::string m_hoverWord;
  bool m_pointerPlaced = false;
  int m_wheelRest = 0;  // wheel movement short of a notch
};
