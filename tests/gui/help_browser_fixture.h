// SPDX-License-Identifier: GPL-3.0-or-later
// A help browser opened without a modal loop on a small Topics.txt, with the
// platform recorded. The document is written from UTF-8 lines as Shift-JIS.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "help/EasyHelpDlg.h"
#include "help/HelpPane.h"
#include "platform/Cp932.h"
#include "support/HelpTxtData.h"
#include "support/RecordingPlatform.h"

namespace help_test {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A topic whose body lines are numbered, so that a test sees which line is on top.
inline std::vector<std::string> Topic(const std::string& k1, const std::string& k2, int lines) {
  std::vector<std::string> text = {"[*]", "k1:" + k1};
  if (!k2.empty()) text.push_back("k2:" + k2);
  for (int n = 0; n < lines; ++n)
    text.push_back((n == 0 ? "d:" : "") + k1 + "の" + std::to_string(n));
  return text;
}

// 目次 has 20 body lines with links; J1ルール 30, J2ルール 16, 短い話 15.
inline std::vector<std::string> TopicsText() {
  std::vector<std::string> text = {
      "[*]", "k1:目次", "k2:もくじ", "d:目次の0", "J1ルールとJ2ルールを見る", "目次はここ"};
  for (int n = 3; n < 20; ++n) text.push_back("目次の" + std::to_string(n) + " J1ルール");
  for (const auto& topic :
       {Topic("J1ルール", "ルール1", 30), Topic("J2ルール", "", 16), Topic("短い話", "", 15)}) {
    text.insert(text.end(), topic.begin(), topic.end());
  }
  return text;
}

class HelpBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> lines;
    for (const std::string& line : TopicsText()) lines.push_back(ToCp932(U(line.c_str())));
    path = QString::fromStdString(files.Write("Topics.txt", lines));
    g_profileSettings.SetEasyHelpView(1);
  }

  // Builds and opens the browser on `keyword`; nullptr when it refused.
  CEasyHelpDlg* OpenAt(const QString& keyword) {
    dialog = std::make_unique<CEasyHelpDlg>();
    dialog->SetFileName(path);
    dialog->SetTitle(keyword);
    dialog->SetKeyword(keyword);
    if (!dialog->Open()) return nullptr;
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return dialog.get();
  }

  template <typename T>
  T* Child(const char* name) const {
    T* child = dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  CHelpPane* TextPane() const { return Child<CHelpPane>("textPane"); }
  CHelpPane* RefPane() const { return Child<CHelpPane>("refPane"); }
  QScrollBar* TextBar() const { return Child<QScrollBar>("textScrollBar"); }

  // The text of row r of a pane ("" past its rows).
  static QString RowText(const CHelpPane* pane, std::size_t r) {
    return r < pane->Rows().size() ? pane->Rows()[r].text : QString();
  }
  // Dialog coordinates of the middle of link k of text row r.
  QPoint LinkPoint(std::size_t r, std::size_t k) const {
    return TextPane()->Rows().at(r).links.at(k).rect.center() + TextPane()->pos();
  }

  RecordingPlatform platform;
  HelpTxtData files;
  QString path;
  std::unique_ptr<CEasyHelpDlg> dialog;
};

}  // namespace help_test
