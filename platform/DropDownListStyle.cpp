// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DropDownListStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace {

// Adapts the application's style for combo boxes: it turns off the popup laid over the box and
// sets fixed arrow and text rectangles, leaving everything else to the base style.
constexpr int kArrowWidth = 15;
constexpr int kTextMargin = 2;

class ClassicDropDownStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control == CC_ComboBox) {
      const QRect box = option->rect;
      // QRect's right() is the last pixel inside, hence the + 1. A box 100 wide from 0 has its
      // arrow at 85 to 99 and its text at 2 to 83.
      if (part == SC_ComboBoxArrow)
        return QRect(box.right() - kArrowWidth + 1, box.top(), kArrowWidth, box.height());
      if (part == SC_ComboBoxEditField)
        return box.adjusted(kTextMargin, kTextMargin, -kArrowWidth - 1, -kTextMargin);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
};

}  // namespace

QStyle* DropDownListStyle() {
  // Created on the first call, which needs the application object to exist already.
  static QStyle* const style = [] {
    auto* created = new ClassicDropDownStyle;
    created->setParent(qApp);
    return created;
  }();
  return style;
}
