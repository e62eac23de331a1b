// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandTable.h"

#include <utility>

#include "shell/CommandIds.h"

// Built on the first call and kept for the life of the program, so references to the list and the
// row pointers that FindCommandText gives out stay valid. The texts are string literals, which is
// why plain char pointers are enough; a caller has to decode them as UTF-8.
const QList<CommandText>& CommandTexts() {
  // Rows are found by id, not by place, and are not sorted by number: kFileExportCsv (32850)
  // stands after kFilePrintPreview (57609). The fans' tables are given as an offset from
  // kFirstFanView, 4 × kind + scope, so + 6 is 4 × 1 + 2, the away table of the J1 year, and the
  // 16 rows run from + 0 to + 15. A change to that order of kinds or scopes has to be made here
  // too, or the prompts would describe other windows. kFileMru has an empty tooltip, so a caller
  // must expect one.
  static const QList<CommandText> table = {
      {Cmd::kMatchResult, "各節の結果を表示します。", "各節の結果"},
      {Cmd::kJ1FirstMatchTable, "2001J1リーグ1st対戦表を表示します。", "2001J1リーグ1st対戦表"},
      {Cmd::kJ1SecondMatchTable, "2001J1リーグ2nd対戦表を表示します。", "2001J1リーグ2nd対戦表"},
      {Cmd::kJ2MatchTable, "2001J2リーグ対戦表を表示します。", "2001J2リーグ対戦表"},
      {Cmd::kJ1FirstStandings, "2001J1リーグ1st順位表を表示します。", "2001J1リーグ1st順位表"},
      {Cmd::kJ1SecondStandings, "2001J1リーグ2nd順位表を表示します。", "2001J1リーグ2nd順位表"},
      {Cmd::kJ2Standings, "2001J2リーグ順位表を表示します。", "2001J2リーグ順位表"},
      {Cmd::kJ1Rules, "2001 J1 リーグ戦のルールを表示します。", "2001 J1ルール"},
      {Cmd::kJ2Rules, "2001 J2 リーグ戦のルールを表示します。", "2001 J2ルール"},
      {Cmd::kTotoLaw, "スポーツ振興くじに関する法律を表示します。", "スポーツ振興くじ"},
      {Cmd::kTotoResults, "2001TOTOの結果を表示します。", "2001TOTOの結果"},
      {Cmd::kTotoPayouts, "2001TOTOの配当を表示します。", "2001TOTOの配当"},
      {Cmd::kTotoProbability, "2001TOTOの確率を表示します。", "2001TOTOの確率"},
      {Cmd::kChartJ1FirstPositions, "2001J1リーグ1st順位推移を表示します。",
       "2001J1リーグ1st順位推移"},
      {Cmd::kChartJ1SecondPositions, "2001J1リーグ2nd順位推移を表示します。",
       "2001J1リーグ2nd順位推移"},
      {Cmd::kChartJ1YearPositions, "2001J1リーグ年間順位推移を表示します。",
       "2001J1リーグ年間順位推移"},
      {Cmd::kChartJ2Positions, "2001J2リーグ順位推移を表示します。", "2001J2リーグ順位推移"},
      {Cmd::kChartJ1FirstPoints, "2001J1リーグ1st勝点推移を表示します。",
       "2001J1リーグ1st勝点推移"},
      {Cmd::kChartJ1SecondPoints, "2001J1リーグ2nd勝点推移を表示します。",
       "2001J1リーグ2nd勝点推移"},
      {Cmd::kChartJ1YearPoints, "2001J1リーグ年間勝点推移を表示します。",
       "2001J1リーグ年間勝点推移"},
      {Cmd::kChartJ2Points, "2001J2リーグ勝点推移を表示します。", "2001J2リーグ勝点推移"},
      {Cmd::kChartAttendance, "2001観客数グラフを表示します。", "2001観客数グラフ"},
      {Cmd::kChartJ1FirstStack, "2001J11st勝点の積み上げを表示します。", "2001J11st勝点の積み上げ"},
      {Cmd::kChartJ1SecondStack, "2001J12nd勝点の積み上げを表示します。",
       "2001J12nd勝点の積み上げ"},
      {Cmd::kChartJ1YearStack, "2001J1年間勝点の積み上げを表示します。",
       "2001J1年間勝点の積み上げ"},
      {Cmd::kChartJ2Stack, "2001J2勝点の積み上げを表示します。", "2001J2勝点の積み上げ"},
      {Cmd::kFirstFanView + 0, "2001J11stホーム成績を表示します。", "2001J11stホーム成績"},
      {Cmd::kFirstFanView + 1, "2001J12ndホーム成績を表示します。", "2001J12ndホーム成績"},
      {Cmd::kFirstFanView + 2, "2001J1年間ホーム成績を表示します。", "2001J1年間ホーム成績"},
      {Cmd::kFirstFanView + 3, "2001J2ホーム成績を表示します。", "2001J2ホーム成績"},
      {Cmd::kFirstFanView + 4, "2001J11stアウェイ成績を表示します。", "2001J11stアウェイ成績"},
      {Cmd::kFirstFanView + 5, "2001J12ndアウェイ成績を表示します。", "2001J12ndアウェイ成績"},
      {Cmd::kFirstFanView + 6, "2001J1年間アウェイ成績を表示します。", "2001J1年間アウェイ成績"},
      {Cmd::kFirstFanView + 7, "2001J2アウェイ成績を表示します。", "2001J2アウェイ成績"},
      {Cmd::kFirstFanView + 8, "2001J11st直近成績を表示します。", "2001J11st直近成績"},
      {Cmd::kFirstFanView + 9, "2001J12nd直近成績を表示します。", "2001J12nd直近成績"},
      {Cmd::kFirstFanView + 10, "2001J1年間直近成績を表示します。", "2001J1年間直近成績"},
      {Cmd::kFirstFanView + 11, "2001J2直近成績を表示します。", "2001J2直近成績"},
      {Cmd::kFirstFanView + 12, "2001J11st優勝・降格の行方を表示します。",
       "2001J11st優勝・降格の行方"},
      {Cmd::kFirstFanView + 13, "2001J12nd優勝・降格の行方を表示します。",
       "2001J12nd優勝・降格の行方"},
      {Cmd::kFirstFanView + 14, "2001J1年間優勝・降格の行方を表示します。",
       "2001J1年間優勝・降格の行方"},
      {Cmd::kFirstFanView + 15, "2001J2優勝・降格の行方を表示します。", "2001J2優勝・降格の行方"},
      {Cmd::kJ1YearStandings, "2001J1リーグ年間順位表を表示します。", "2001J1リーグ年間順位表"},
      {Cmd::kJ1FirstGrid, "2001J1リーグ1st星取表を表示します。", "2001J1リーグ1st星取表"},
      {Cmd::kJ1SecondGrid, "2001J1リーグ2nd星取表を表示します。", "2001J1リーグ2nd星取表"},
      {Cmd::kJ2Grid, "2001J2リーグ星取表を表示します。", "2001J2リーグ星取表"},
      {Cmd::kClubSeason, "2001クラブ別成績を表示します。", "2001クラブ別成績"},
      {Cmd::kCups, "2001カップ戦・チャンピオンシップを表示します。",
       "2001カップ戦・チャンピオンシップ"},
      {Cmd::kAttendance, "2001観客動員を表示します。", "2001観客動員"},
      {Cmd::kSeasonOverview, "2001シーズンの記録を表示します。", "2001シーズンの記録"},
      {Cmd::kAsOfDate, "表の基準日を変更します。", "基準日"},
      {Cmd::kHelpContents, "目次を表示", "目次"},
      {Cmd::kTotoPredictionList, "2001TOTOの予想リストを表示します。", "2001TOTOの予想リスト"},
      {Cmd::kAppAbout, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
      {Cmd::kFileNew, "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"},
      {Cmd::kFileOpen, "既存のﾌｧｲﾙを開く", "開く"},
      {Cmd::kFileClose, "作業中のﾌｧｲﾙを閉じる", "閉じる"},
      {Cmd::kFileSave, "作業中のﾌｧｲﾙを保存", "保存"},
      {Cmd::kFilePrintSetup, "ﾌﾟﾘﾝﾀ/印刷設定の変更", "ﾌﾟﾘﾝﾀの設定"},
      {Cmd::kFilePrint, "作業中のﾌｧｲﾙを印刷", "印刷"},
      {Cmd::kFilePrintPreview, "印刷ｲﾒｰｼﾞを表示", "印刷ﾌﾟﾚﾋﾞｭｰ"},
      {Cmd::kFileExportCsv, "作業中の一覧を CSV ﾌｧｲﾙに書き出す", "CSV に書き出し"},
      {Cmd::kFileMru, "指定のﾌｧｲﾙを開く", ""},
      {Cmd::kFileUpdateRecords, "開催中の年度の記録を公開記録から更新する", "記録の更新"},
      {Cmd::kFileImportRecords, "ダウンロードした記録のﾌｧｲﾙから開催中の年度を更新する",
       "記録ファイルの取り込み"},
      {Cmd::kEditCopy, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "ｺﾋﾟ-"},
      {Cmd::kEditCut, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "切り取り"},
      {Cmd::kEditPaste, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け", "貼り付け"},
      {Cmd::kEditSelectAll, "一覧のすべての行を選択", "すべて選択"},
      {Cmd::kEditUndo, "直前に行った動作を元に戻す", "元に戻す"},
      {Cmd::kWindowNew, "作業中のｳｨﾝﾄﾞｳを複写して表示", "新規ｳｨﾝﾄﾞｳ"},
      {Cmd::kWindowArrange, "ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列", "ｱｲｺﾝの整列"},
      {Cmd::kWindowCascade, "ｳｨﾝﾄﾞｳを重ねて表示", "重ねて表示"},
      {Cmd::kWindowTileHorz, "ｳｨﾝﾄﾞｳを上下に並べて表示", "上下に並べて表示"},
      {Cmd::kAppExit, "Kelvoraの終了", "終了"},
      {Cmd::kNextPane, "次のｳｨﾝﾄﾞｳに切り替える", "次ﾍﾟｰｼﾞ"},
      {Cmd::kPrevPane, "前のｳｨﾝﾄﾞｳに切り替える", "前ﾍﾟｰｼﾞ"},
      {Cmd::kViewToolBar, "ﾂｰﾙ ﾊﾞｰの表示/非表示", "ﾂｰﾙ ﾊﾞｰの表示/非表示"},
      {Cmd::kViewStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
  };
  return table;
}

// Looks through the rows from the top, so if two rows had the same id the upper one would win. The
// result points into the shared table: the caller neither frees nor changes it.
const CommandText* FindCommandText(int id) {
  for (const CommandText& entry : CommandTexts()) {
    if (entry.id == id) return &entry;
  }
  // Not every command has a row: kFilePrintDirect and the cross-season windows, such as
  // kClubHistory, end here, so callers have to test the result before reading prompt or tooltip.
  return nullptr;
}

// The keys are kept apart from the texts, so a command may have a row in one table and none in the
// other: kFileClose has texts but no keys here. The list comes back by value; changing it leaves
// the table as it is.
QList<QKeySequence> CommandKeys(int id) {
  using K = QKeySequence;
  // Where a command has two sequences, their order matters to a caller that hands them to
  // QAction::setShortcuts, since Qt takes the first as the primary one: Ctrl+Z for undo, with
  // Alt+Backspace as the second. One sequence must not serve two commands, as Qt triggers neither
  // action when a shortcut is ambiguous.
  static const QList<std::pair<int, QList<QKeySequence>>> keys = {
      {Cmd::kFileNew, {K(Qt::CTRL | Qt::Key_N)}},
      {Cmd::kFileOpen, {K(Qt::CTRL | Qt::Key_O)}},
      {Cmd::kFileSave, {K(Qt::CTRL | Qt::Key_S)}},
      {Cmd::kFilePrint, {K(Qt::CTRL | Qt::Key_P)}},
      {Cmd::kEditUndo, {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace)}},
      {Cmd::kEditCut, {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)}},
      {Cmd::kEditCopy, {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
      {Cmd::kEditPaste, {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
      {Cmd::kNextPane, {K(Qt::Key_F6)}},
      {Cmd::kPrevPane, {K(Qt::SHIFT | Qt::Key_F6)}},
  };
  for (const auto& [command, sequences] : keys) {
    if (command == id) return sequences;
  }
  // An empty list is the normal answer, not an error: kEditSelectAll, for one, ends here.
  return {};
}
