// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PlaceChart.h"

#include <QPainter>
#include <algorithm>

#include "platform/UiFonts.h"

namespace {

// Paints a club's places over the seasons as a line with dots above coloured league bands.
// SetSeries stores the points and asks for a repaint, and paintEvent works everything out again
// from m_series and the current widget size. Two local mappings, season index to x and place to y,
// serve the bands, the names, the labels and the line, so these stay aligned. The margins leave
// room for league names on the left and season labels below.
constexpr int kLeft = 40;
constexpr int kRight = 12;
constexpr int kTop = 10;
constexpr int kBottom = 22;

// The band colours of J1, J2, J3.
const QColor kBands[] = {QColor(222, 235, 250), QColor(232, 245, 225), QColor(250, 240, 222)};

}  // namespace

CPlaceChart::CPlaceChart(QWidget* parent) : QWidget(parent) {
  setObjectName("placeChart");
  setMinimumHeight(180);
  setFont(DisplayFont());
}

void CPlaceChart::SetSeries(std::vector<PlacePoint> series) {
  m_series = std::move(series);
  update();
}

void CPlaceChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (m_series.empty()) return;
  // Starting at 1 keeps the division in yOf valid when no season has any clubs.
  int levels = 1;
  for (const PlacePoint& s : m_series) levels = std::max(levels, s.j1Clubs + s.j2Clubs + s.j3Clubs);
  const QRect plot(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
  const int count = static_cast<int>(m_series.size());
  const double step = count > 1 ? double(plot.width()) / (count - 1) : 0.0;
  const auto xOf = [&](int k) {
    return plot.left() + (count > 1 ? int(k * step) : plot.width() / 2);
  };
  // Place n fills the strip from n - 0.5 to n + 0.5, so 0.5 maps to the plot's top. With 40 levels
  // on 188 pixels, the edge under 18 clubs is yOf(18.5) = top + 84.
  const auto yOf = [&](double level) {
    return plot.top() + int((level - 0.5) * plot.height() / levels);
  };
  // Each season's bands, half a step either side of its point.
  for (int k = 0; k < count; ++k) {
    const PlacePoint& s = m_series[k];
    const int left = k == 0 ? plot.left() : (xOf(k - 1) + xOf(k)) / 2;
    const int right = k == count - 1 ? plot.right() : (xOf(k) + xOf(k + 1)) / 2;
    const int edges[] = {0, s.j1Clubs, s.j1Clubs + s.j2Clubs, s.j1Clubs + s.j2Clubs + s.j3Clubs};
    for (int band = 0; band < 3; ++band) {
      if (edges[band + 1] == edges[band]) continue;
      p.fillRect(
          QRect(QPoint(left, yOf(edges[band] + 0.5)), QPoint(right, yOf(edges[band + 1] + 0.5))),
          kBands[band]);
    }
  }
  p.setPen(Qt::darkGray);
  // The leagues named beside the latest season's bands, where each league was played.
  const PlacePoint& last = m_series.back();
  const int bounds[] = {0, last.j1Clubs, last.j1Clubs + last.j2Clubs,
                        last.j1Clubs + last.j2Clubs + last.j3Clubs};
  const char* names[] = {"J1", "J2", "J3"};
  for (int band = 0; band < 3; ++band) {
    if (bounds[band + 1] == bounds[band]) continue;
    const int top = yOf(bounds[band] + 0.5);
    p.drawText(QRect(0, top, kLeft - 4, yOf(bounds[band + 1] + 0.5) - top),
               Qt::AlignRight | Qt::AlignVCenter, names[band]);
  }
  // Season labels, as many as fit.
  const int every = std::max(1, 40 * count / std::max(1, plot.width()));
  for (int k = 0; k < count; k += every) {
    p.drawText(QRect(xOf(k) - 30, plot.bottom() + 4, 60, kBottom - 4),
               Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(m_series[k].season.Label()));
  }
  // The place line, broken where the club played in no league.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 60, 160), 2));
  for (int k = 0; k + 1 < count; ++k) {
    if (m_series[k].level == 0 || m_series[k + 1].level == 0) continue;
    p.drawLine(xOf(k), yOf(m_series[k].level), xOf(k + 1), yOf(m_series[k + 1].level));
  }
  p.setBrush(QColor(20, 60, 160));
  // A season between two gaps has no line, so its dot alone shows it.
  for (int k = 0; k < count; ++k) {
    if (m_series[k].level > 0) p.drawEllipse(QPoint(xOf(k), yOf(m_series[k].level)), 3, 3);
  }
}
