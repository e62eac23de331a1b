// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/SeasonUpdate.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "record/LeagueFileTexts.h"
#include "record/SeasonRecords.h"
#include "record/StoredText.h"
#include "season/LineReader.h"
#include "season/TeamFile.h"
#include "text/Utf8.h"
#include "update/MatchChanges.h"

namespace {

namespace fs = std::filesystem;

// Builds the new contents of a season's data files in memory, then writes them to a folder.
// PrepareSeasonUpdate reads the season's files, converts each supplied record file using the clubs
// of the matching team file, counts the differences and replaces the match file's bytes, without
// writing to disk. WriteSeasonUpdate takes that result and puts every file in place. Failures
// travel as exceptions derived from std::runtime_error, so a caller needs one handler for both
// steps.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

RecordSeasonKey RecordKeyOf(const SeasonKey& key) { return {key.year, key.Stem(), key.Label()}; }

// A nonzero read.error is an errno value and ends the whole update. The size limit for record
// files is applied to the season's own files too.
std::string ReadSeasonFile(const fs::path& path) {
  std::string bytes;
  const RegularFileRead read = ReadRegularFile(path.string(), bytes, kMaxRecordFileBytes);
  if (read.error != 0) Fail(path.string() + ": " + std::strerror(read.error));
  return bytes;
}

// The files of the season in its folder: the stem followed by a letter, so "2026" does
// not take 2026/27's files.
std::vector<SeasonFileBytes> ReadSeasonFiles(const fs::path& folder, const std::string& stem) {
  std::vector<SeasonFileBytes> files;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, so the body is skipped and the check
  // after the loop reports the error.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Data files end in ".txt"; a temporary file an atomic write left does not.
    if (name.size() > stem.size() && name.starts_with(stem) &&
        std::isalpha(static_cast<unsigned char>(name[stem.size()])) && name.ends_with(".txt")) {
      files.push_back({name, ReadSeasonFile(entry.path())});
    }
  }
  if (error) Fail(folder.string() + ": " + error.message());
  // Directory order is unspecified; sorting by name gives the update, and the writing that follows
  // it, a fixed order.
  std::ranges::sort(files, {}, &SeasonFileBytes::name);
  return files;
}

// The pointer leads into the vector, so it holds only while no file is added or removed.
// PrepareSeasonUpdate changes just the bytes of the entries it finds.
SeasonFileBytes* FindFile(std::vector<SeasonFileBytes>& files, const std::string& name) {
  const auto found = std::ranges::find(files, name, &SeasonFileBytes::name);
  return found == files.end() ? nullptr : &*found;
}

// The first record of a name wins: a second one with the same name is still checked and counted in
// the total size, but is not converted.
const RecordFile* FindRecord(const std::vector<RecordFile>& records, const std::string& name) {
  const auto found = std::ranges::find(records, name, &RecordFile::name);
  return found == records.end() ? nullptr : &*found;
}

// Every record file must be one the season reads, and the whole within the limits.
void CheckRecords(const SeasonFacts& season, const std::vector<RecordFile>& records) {
  // Both limits are needed: five files of 15 MiB pass one by one, yet their 75 MiB together are
  // refused.
  std::uintmax_t total = 0;
  for (const RecordFile& record : records) {
    const bool known = std::ranges::any_of(season.competitions, [&](const CompetitionFacts& comp) {
      return comp.sourceFile == record.name;
    });
    if (!known) Fail(record.name + " は " + season.label + " の記録のファイルではありません");
    if (record.bytes.size() > kMaxRecordFileBytes) {
      Fail(record.name + " が 16 MiB を超えています");
    }
    total += record.bytes.size();
  }
  if (total > kMaxUpdateBytes) Fail("記録のファイルが合わせて 64 MiB を超えています");
}

// The clubs of a competition as its team file names them (in UTF-8, as the record does).
std::vector<ClubFacts> ClubsOf(const std::string& teamFileBytes) {
  std::vector<ClubFacts> clubs;
  for (const TeamRecord& team : ParseTeamLines(SplitPieces(teamFileBytes))) {
    clubs.push_back({Cp932ToUtf8(team.name), Cp932ToUtf8(team.homeGround)});
  }
  return clubs;
}

// The match file of `comp` converted from its record file.
std::string ConvertedMatchFile(const SeasonFacts& season, CompetitionFacts& comp,
                               const RecordFile& record, const std::string& teamFileBytes) {
  // `comp` is filled in place and in this order: the clubs before ConvertRounds, which receives
  // them with `comp`, then the rounds, then their weekdays. As `comp` is an element of the
  // caller's season, its rounds are still there afterwards for DaySpan.
  comp.clubs = ClubsOf(teamFileBytes);
  const CompetitionRecord read =
      ReadCompetitionRecord(CsvTable(record.name, record.bytes), {comp.extraTime, comp.shootOuts});
  comp.rounds = ConvertRounds(read, comp, true);
  ComputeWeekdays(comp);
  const std::string name = season.stem + comp.fileKey + "Match.txt";
  return StoredCp932Text(name, MatchFileText(season, comp, ""));
}

// The first and last match day (YYYYMMDD) of the converted competitions.
struct DaySpan {
  // Starting values that any real day replaces. `last` still being 0 means that no converted match
  // has a fixed day.
  int first = 99999999;
  int last = 0;
  void Take(const CompetitionFacts& comp) {
    for (const RoundFacts& round : comp.rounds) {
      for (const MatchFact& match : round.matches) {
        if (match.month == 0) continue;  // not fixed yet
        // 9 August 2026 becomes 20260809, so comparing the integers compares the dates.
        const int day = match.year * 10000 + match.month * 100 + match.day;
        first = std::min(first, day);
        last = std::max(last, day);
      }
    }
  }
};

// The SEASON line's span widened to take a match moved before or after it.
void WidenSeasonSpan(std::string& bytes, const DaySpan& span) {
  const std::size_t line = bytes.starts_with("SEASON;") ? 0 : bytes.find("\nSEASON;");
  if (line == std::string::npos || span.last == 0) return;
  const std::size_t from = line == 0 ? 0 : line + 1;
  // The span ends before the line break, which keeps the file's own line ending; the min covers a
  // last line without one.
  const std::size_t end = std::min(bytes.find_first_of("\r\n", from), bytes.size());
  std::vector<std::string> fields;
  // A line ending in ";" yields no empty last field, and the join below puts ";" after every
  // field, so the fields other than the two dates come back unchanged.
  for (std::size_t k = from; k < end;) {
    const std::size_t semi = std::min(bytes.find(';', k), end);
    fields.push_back(bytes.substr(k, semi - k));
    k = semi + 1;
  }
  // A line the reader would not take either stays as it is.
  if (fields.size() < 6 || std::atoi(fields[3].c_str()) <= 0 || std::atoi(fields[4].c_str()) <= 0) {
    return;
  }
  // The span only grows. With 20260206 and 20261206 in the line and a match moved to 20261212, the
  // first day stays and the last becomes 20261212.
  fields[3] = std::to_string(std::min(std::atoi(fields[3].c_str()), span.first));
  fields[4] = std::to_string(std::max(std::atoi(fields[4].c_str()), span.last));
  std::string text;
  for (const std::string& field : fields) text += field + ";";
  bytes.replace(from, end - from, text);
}

}  // namespace

std::vector<std::string> RecordFilesOf(const SeasonKey& key) {
  std::vector<std::string> names;
  try {
    for (const CompetitionFacts& comp : DescribeRecordSeason(RecordKeyOf(key)).competitions) {
      names.push_back(comp.sourceFile);
    }
  } catch (const std::runtime_error&) {
    return {};  // a season the converter does not write
  }
  return names;
}

SeasonUpdate PrepareSeasonUpdate(const std::string& currentFolder, const SeasonKey& key,
                                 const std::vector<RecordFile>& records) {
  // Asked first so that a season that cannot be converted gets this message; DescribeRecordSeason
  // would otherwise throw its own on the next line.
  if (RecordFilesOf(key).empty()) Fail(key.Label() + " の記録は変換できません");
  SeasonFacts season = DescribeRecordSeason(RecordKeyOf(key));
  CheckRecords(season, records);
  SeasonUpdate update{key, ReadSeasonFiles(currentFolder, season.stem), {}};
  DaySpan span;
  for (CompetitionFacts& comp : season.competitions) {
    const RecordFile* record = FindRecord(records, comp.sourceFile);
    if (!record) continue;  // unchanged: its match file stays as read
    const std::string prefix = season.stem + comp.fileKey;
    const SeasonFileBytes* teams = FindFile(update.files, prefix + "Team.txt");
    SeasonFileBytes* matches = FindFile(update.files, prefix + "Match.txt");
    if (!teams || !matches) Fail(prefix + "Team.txt / Match.txt がありません");
    try {
      std::string converted = ConvertedMatchFile(season, comp, *record, teams->bytes);
      // The comparison needs the old bytes, so it has to come before the move that replaces them.
      AddMatchChanges(matches->bytes, converted, update.counts);
      matches->bytes = std::move(converted);
      span.Take(comp);
    } catch (const std::runtime_error& error) {
      Fail(record->name + " を取り込めません: " + error.what());
    }
  }
  // A season without this file is accepted and simply has no span to widen.
  if (SeasonFileBytes* description = FindFile(update.files, season.stem + "Season.txt")) {
    WidenSeasonSpan(description->bytes, span);
  }
  return update;
}

// Counts of zero are left out and the rest joined by "。": 12 results added and 1 fixture moved
// give "12 試合の結果を追加しました。1 試合の日程を変更しました".
std::string UpdateMessage(const UpdateCounts& counts) {
  std::vector<std::string> parts;
  if (counts.resultsAdded > 0) {
    parts.push_back(std::to_string(counts.resultsAdded) + " 試合の結果を追加しました");
  }
  if (counts.resultsChanged > 0) {
    parts.push_back(std::to_string(counts.resultsChanged) + " 試合の結果を訂正しました");
  }
  if (counts.fixturesChanged > 0) {
    parts.push_back(std::to_string(counts.fixturesChanged) + " 試合の日程を変更しました");
  }
  if (parts.empty()) return "記録に新しい結果はありません";
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "。") + part;
  return text;
}

namespace {

// Writes files[k..] with each rename waiting for the later files to be on disk.
bool WriteFrom(const fs::path& folder, const std::vector<SeasonFileBytes>& files, std::size_t k,
               std::string& failed) {
  if (k == files.size()) return true;
  const std::string path = (folder / files[k].name).string();
  // The recursion sits in the callback that runs before the rename. With three files, file 0's
  // callback writes file 1, whose callback writes file 2, whose callback finds k == 3 and returns
  // true; the renames then run backwards, file 2 first and file 0 last.
  const bool written = WriteFileAtomically(path, files[k].bytes,
                                           [&] { return WriteFrom(folder, files, k + 1, failed); });
  // A failure makes every outer call return false as well, so only the innermost one, which knows
  // the cause, may set the text.
  if (!written && failed.empty()) failed = path + ": " + std::strerror(errno);
  return written;
}

}  // namespace

void WriteSeasonUpdate(const std::string& folder, const SeasonUpdate& update) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail(folder + ": " + error.message());
  std::string failed;
  if (!WriteFrom(folder, update.files, 0, failed)) Fail(failed);
}
