// SPDX-License-Identifier: GPL-3.0-or-later
// A framed white area of the help browser drawn line by line: the text pane, the
// reference pane and the keyword fields.
#pragma once

#include <QFrame>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <string>
#include <vector>

struct LineLinks;
class QFontMetrics;

struct PaneLink {
  std::string word;  // the keyword (Shift-JIS)
  QString text;
  QRect rect;  // pane coordinates
};

struct PaneRow {
  QString text;
  std::vector<PaneLink> links;
};

// One display line at `left`, its top at 0 (the caller moves it down): its text and its
// links placed at the width of the text before them, measured with `metrics`.
PaneRow MeasureRow(const std::string& line, const LineLinks& links, const QFontMetrics& metrics,
                   int left);

class CHelpPane : public QFrame {
 public:
  static constexpr int kMargin = 2;
  static constexpr int kLineHeight = 12;  // font height and line pitch

  explicit CHelpPane(QWidget* parent);

  // The rows are drawn from the top of TextRect(), one every kLineHeight pixels.
  void SetRows(std::vector<PaneRow> rows);
  // The same, after the text moved by `lines` (-1 or 1: a line step): the pixels of the
  // rows move and only the line that comes in is drawn.
  void ScrollRows(std::vector<PaneRow> rows, int lines);
  void Clear() { SetRows({}); }
  const std::vector<PaneRow>& Rows() const { return m_rows; }
  // The area the rows are drawn in: the pane less the margin on every side.
  QRect TextRect() const { return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // `text` laid out in the pane's font; kept, so that a repaint or a scroll step
  // lays out only the texts it has not drawn lately.
  const QStaticText& Layout(const QString& text);

  std::vector<PaneRow> m_rows;
  QHash<QString, QStaticText> m_layouts;
};
