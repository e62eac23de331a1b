// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/Cp932.h"
#include "platform/UiFonts.h"

namespace {

// Used for text as well as for lines: tick labels, axis titles, marker and band labels and the
// empty text take this grey, while titles, bar texts and key labels are black.
const QColor kAxisColour{0x60, 0x60, 0x60};
const QColor kGridColour{0xe4, 0xe4, 0xe4};
const QColor kDimmedText{0xa8, 0xa8, 0xa8};

QColor ColourOf(const ChartColour& colour) { return QColor(colour.red, colour.green, colour.blue); }

QRectF RectOf(const ChartRect& rect) {
  return QRectF(rect.left, rect.top, rect.width, rect.height);
}

// The part of the chart the paint under way is for (empty: the whole chart), set by
// PaintChart while it runs. A window covered in a cascade shows a strip of its chart:
// what does not touch the part is skipped, and what does is drawn whole, unclipped, so
// the part's pixels are those of a whole paint (a clip edge across an antialiased line
// or text would shade it a little differently).
QRectF g_part;

// Relies on g_part being empty for a whole paint. A part that misses the chart leaves it empty
// too, which is why PartPaint keeps a separate flag for that case. Bounds without area intersect
// nothing, so thin shapes have to be widened before they are tested here.
bool Meets(const QRectF& bounds) { return g_part.isEmpty() || g_part.intersects(bounds); }

// Around a line from `a` to `b` drawn `reach` pixels to each side (caps included).
QRectF LineBounds(QPointF a, QPointF b, double reach) {
  // A level or upright line has bounds of no height or no width, which would meet no part; the
  // reach gives them an area. From (110, 50) to (10, 50) with reach 2 the result runs from 8 to
  // 112 across and from 48 to 52 down. Without normalized(), the negative width of a line drawn
  // leftwards would make the adjustment shrink the bounds.
  return QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach);
}

// Text drawn inside `rect` (clipped to it, as every text without Qt::TextDontClip is).
void DrawTextIn(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
  if (Meets(rect)) painter.drawText(rect, flags, text);
}

// A line from `a` to `b` in the painter's pen.
void DrawLine(QPainter& painter, QPointF a, QPointF b) {
  // The reach is read from the painter's pen, so the pen must be set before the call. The full
  // width plus 1 is more than the stroke needs: a pen of 3.5 paints 1.75 to each side and is
  // tested with 4.5, which leaves room for square caps and antialiasing.
  if (Meets(LineBounds(a, b, painter.pen().widthF() + 1))) painter.drawLine(a, b);
}

// A club's colour, faded while another club is highlighted.
QColor SeriesColour(const SeriesStyle& style, bool dimmed) {
  QColor colour = ColourOf(style.colour);
  if (dimmed) colour.setAlphaF(0.22);
  return colour;
}

// The width must stay above zero, because PaintLine divides by it to carry the dash pattern on.
QPen SeriesPen(const SeriesStyle& style, bool dimmed, bool highlighted) {
  QPen pen(SeriesColour(style, dimmed));
  pen.setWidthF(highlighted ? 3.5 : 2.0);
  pen.setStyle(style.dash == LineDash::kDash      ? Qt::DashLine
               : style.dash == LineDash::kDot     ? Qt::DotLine
               : style.dash == LineDash::kDashDot ? Qt::DashDotLine
                                                  : Qt::SolidLine);
  // Drawn segment by segment: square caps close the joins of a solid line (and are
  // far cheaper than round ones); dashes keep flat caps so that their gaps stay open.
  pen.setCapStyle(style.dash == LineDash::kSolid ? Qt::SquareCap : Qt::FlatCap);
  return pen;
}

// Draws with the painter's current pen and brush, which the caller sets for a filled mark without
// an outline. The factor 1.3 in the test is the farthest any of the shapes reaches, at the tips of
// the diamond: at radius 4 that is 5.2, and 6.2 with the extra pixel. A shape that reaches farther
// needs a larger factor.
void PaintPointShape(QPainter& painter, PointShape shape, QPointF at, double radius) {
  if (!Meets(LineBounds(at, at, radius * 1.3 + 1))) return;
  switch (shape) {
    case PointShape::kCircle:
      painter.drawEllipse(at, radius, radius);
      break;
    case PointShape::kSquare:
      painter.drawRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
      break;
    case PointShape::kDiamond:
      painter.drawPolygon(QPolygonF(
          {QPointF(at.x(), at.y() - radius * 1.3), QPointF(at.x() + radius * 1.1, at.y()),
           QPointF(at.x(), at.y() + radius * 1.3), QPointF(at.x() - radius * 1.1, at.y())}));
      break;
    case PointShape::kTriangle:
      painter.drawPolygon(QPolygonF({QPointF(at.x(), at.y() - radius * 1.2),
                                     QPointF(at.x() + radius * 1.1, at.y() + radius * 0.8),
                                     QPointF(at.x() - radius * 1.1, at.y() + radius * 0.8)}));
      break;
  }
}

// The part a layer is painted for, and the painter's hints and font, while it lasts.
class PartPaint {
 public:
  // Sets the file-wide g_part, so one layer is painted at a time: a second PartPaint made while
  // one is alive would replace its part and then clear it.
  PartPaint(QPainter& painter, const ChartGeometry& g, const ChartTexts& texts,
            const QRectF& part) {
    const QRectF whole(0, 0, g.Width(), g.Height());
    // In a chart of 400 by 300, the part (380, 280, 50, 50) is cut to (380, 280, 20, 20). The part
    // (500, 0, 50, 50) leaves nothing, and as an empty g_part means the whole chart, m_skipped
    // tells the caller to return before it paints everything.
    g_part = part.isEmpty() ? QRectF() : part & whole;
    m_skipped = !part.isEmpty() && g_part.isEmpty();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(texts.Font());
  }
  // Runs on the early return for a skipped part as well, so that no part is left over for the next
  // paint. The hints and the font stay set on the painter.
  ~PartPaint() { g_part = QRectF(); }
  // A copy would clear g_part when it went away, while the original's paint was still running.
  PartPaint(const PartPaint&) = delete;
  PartPaint& operator=(const PartPaint&) = delete;
  bool Skipped() const { return m_skipped; }

 private:
  bool m_skipped = false;
};

// White, with the title.
void PaintGround(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                 const ChartTexts& texts) {
  // Only the part is whitened, but what meets it is then drawn whole and can reach past it.
  painter.fillRect(g_part.isEmpty() ? QRectF(0, 0, g.Width(), g.Height()) : g_part, Qt::white);
  QFont title = texts.Font();
  title.setBold(true);
  // Counts on a font sized in pixels, as ChartFont makes it: 12 gives a title of 14.
  title.setPixelSize(texts.Font().pixelSize() + 2);
  painter.setFont(title);
  painter.setPen(Qt::black);
  DrawTextIn(painter, RectOf(g.Title()), Qt::AlignHCenter | Qt::AlignVCenter,
             texts.Text(model.title));
  // The layers that follow draw in whatever font the painter holds, so the plain one is put back.
  painter.setFont(texts.Font());
}

void PaintBands(QPainter& painter, const ChartModel& model, const ChartGeometry& g) {
  const ChartRect plot = g.Plot();
  for (const ChartBand& band : model.bands) {
    // Which end of a band is higher on the screen depends on the axis: with a downward axis the
    // smaller value is at the top, otherwise the larger one. Sorting the two pixel positions keeps
    // the height positive either way.
    const double top = std::min(g.Y(band.from), g.Y(band.to));
    const double bottom = std::max(g.Y(band.from), g.Y(band.to));
    painter.fillRect(QRectF(plot.left, top, plot.width, bottom - top), ColourOf(band.shade));
  }
}

// Over the lines, on a backing of the band's shade, so that no line crosses the text.
void PaintBandLabels(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                     const ChartTexts& texts) {
  const ChartRect plot = g.Plot();
  for (const ChartBand& band : model.bands) {
    const QString label = texts.Text(band.label);
    // The 8 pixels leave 4 on each side of the text, and the box ends 4 pixels short of the plot's
    // right edge. With a text width of 42 and a plot ending at 600, the box runs from 546 to 596.
    const double width = texts.Width(band.label) + 8;
    const double y = (g.Y(band.from) + g.Y(band.to)) / 2;
    const QRectF box(plot.Right() - width - 4, y - g.LineHeight() / 2 - 1, width,
                     g.LineHeight() + 2);
    QColor backing = ColourOf(band.shade);
    backing.setAlphaF(0.85);
    painter.fillRect(box, backing);
    painter.setPen(kAxisColour);
    DrawTextIn(painter, box, Qt::AlignCenter, label);
  }
}

// Draws the grid first and the frame over its ends, then the labels. Line charts reach it through
// PaintBackdrop and column charts through PaintColumns; both lay their opaque bands before it, as
// these would hide the grid.
void PaintAxes(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
               const ChartTexts& texts) {
  const ChartRect plot = g.Plot();
  const double line = g.LineHeight();
  painter.setPen(QPen(kGridColour, 1));
  for (const ChartTick& tick : model.xAxis.ticks)
    DrawLine(painter, QPointF(g.X(tick.value), plot.top), QPointF(g.X(tick.value), plot.Bottom()));
  for (const ChartTick& tick : model.yAxis.ticks)
    DrawLine(painter, QPointF(plot.left, g.Y(tick.value)), QPointF(plot.Right(), g.Y(tick.value)));
  painter.setPen(QPen(kAxisColour, 1));
  // drawRect also fills with the current brush, and a brush left from an earlier paint would cover
  // the bands and the grid.
  painter.setBrush(Qt::NoBrush);
  // The frame only where a part meets its edges: its inside is left to what is on it.
  const QRectF frame = RectOf(plot);
  // For a plot at (50, 40) of 500 by 300, the inner rectangle is (52, 42) with 496 by 296. A part
  // (100, 100, 20, 20) lies wholly inside it and touches no edge, so the frame is left out.
  if (Meets(frame.adjusted(-2, -2, 2, 2)) &&
      (g_part.isEmpty() || !frame.adjusted(2, 2, -2, -2).contains(g_part)))
    painter.drawRect(frame);
  for (int k = 0; k < static_cast<int>(model.xAxis.ticks.size()); ++k) {
    // Thinning concerns the labels alone; every tick has its grid line from the loops above.
    if (!g.XLabelShown(k)) continue;
    const double x = g.X(model.xAxis.ticks[k].value);
    DrawTextIn(painter, QRectF(x - 40, plot.Bottom() + 2, 80, line),
               Qt::AlignHCenter | Qt::AlignTop, texts.Text(model.xAxis.ticks[k].label));
  }
  for (int k = 0; k < static_cast<int>(model.yAxis.ticks.size()); ++k) {
    if (!g.YLabelShown(k)) continue;
    const double y = g.Y(model.yAxis.ticks[k].value);
    // The label's box runs from the chart's margin to 6 pixels left of the plot: with the plot at
    // 50 and a margin of 8 it spans 8 to 44, and the text ends at 44.
    DrawTextIn(
        painter,
        QRectF(ChartGeometry::kMargin, y - line / 2, plot.left - ChartGeometry::kMargin - 6, line),
        Qt::AlignRight | Qt::AlignVCenter, texts.Text(model.yAxis.ticks[k].label));
  }
  // This text may run out of its rectangle, so the rectangle cannot tell whether a part is
  // touched. It is therefore drawn for every part, without the Meets test of DrawTextIn.
  painter.drawText(RectOf(g.YAxisTitle()), Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip,
                   texts.Text(model.yAxis.title));
  // One line height below the tick labels, which start 2 pixels under the plot.
  DrawTextIn(painter, QRectF(plot.left, plot.Bottom() + line + 2, plot.width, line),
             Qt::AlignHCenter | Qt::AlignTop, texts.Text(model.xAxis.title));
}

void PaintMarkers(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                  const ChartTexts& texts) {
  const ChartRect plot = g.Plot();
  for (const ChartMarker& marker : model.markers) {
    const double x = g.X(marker.x);
    // Set anew for each marker, since the labels of the one before left a plain pen.
    painter.setPen(QPen(kAxisColour, 1.5, Qt::DashLine));
    DrawLine(painter, QPointF(x, plot.top), QPointF(x, plot.Bottom()));
    painter.setPen(kAxisColour);
    const QRectF above(plot.left, plot.top - g.LineHeight() - 4, plot.width, g.LineHeight());
    // The two labels share the strip above the plot and keep 4 pixels from the line. With the plot
    // starting at 50 and the marker at 250, the first box runs from 50 to 246 and the second
    // starts at 254.
    DrawTextIn(painter, QRectF(above.left(), above.top(), x - above.left() - 4, above.height()),
               Qt::AlignRight | Qt::AlignBottom, texts.Text(marker.before));
    DrawTextIn(painter, QRectF(x + 4, above.top(), above.right() - x - 4, above.height()),
               Qt::AlignLeft | Qt::AlignBottom, texts.Text(marker.after));
  }
}

// Segment by segment, the dash pattern carried on: the raster engine strokes short
// lines several times faster than one long polyline.
void PaintLine(QPainter& painter, const QPolygonF& line, QPen pen) {
  // Counted in pen widths, the unit in which Qt measures a dash offset, hence the division below.
  // With a pen of 2 and segments of 30 pixels, the segments start at offsets 0, 15 and 30.
  double offset = 0;
  for (qsizetype k = 0; k + 1 < line.size(); ++k) {
    if (Meets(LineBounds(line[k], line[k + 1], pen.widthF() + 1))) {
      pen.setDashOffset(offset);
      painter.setPen(pen);
      painter.drawLine(line[k], line[k + 1]);
    }
    // Added for skipped segments too. Otherwise the dashes of a part would be shifted against
    // those of a whole paint.
    offset += QLineF(line[k], line[k + 1]).length() / pen.widthF();
  }
}

void PaintSeries(QPainter& painter, const ChartSeries& series, const ChartGeometry& g, bool dimmed,
                 bool highlighted) {
  QPolygonF line;
  // The pixel positions are worked out once and serve both the line and the marks. A series with a
  // single point gets its mark and no line; one without points draws nothing.
  for (const ChartPoint& point : series.points) line << QPointF(g.X(point.x), g.Y(point.y));
  painter.setBrush(Qt::NoBrush);
  PaintLine(painter, line, SeriesPen(series.style, dimmed, highlighted));
  painter.setPen(Qt::NoPen);
  painter.setBrush(SeriesColour(series.style, dimmed));
  for (const QPointF& at : line)
    PaintPointShape(painter, series.style.shape, at, highlighted ? 4 : 3);
}

void PaintLegend(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                 const ChartTexts& texts, int highlighted) {
  for (const LegendItem& item : g.Legend()) {
    // The item holds an index into model.series, so the geometry must have been laid out from this
    // same model.
    const ChartSeries& series = model.series[item.series];
    const bool dimmed = highlighted >= 0 && highlighted != item.series;
    const QRectF box = RectOf(item.box);
    const double y = box.center().y();
    painter.setPen(SeriesPen(series.style, dimmed, highlighted == item.series));
    // The sample line runs from 2 to 24 pixels after the box's left edge (28 - 4), and the mark
    // sits at 13 (28 / 2 - 1), the middle of that line.
    DrawLine(painter, QPointF(box.left() + 2, y),
             QPointF(box.left() + ChartGeometry::kSwatch - 4, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(SeriesColour(series.style, dimmed));
    PaintPointShape(painter, series.style.shape,
                    QPointF(box.left() + ChartGeometry::kSwatch / 2 - 1, y), 3);
    painter.setPen(dimmed ? kDimmedText : QColor(Qt::black));
    QFont font = texts.Font();
    // Bold is wider, but ChartTexts::Width measures in bold for this case, so a highlight needs no
    // new layout.
    font.setBold(highlighted == item.series);
    painter.setFont(font);
    DrawTextIn(painter, box.adjusted(ChartGeometry::kSwatch + 2, 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter, texts.Text(series.legend));
    painter.setFont(texts.Font());
  }
}

void PaintLines(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                const ChartTexts& texts, int highlighted) {
  painter.save();
  // The margin of 6 keeps marks on the plot's edge whole, since the largest one, a highlighted
  // diamond, reaches 5.2. The clip follows the plot and not the part, so it cuts a line at the
  // same place in every paint. It has to be restored before the legend, which lies outside the
  // plot.
  painter.setClipRect(RectOf(g.Plot()).adjusted(-6, -6, 6, 6));
  // The highlighted series is left for last, so that it lies over the faded ones. A value of -1
  // fades none, and the range test below keeps an index past the end from being looked up.
  for (int s = 0; s < static_cast<int>(model.series.size()); ++s)
    if (s != highlighted) PaintSeries(painter, model.series[s], g, highlighted >= 0, false);
  if (highlighted >= 0 && highlighted < static_cast<int>(model.series.size()))
    PaintSeries(painter, model.series[highlighted], g, false, true);
  painter.restore();
  PaintBandLabels(painter, model, g, texts);
  PaintLegend(painter, model, g, texts, highlighted);
}

void PaintBars(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
               const ChartTexts& texts) {
  QFont bold = texts.Font();
  bold.setBold(true);
  for (int k = 0; k < static_cast<int>(g.GroupTitles().size()); ++k) {
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // Titles are matched to the model's groups by position, so both lists must have the same
    // order.
    DrawTextIn(painter, RectOf(g.GroupTitles()[k]), Qt::AlignLeft | Qt::AlignVCenter,
               texts.Text(model.groups[k].title));
  }
  painter.setFont(texts.Font());
  for (const BarItem& item : g.Bars()) {
    const ChartBar& bar = model.groups[item.group].bars[item.bar];
    const QRectF row = RectOf(item.row);
    painter.setPen(Qt::black);
    DrawTextIn(painter, QRectF(row.left(), row.top(), item.labelRight - row.left(), row.height()),
               Qt::AlignRight | Qt::AlignVCenter, texts.Text(bar.label));
    painter.fillRect(RectOf(item.barRect), ColourOf(kBarColour));
    // The figure follows the bar's own end, 4 pixels on, and has the rest of the row for its text.
    const double figureLeft = item.barRect.Right() + 4;
    DrawTextIn(painter, QRectF(figureLeft, row.top(), row.right() - figureLeft, row.height()),
               Qt::AlignLeft | Qt::AlignVCenter, texts.Text(bar.valueText));
  }
}

// A box's fill and pattern: solid, hatched over a pale fill, dotted, or open with a
// dashed outline; a white edge keeps the matches of a pile apart.
void PaintBox(QPainter& painter, const QRectF& rect, const ChartColour& fill, BoxPattern pattern) {
  // The 2 extra pixels cover the outline, half of which falls outside the rectangle.
  if (!Meets(rect.adjusted(-2, -2, 2, 2))) return;
  const QColor colour = ColourOf(fill);
  QColor pale = colour;
  pale.setAlphaF(0.3);
  switch (pattern) {
    case BoxPattern::kSolid:
      painter.fillRect(rect, colour);
      break;
    case BoxPattern::kHatched:
      painter.fillRect(rect, pale);
      // Qt leaves the gaps of a pattern brush unpainted, so each pattern needs a ground beneath
      // it. Here that is the pale fill, through which the band and the grid still show; the dotted
      // and open boxes lay white first and hide them.
      painter.fillRect(rect, QBrush(colour, Qt::BDiagPattern));
      break;
    case BoxPattern::kDotted:
      painter.fillRect(rect, Qt::white);
      painter.fillRect(rect, QBrush(colour, Qt::Dense5Pattern));
      break;
    case BoxPattern::kOpen:
      painter.fillRect(rect, Qt::white);
      painter.setPen(QPen(colour, 1.2, Qt::DashLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(rect);
      // Leaves before the white edge below, which would paint over the dashed outline.
      return;
  }
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect);
}

void PaintColumns(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                  const ChartTexts& texts) {
  const ChartRect plot = g.Plot();
  for (const ChartBand& band : model.columnBands) {
    const double left = g.X(band.from), right = g.X(band.to);
    painter.fillRect(QRectF(left, plot.top, right - left, plot.height), ColourOf(band.shade));
  }
  PaintAxes(painter, model, g, texts);
  painter.setPen(QPen(kAxisColour, 1.5));
  // The zero line is drawn over the grid but before the boxes, which then cover it where they
  // overlap.
  DrawLine(painter, QPointF(plot.left, g.Y(0)), QPointF(plot.Right(), g.Y(0)));
  for (int c = 0; c < static_cast<int>(model.columns.size()); ++c) {
    for (int b = 0; b < static_cast<int>(model.columns[c].boxes.size()); ++b) {
      const ChartBox& box = model.columns[c].boxes[b];
      PaintBox(painter, RectOf(g.BoxRect(c, b)), box.fill, box.pattern);
    }
  }
  painter.setPen(kAxisColour);
  // A second pass over the bands, after the boxes, so that no box hides a label.
  for (const ChartBand& band : model.columnBands) {
    const double left = g.X(band.from), right = g.X(band.to);
    DrawTextIn(painter, QRectF(left, plot.top + 2, right - left, g.LineHeight()), Qt::AlignHCenter,
               texts.Text(band.label));
  }
  // Stops at the shorter of the two lists, so a key without a laid out entry is not drawn.
  for (std::size_t k = 0; k < g.Keys().size() && k < model.keys.size(); ++k) {
    const QRectF entry = RectOf(g.Keys()[k]);
    // The swatch is 20 wide (28 - 8), from 2 to 22 after the entry's left edge, and the label
    // starts at 28. In an entry 18 high the swatch is 12 high.
    const QRectF swatch(entry.left() + 2, entry.top() + 3, ChartGeometry::kSwatch - 8,
                        entry.height() - 6);
    PaintBox(painter, swatch, model.keys[k].fill, model.keys[k].pattern);
    // PaintBox leaves its outline pen behind, white or in the key's colour, so the text pen is set
    // after it for each entry.
    painter.setPen(Qt::black);
    DrawTextIn(painter, entry.adjusted(ChartGeometry::kSwatch, 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter, texts.Text(model.keys[k].label));
  }
}

}  // namespace

ChartTexts::ChartTexts(const QFont& font)
    : m_font(font), m_lineHeight(QFontMetricsF(font).height()) {}

// Decodes each distinct text once and keeps it under its raw bytes, since the same labels are
// drawn at every paint. The cache is written from a const method without a lock, so one object
// must not be used from two threads at a time.
QString ChartTexts::Text(const std::string& cp932) const {
  const QByteArray key = QByteArray::fromStdString(cp932);
  auto found = m_decoded.constFind(key);
  if (found != m_decoded.constEnd()) return *found;
  return *m_decoded.insert(key, FromCp932(cp932));
}

// Cached like Text, under the same bytes but in a table of its own. The result is the bold advance
// plus 1 pixel: 41.3 becomes 42.3.
double ChartTexts::Width(const std::string& cp932) const {
  const QByteArray key = QByteArray::fromStdString(cp932);
  auto found = m_widths.constFind(key);
  if (found != m_widths.constEnd()) return *found;
  QFont bold = m_font;
  bold.setBold(true);  // a highlighted legend entry is drawn bold
  return *m_widths.insert(key, QFontMetricsF(bold).horizontalAdvance(Text(cp932)) + 1);
}

// The tables' font, so that a chart spells a club as the tables do: in a proportional
// face the full-width Ｆ of Ｆ東京 would pass for a half-width F.
QFont ChartFont() {
  QFont font = DisplayFont();
  font.setPixelSize(12);
  return font;
}

// True for a model with neither groups nor columns, so a chart that shows nothing but its empty
// text has a backdrop as well.
bool HasBackdrop(const ChartModel& model) { return !model.IsBarChart() && !model.IsColumnChart(); }

// Gathers what PaintBackdrop draws from, apart from the font. Series and highlight are absent
// because PaintFront alone uses them. Anything new that the backdrop reads belongs in here too, or
// a change of it would not show in the frame.
BackdropFrame BackdropOf(const ChartModel& model, const ChartGeometry& g) {
  return {model.title, model.xAxis, model.yAxis,    model.markers, model.bands,
          g.Title(),   g.Plot(),    g.YAxisTitle(), g.Width(),     g.Height()};
}

// Each layer sets and clears the part for itself, so it is handed to both and not set here.
void PaintChart(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                const ChartTexts& texts, const ChartHighlight& highlight, const QRectF& part) {
  if (HasBackdrop(model)) PaintBackdrop(painter, model, g, texts, part);
  PaintFront(painter, model, g, texts, highlight, part);
}

// The order matters: the opaque bands go under the grid, and the markers over both.
void PaintBackdrop(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                   const ChartTexts& texts, const QRectF& part) {
  const PartPaint paint(painter, g, texts, part);
  if (paint.Skipped()) return;
  PaintGround(painter, model, g, texts);
  PaintBands(painter, model, g);
  PaintAxes(painter, model, g, texts);
  PaintMarkers(painter, model, g, texts);
}

// Bar and column charts get their white ground here. A line chart does not, so its backdrop must
// already lie beneath or be combined with this layer by the caller. The highlight has an effect on
// line charts alone.
void PaintFront(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                const ChartTexts& texts, const ChartHighlight& highlight, const QRectF& part) {
  const PartPaint paint(painter, g, texts, part);
  if (paint.Skipped()) return;
  if (model.IsBarChart()) {
    PaintGround(painter, model, g, texts);
    PaintBars(painter, model, g, texts);
  } else if (model.IsColumnChart()) {
    PaintGround(painter, model, g, texts);
    PaintColumns(painter, model, g, texts);
  } else {
    PaintLines(painter, model, g, texts, highlight.series);
  }
  if (!model.emptyText.empty()) {
    painter.setPen(kAxisColour);
    DrawTextIn(painter, RectOf(g.Plot()), Qt::AlignCenter, texts.Text(model.emptyText));
  }
}

// Goes over a finished chart and knows no part: whatever is hovered is drawn whole. The points and
// the box are looked up without a range test, so they must come from the same model and geometry;
// the bar index is tested, and a box column of -1 means none.
void PaintHover(QPainter& painter, const ChartModel& model, const ChartGeometry& g,
                const std::vector<PointHit>& points, int bar, const BoxHit& box) {
  painter.setRenderHint(QPainter::Antialiasing);
  for (const PointHit& hit : points) {
    const ChartSeries& series = model.series[hit.series];
    const ChartPoint& point = series.points[hit.point];
    painter.setPen(QPen(ColourOf(series.style.colour), 2));
    painter.setBrush(Qt::white);
    // The white disc of radius 6 hides the mark below, which reaches 5.2 at most. Where several
    // series share the spot, each ring covers the one before and the last colour stays visible.
    painter.drawEllipse(QPointF(g.X(point.x), g.Y(point.y)), 6, 6);
  }
  // darker(140) divides the colour's brightness by 1.4. Only the bar is painted again, so its
  // label and figure stay as they are.
  if (bar >= 0 && bar < static_cast<int>(g.Bars().size()))
    painter.fillRect(RectOf(g.Bars()[bar].barRect), ColourOf(kBarColour).darker(140));
  if (box.column >= 0) {
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(RectOf(g.BoxRect(box.column, box.box)));
  }
}
