// SPDX-License-Identifier: GPL-3.0-or-later
// The print job of a chart window: the chart, with the highlight shown, laid out on
// the page of the program's printer, with the date and the page number below it.
#pragma once

#include "platform/Printing.h"

class CChartWidget;

PrintJob ChartPrintJob(const CChartWidget& chart);
