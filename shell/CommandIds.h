// SPDX-License-Identifier: GPL-3.0-or-later
// Command identifiers of the menus, the toolbar and the keys.
#pragma once

#include "season/ViewKinds.h"

namespace Cmd {
// The program's commands; those of the data windows are the 2001 ids of the table of
// view kinds.
inline constexpr int kMatchResult = 32771;
inline constexpr int kJ2MatchTable = Command2001(ViewKind::kMatches, 2);
inline constexpr int kJ1Rules = 32776;
inline constexpr int kJ2Rules = 32777;
inline constexpr int kJ1FirstMatchTable = Command2001(ViewKind::kMatches, 0);
inline constexpr int kJ1SecondMatchTable = Command2001(ViewKind::kMatches, 1);
inline constexpr int kJ1FirstStandings = Command2001(ViewKind::kStandings, 0);
inline constexpr int kJ1SecondStandings = Command2001(ViewKind::kStandings, 1);
inline constexpr int kJ2Standings = Command2001(ViewKind::kStandings, 2);
inline constexpr int kTotoResults = Command2001(ViewKind::kToto, kScopeOfSeason);
inline constexpr int kTotoPayouts = Command2001(ViewKind::kTotoShare, kScopeOfSeason);
inline constexpr int kTotoProbability = 32785;
inline constexpr int kHelpContents = 32787;
inline constexpr int kTotoPredictionList = 32789;
inline constexpr int kTotoLaw = 32793;
// The season records, in the order of the "記録館" menu, and the as-of date.
inline constexpr int kJ1YearStandings = Command2001(ViewKind::kAnnual, kScopeOfYearTable);
inline constexpr int kJ1FirstGrid = Command2001(ViewKind::kGrid, 0);
inline constexpr int kJ1SecondGrid = Command2001(ViewKind::kGrid, 1);
inline constexpr int kJ2Grid = Command2001(ViewKind::kGrid, 2);
inline constexpr int kClubSeason = Command2001(ViewKind::kClubSeason, kScopeOfSeason);
inline constexpr int kCups = Command2001(ViewKind::kCups, kScopeOfSeason);
inline constexpr int kAttendance = Command2001(ViewKind::kCrowds, kScopeOfSeason);
inline constexpr int kSeasonOverview = Command2001(ViewKind::kOverview, kScopeOfSeason);
inline constexpr int kAsOfDate = 32807;
// The chart windows, in the order of the "グラフ館" menu.
inline constexpr int kChartJ1FirstPositions = Command2001(ViewKind::kPositionsChart, 0);
inline constexpr int kChartJ1SecondPositions = Command2001(ViewKind::kPositionsChart, 1);
inline constexpr int kChartJ1YearPositions =
    Command2001(ViewKind::kPositionsChart, kScopeOfYearTable);
inline constexpr int kChartJ2Positions = Command2001(ViewKind::kPositionsChart, 2);
inline constexpr int kChartJ1FirstPoints = Command2001(ViewKind::kPointsChart, 0);
inline constexpr int kChartJ1SecondPoints = Command2001(ViewKind::kPointsChart, 1);
inline constexpr int kChartJ1YearPoints = Command2001(ViewKind::kPointsChart, kScopeOfYearTable);
inline constexpr int kChartJ2Points = Command2001(ViewKind::kPointsChart, 2);
inline constexpr int kChartAttendance = Command2001(ViewKind::kAttendanceChart, kScopeOfSeason);
inline constexpr int kChartJ1FirstStack = Command2001(ViewKind::kStackChart, 0);
inline constexpr int kChartJ1SecondStack = Command2001(ViewKind::kStackChart, 1);
inline constexpr int kChartJ1YearStack = Command2001(ViewKind::kStackChart, kScopeOfYearTable);
inline constexpr int kChartJ2Stack = Command2001(ViewKind::kStackChart, 2);
// The fans' tables of データ館: kFirstFanView + 4 × kind (home, away, form, race) + scope
// (J1 1st stage, 2nd stage, year, J2).
inline constexpr int kFirstFanView = Command2001(ViewKind::kHomeTable, 0);
// The cross-season windows of 記録館, in menu order.
inline constexpr int kClubHistory = 32860;
inline constexpr int kHeadToHead = 32861;
inline constexpr int kJ1AllTime = 32862;
inline constexpr int kJ2AllTime = 32863;
inline constexpr int kJ3AllTime = 32864;
inline constexpr int kLeagueRecords = 32865;
// The table file commands of the list views (and the other data windows).
inline constexpr int kFileExportCsv = 32850;
// Record updates of the season being played (ﾌｧｲﾙ).
inline constexpr int kFileUpdateRecords = 32851;
inline constexpr int kFileImportRecords = 32852;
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
inline constexpr int kMatch = static_cast<int>(ViewWindow::kMatch);
inline constexpr int kStandings = static_cast<int>(ViewWindow::kStandings);
inline constexpr int kToto = static_cast<int>(ViewWindow::kToto);
inline constexpr int kTotoShare = static_cast<int>(ViewWindow::kTotoShare);
inline constexpr int kRecords =
    static_cast<int>(ViewWindow::kRecords);  // year table, grids, cups, crowds
inline constexpr int kClubSeason = static_cast<int>(ViewWindow::kClubSeason);  // a club's season
inline constexpr int kHistory = 136;  // the cross-season windows, which name no season
inline constexpr int kChart = static_cast<int>(ViewWindow::kChart);
}  // namespace Res
