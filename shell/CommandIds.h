// SPDX-License-Identifier: GPL-3.0-or-later
// Command identifiers of the menus, the toolbar and the keys.
#pragma once

namespace Cmd {
// The program's commands.
inline constexpr int kMatchResult = 32771;
inline constexpr int kJ2MatchTable = 32774;
inline constexpr int kJ1Rules = 32776;
inline constexpr int kJ2Rules = 32777;
inline constexpr int kJ1FirstMatchTable = 32778;
inline constexpr int kJ1SecondMatchTable = 32779;
inline constexpr int kJ1FirstStandings = 32780;
inline constexpr int kJ1SecondStandings = 32781;
inline constexpr int kJ2Standings = 32782;
inline constexpr int kTotoResults = 32783;
inline constexpr int kTotoPayouts = 32784;
inline constexpr int kTotoProbability = 32785;
inline constexpr int kHelpContents = 32787;
inline constexpr int kTotoPredictionList = 32789;
inline constexpr int kTotoLaw = 32793;
// The season records, in the order of the "記録館" menu, and the as-of date.
inline constexpr int kJ1YearStandings = 32800;
inline constexpr int kJ1FirstGrid = 32801;
inline constexpr int kJ1SecondGrid = 32802;
inline constexpr int kJ2Grid = 32803;
inline constexpr int kClubSeason = 32804;
inline constexpr int kCups = 32805;
inline constexpr int kAttendance = 32806;
inline constexpr int kAsOfDate = 32807;
// The chart windows, in the order of the "グラフ館" menu (and of kChartTitles).
inline constexpr int kChartJ1FirstPositions = 32810;
inline constexpr int kChartJ1SecondPositions = 32811;
inline constexpr int kChartJ1YearPositions = 32812;
inline constexpr int kChartJ2Positions = 32813;
inline constexpr int kChartJ1FirstPoints = 32814;
inline constexpr int kChartJ1SecondPoints = 32815;
inline constexpr int kChartJ1YearPoints = 32816;
inline constexpr int kChartJ2Points = 32817;
inline constexpr int kChartAttendance = 32818;
inline constexpr int kChartJ1FirstStack = 32819;
inline constexpr int kChartJ1SecondStack = 32820;
inline constexpr int kChartJ1YearStack = 32821;
inline constexpr int kChartJ2Stack = 32822;
// The fans' tables of データ館: kFirstFanView + the entry of DataTitle::kFanViews.
inline constexpr int kFirstFanView = 32830;
// The table file commands of the list views (and the other data windows).
inline constexpr int kFileExportCsv = 32850;
// Framework commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMru = 57616;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditSelectAll = 57642;
inline constexpr int kEditUndo = 57643;
inline constexpr int kWindowNew = 57648;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTileHorz = 57651;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
inline constexpr int kViewToolBar = 59392;
inline constexpr int kViewStatusBar = 59393;
}  // namespace Cmd

// Resource ids: the main window and the document templates.
namespace Res {
inline constexpr int kMainFrame = 128;
inline constexpr int kText = 129;
inline constexpr int kMatch = 130;
inline constexpr int kStandings = 131;
inline constexpr int kToto = 132;
inline constexpr int kTotoShare = 133;
inline constexpr int kRecords = 134;     // year table, grids, cups, crowds
inline constexpr int kClubSeason = 135;  // a club's season
inline constexpr int kChart = 140;
}  // namespace Res
