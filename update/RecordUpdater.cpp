// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RecordUpdater.h"

#include <stdexcept>

#include "platform/FileIo.h"
#include "season/DataFolder.h"
#include "update/RecordFiles.h"
#include "update/RecordStamps.h"
#include "update/UpdateAddress.h"

namespace {

// Updates a season from the record, over the network or from picked files. CRecordUpdater uses one
// CRecordFetch twice: first for the stamp list, then for the files whose stamps differ. OnFetched
// tells the two apart by m_fetching, which stays empty until TakeStamps fills it. Both ways write
// through Apply, which turns a std::runtime_error into the outcome's message.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

// Applies the files and says what changed, or why nothing did.
UpdateOutcome Apply(const UpdatePlaces& places, const SeasonKey& key,
                    const std::vector<RecordFile>& files) {
  UpdateOutcome outcome;
  outcome.key = key;
  try {
    const UpdateCounts counts =
        UpdateSeasonFromRecords(places.baseDir, places.updatesFolder, key, files);
    outcome.ok = true;
    outcome.written = true;
    outcome.message = U(UpdateMessage(counts));
  } catch (const std::runtime_error& error) {
    outcome.message = U("記録を更新できませんでした: ") + U(error.what());
  }
  return outcome;
}

}  // namespace

CRecordUpdater::CRecordUpdater(UpdatePlaces places, QObject* parent)
    : QObject(parent), m_places(std::move(places)), m_fetch(new CRecordFetch(this)) {
  connect(m_fetch, &CRecordFetch::finished, this, &CRecordUpdater::OnFetched);
  connect(m_fetch, &CRecordFetch::progress, this,
          [this](int index, qint64 received, qint64 expected) {
            // The stamps are the first step of 1 + files.
            const int steps = 1 + static_cast<int>(m_fetching.size());
            const int step = m_fetching.empty() ? 0 : 1 + index;
            // An unknown size (-1) counts as nothing received, which also avoids dividing by zero.
            const double part = expected > 0 ? double(received) / double(expected) : 0.0;
            // With three files there are 4 steps, so half of the second file (index 1) gives 100 *
            // 2.5 / 4, cut to 62.
            emit progress(static_cast<int>(100 * (step + part) / steps));
          });
}

void CRecordUpdater::Start(const SeasonKey& key, const QString& urlTemplate, RecordStamps known) {
  m_key = key;
  m_template = urlTemplate;
  // Must be empty before the first fetch, or OnFetched would take the stamp list for record files.
  m_fetching.clear();
  m_outcome = {};
  m_outcome.key = key;
  // Stamps of files no longer in the updates folder tell nothing of what it holds.
  const bool held = SeasonDataFolder(m_places.baseDir, key.Stem()) == m_places.updatesFolder;
  // With no known stamps TakeStamps skips nothing and fetches every file of the season.
  m_known = held ? std::move(known) : RecordStamps();
  const std::string address = RecordAddress(urlTemplate.toStdString(), kRecordStampsFile);
  if (address.empty()) {
    Finish(false, U("[Update] Url に {file} がありません: ") + urlTemplate);
    return;
  }
  m_fetch->Start({U(address)});
}

void CRecordUpdater::OnFetched() {
  // Both fetches ask for at least one address, so having no bodies can only mean failure.
  if (m_fetch->Bodies().empty()) {
    Finish(false, U("記録を更新できませんでした: ") + m_fetch->Failure());
  } else if (m_fetching.empty()) {
    TakeStamps();
  } else {
    TakeFiles();
  }
}

// Asks for the files whose stamps changed.
void CRecordUpdater::TakeStamps() {
  RecordStamps stamps;
  try {
    stamps = ReadRecordStamps(m_fetch->Bodies().front().toStdString());
  } catch (const std::runtime_error& error) {
    Finish(false, U("記録を更新できませんでした: ") + U(error.what()));
    return;
  }
  QStringList addresses;
  for (const std::string& file : RecordFilesOf(m_key)) {
    const auto stamp = stamps.find(file);
    const auto known = m_known.find(file);
    // A file is skipped only when both lists have it with the same text. The stamps are not
    // compared as dates, so an earlier one also leads to a fetch.
    if (stamp != stamps.end() && known != m_known.end() && known->second == stamp->second) {
      continue;
    }
    m_fetching.push_back(file);
    // A file missing from the list is fetched but gets no stamp in the outcome.
    if (stamp != stamps.end()) m_outcome.stamps[file] = stamp->second;
    addresses << U(RecordAddress(m_template.toStdString(), file));
  }
  if (m_fetching.empty()) {
    Finish(true, U("記録に新しい結果はありません"));
    return;
  }
  // Starting again empties the fetch's bodies, so the stamps had to be read out before this.
  m_fetch->Start(addresses);
}

void CRecordUpdater::TakeFiles() {
  std::vector<RecordFile> files;
  for (std::size_t k = 0; k < m_fetching.size(); ++k) {
    // Body k belongs to m_fetching[k]: names and addresses were added in step, and the fetch
    // yields all the bodies or none.
    files.push_back({m_fetching[k], m_fetch->Bodies()[k].toStdString()});
  }
  // Apply returns a fresh outcome, so the stamps are set aside first. They go back only on
  // success; otherwise files that were not written would count as held.
  RecordStamps stamps = std::move(m_outcome.stamps);
  m_outcome = Apply(m_places, m_key, files);
  if (m_outcome.ok) m_outcome.stamps = std::move(stamps);
  emit progress(100);
  emit finished();
}

void CRecordUpdater::Finish(bool ok, const QString& message) {
  m_outcome.ok = ok;
  m_outcome.message = message;
  // No path to Finish has written files, so stamps gathered so far must not be reported.
  m_outcome.stamps.clear();
  emit finished();
}

// Works without the network or stamps: the file names alone choose the season, and the outcome
// carries no stamps.
UpdateOutcome ImportRecordFiles(const UpdatePlaces& places, const SeasonCatalog& catalog,
                                const QStringList& paths) {
  std::vector<std::string> names;
  for (const QString& path : paths) names.push_back(FileSystemName(path));
  std::vector<RecordFile> files;
  try {
    files = ReadRecordFiles(names);
  } catch (const std::runtime_error& error) {
    return {{}, false, false, U("記録を取り込めませんでした: ") + U(error.what()), {}};
  }
  const std::optional<SeasonKey> key = SeasonOfRecordFiles(catalog, files);
  if (!key) {
    return {
        {}, false, false, U("選んだファイルは、ひとつの年度の記録のファイルではありません"), {}};
  }
  return Apply(places, *key, files);
}
