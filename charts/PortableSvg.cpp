// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/PortableSvg.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <optional>

namespace {

// Japanese faces with both widths of letters, fixed-pitch first as the charts' own face.
const char* const kJapaneseFamilies[] = {"IPAGothic", "IPAexGothic", "Noto Sans Mono CJK JP",
                                         "Noto Sans CJK JP", "Noto Sans JP"};

// A run ends where the next begins when they differ by less than this (pixels).
constexpr double kJoinTolerance = 0.75;

struct TextRun {
  QXmlStreamAttributes attributes;
  QString text;

  QString Attribute(const char* name) const { return attributes.value(name).toString(); }
  // Every attribute but x: the same line, colour and font.
  bool SameStyle(const TextRun& other) const {
    // The loop walks this run's attributes alone; comparing the counts first catches an attribute
    // that only the other run has.
    if (attributes.size() != other.attributes.size()) return false;
    for (const QXmlStreamAttribute& attribute : attributes) {
      if (attribute.qualifiedName() == u"x") continue;
      if (other.attributes.value(attribute.qualifiedName().toString()) != attribute.value())
        return false;
    }
    return true;
  }
};

double AdvanceOf(const TextRun& run, QFont font) {
  // Size, weight and slant come from the run's own attributes, the family from the chart's font,
  // so that the width is measured as the run was laid out. setPixelSize needs a value above 0,
  // hence the floor of 1 for a missing or tiny size.
  font.setPixelSize(std::max(1, qRound(run.Attribute("font-size").toDouble())));
  font.setWeight(QFont::Weight(run.Attribute("font-weight").toInt()));
  font.setItalic(run.Attribute("font-style") == "italic");
  return QFontMetricsF(font).horizontalAdvance(run.text);
}

bool Continues(const TextRun& run, const TextRun& next, const QFont& font) {
  if (!run.SameStyle(next)) return false;
  const double end = run.Attribute("x").toDouble() + AdvanceOf(run, font);
  // A run at x = 10 that is 30 wide ends at 40: a next run at 40.5 is 0.5 away and joins, one at
  // 41 does not.
  return std::abs(next.Attribute("x").toDouble() - end) < kJoinTolerance;
}

// Names as the file writes them, prefixes and namespace declarations included, so
// that the elements stay in the SVG namespace; every font-family names `families`.
void WriteAttributes(QXmlStreamWriter& out, const QXmlStreamAttributes& attributes,
                     const QString& families) {
  for (const QXmlStreamAttribute& attribute : attributes) {
    const QString name = attribute.qualifiedName().toString();
    out.writeAttribute(name, name == "font-family" ? families : attribute.value().toString());
  }
}

void WriteStart(QXmlStreamWriter& out, const QXmlStreamReader& in, const QString& families) {
  out.writeStartElement(in.qualifiedName().toString());
  // The reader processes namespaces by default and then leaves the xmlns declarations out of
  // attributes(), so they are written here on their own.
  for (const QXmlStreamNamespaceDeclaration& declaration : in.namespaceDeclarations()) {
    const QString prefix = declaration.prefix().toString();
    out.writeAttribute(prefix.isEmpty() ? "xmlns" : "xmlns:" + prefix,
                       declaration.namespaceUri().toString());
  }
  WriteAttributes(out, in.attributes(), families);
}

void WriteRun(QXmlStreamWriter& out, const TextRun& run, const QString& families) {
  out.writeStartElement("text");
  WriteAttributes(out, run.attributes, families);
  out.writeCharacters(run.text);
  out.writeEndElement();
}

}  // namespace

QString SvgFontFamilies(const QFont& font) {
  QStringList families;
  const auto add = [&](const QString& family) {
    // The first mention wins, so a font that already names a Japanese face keeps its order and the
    // face is not listed twice.
    if (!families.contains(family)) families << family;
  };
  for (const QString& family : font.families()) {
    if (family.compare("Monospace", Qt::CaseInsensitive) != 0) add(family);
  }
  for (const char* family : kJapaneseFamilies) add(QString::fromLatin1(family));
  QStringList quoted;
  for (const QString& family : families) quoted << "'" + family + "'";
  return quoted.join(", ") + ", sans-serif";
}

QByteArray PortableSvg(const QByteArray& svg, const QFont& font) {
  const QString families = SvgFontFamilies(font);
  QXmlStreamReader in(svg);
  QByteArray bytes;
  QXmlStreamWriter out(&bytes);
  // The last text run read but not yet written. It is held back because the next run may continue
  // it; other content must flush it first to keep the document's order.
  std::optional<TextRun> pending;
  const auto flush = [&] {
    if (pending) WriteRun(out, *pending, families);
    pending.reset();
  };
  while (!in.atEnd()) {
    in.readNext();
    if (in.isStartElement() && in.name() == u"text") {
      TextRun run{in.attributes(), QString()};
      // readElementText stops on the element's end tag, so the end-tag branch below does not see
      // it and WriteRun writes it instead. Child elements are flattened to their text.
      run.text = in.readElementText(QXmlStreamReader::IncludeChildElements);
      if (pending && Continues(*pending, run, font)) {
        // Only the text grows: x stays that of the first run, so the next comparison measures the
        // whole joined text from there.
        pending->text += run.text;
      } else {
        flush();
        pending = run;
      }
      continue;
    }
    if (pending && in.isWhitespace()) continue;  // the line breaks between the runs
    flush();
    if (in.isStartElement()) {
      WriteStart(out, in, families);
    } else if (in.isEndElement()) {
      out.writeEndElement();
    } else {
      out.writeCurrentToken(in);
    }
  }
  flush();
  // After a parse error bytes holds only part of the chart, so the input goes back unchanged.
  return in.hasError() ? svg : bytes;
}
