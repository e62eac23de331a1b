// The toto results list, or the prediction list for the title "TOTOの予想リスト".
#pragma once

#include <QString>

#include "views/ListViewEx.h"

class CSeasonData;

class CTotoListView final : public CListViewEx {
  Q_OBJECT

 public:
  CTotoListView(const QString& title, const CSeasonData* season, QWidget* parent = nullptr);
};
