# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs the converter on copies of the facts with one contradiction each; every run must
# fail and name the problem instead of writing a file with an invented value.
set(cases
  "j1-details.csv|1,1,2001-03-10,Ｃ大阪,札幌,,,100,test|V-goal minute for a match without a V-goal"
  "j1-details.csv|1,1,2001-03-11,Ｃ大阪,札幌,,晴,,test|matches no match of the record"
  "j2-details.csv|45,2001-11-25,京都,仙台,,晴,,test|no such round"
  "all-seasons/2002_allmatch_result-J2.csv|6,2002/11/24,44,7,14:00,博多球,福岡,2,1,大分,試合終了,,100,1,0|extra time in a season without it"
  "all-seasons/2015A_allmatch_result-J1.csv|153,2015/06/27,17,10,19:00,等々力,川崎Ｆ,1,0,浦和,試合終了,,100|round 17 has 10 matches"
  "all-seasons/2025_allmatch_result-J3.csv|380,2025/12/07,38,11,13:00,長野U,長野,1,0,高知,試合終了|round 38 has 11 matches"
  "all-seasons/1993A_allmatch_result-J1.csv|90,1993/07/14,18,6,19:00,国立,Ｖ川崎,1,1,横浜M,試合終了,,100,,,0,0|level without a shoot-out"
  "../teams.csv|2000,J2,川崎Ｆ|plays [0-9]+ matches"
  "all-seasons/2002.csv|999,2002,チャンピオンシップ,第１戦,12/07(土),15:00,磐田,1-0,横浜FM,磐田,100,,1,,|has an unlisted チャンピオンシップ"
  "all-seasons/2003.csv|999,2003,天皇杯,決勝,12/07(日),15:00,磐田,1-0,横浜FM,国立,100,,1|unknown competition '天皇杯'"
  "all-seasons/2016.csv|999,2016,ＹＮＣ 決勝,,10/15(土),13:00,浦和,1-1 PK4-5,鹿島,埼玉,100,,1,,|not a score"
  "all-seasons/2008.csv|999,2008,Ｊ１・Ｊ２入替,第３戦,12/20(土),15:00,仙台,1-0,磐田,ユアスタ,100,,1|仙台 - 磐田: its legs decide no winner"
  "all-seasons/2012.csv|999,2012,Ｊ１・Ｊ２入替,第１戦,12/12/20(木),15:00,京都,1-0,大分,西京極,100,,1,,|the next season contradicts"
  "zone-notes.csv|2013,千葉,a note on a club in its zone|the note on 千葉 explains no place")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 row)
  list(GET parts 2 expected)
  file(REMOVE_RECURSE ${WORK})
  file(COPY ${INPUT}/facts ${INPUT}/help ${INPUT}/sample ${INPUT}/teams.csv DESTINATION ${WORK}/in)
  file(APPEND ${WORK}/in/facts/${file} "${row}\n")
  execute_process(COMMAND ${SEASONGEN} ${WORK}/in ${WORK}/out
                  RESULT_VARIABLE status ERROR_VARIABLE message)
  if(status EQUAL 0 OR NOT message MATCHES "${expected}")
    message(FATAL_ERROR "${file} + '${row}': expected a failure naming '${expected}', got "
                        "status ${status}: ${message}")
  endif()
endforeach()
