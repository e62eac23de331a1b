// SPDX-License-Identifier: GPL-3.0-or-later
// The chart under a club's history: its place season by season on one scale across the
// leagues, J1's band above J2's above J3's, so that a promotion reads as a climb.
#pragma once

#include <QWidget>
#include <vector>

#include "history/ClubHistory.h"

class CPlaceChart final : public QWidget {
  Q_OBJECT

 public:
  explicit CPlaceChart(QWidget* parent = nullptr);

  void SetSeries(std::vector<PlacePoint> series);
  QSize sizeHint() const override { return {640, 220}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<PlacePoint> m_series;
};
