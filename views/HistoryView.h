// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-season windows: クラブ史 (a club chooser, the club's seasons and the chart
// of its place), 対戦成績 (two club choosers, the meetings and their totals), the
// all-time tables and リーグ記録. The figures come from the record kept by
// CurrentHistoryShelf, read when the first such window opens.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "views/HistoryRows.h"
#include "views/HistoryTitles.h"
#include "views/ListViewEx.h"

class CPlaceChart;
class QComboBox;
class QLabel;

// Opens what a row leads to (a match's details in its season, a window by title);
// installed by the shell.
using HistoryLinkHandler = std::function<void(QWidget* view, const HistoryLink& link)>;
void SetHistoryLinkHandler(HistoryLinkHandler handler);

class CHistoryList final : public CListViewEx {
  Q_OBJECT

 public:
  CHistoryList(IViewDocument* doc, QWidget* parent);
  void Show(std::unique_ptr<CHistoryTable> table);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class CHistoryView final : public QWidget {
  Q_OBJECT

 public:
  explicit CHistoryView(IViewDocument* doc = nullptr, QWidget* parent = nullptr);

  Q_INVOKABLE void OnInitialUpdate();
  // The as-of date changed: the figures again.
  Q_INVOKABLE void Recompute();
  // Shows the title's view (UTF-8); used without a document.
  void ShowTitle(const std::string& utf8Title);

  CHistoryList* List() const { return m_list; }

 private:
  void FillChoosers();
  void ChooseNamed(QComboBox* chooser, const std::string& utf8Club);
  std::string Chosen(const QComboBox* chooser) const;
  void ShowChosen();

  IViewDocument* m_doc;
  bool m_followsTitle = false;
  HistoryTitle m_title;
  std::vector<std::string> m_clubs;  // Shift-JIS, the choosers' items
  QComboBox* m_club;
  QComboBox* m_other;
  CHistoryList* m_list;
  QLabel* m_summary;
  CPlaceChart* m_chart;
};
