// SPDX-License-Identifier: GPL-3.0-or-later
// An update of the season being played over the network: the record's list of stamps
// first, then only the competition files whose stamp changed since the last update,
// converted and written like files the user picked (UpdateSeasonFromRecords).
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <string>

#include "season/SeasonCatalog.h"
#include "season/SeasonKey.h"
#include "update/RecordFetch.h"

using RecordStamps = std::map<std::string, std::string>;

// Where an update reads the season from and writes it to.
struct UpdatePlaces {
  std::string baseDir;
  std::string updatesFolder;
};

struct UpdateOutcome {
  SeasonKey key;
  bool ok = false;
  bool written = false;  // the season's files changed
  QString message;       // what changed, or why nothing did
  RecordStamps stamps;   // the stamps of the files fetched, for the next update
};

class CRecordUpdater final : public QObject {
  Q_OBJECT

 public:
  CRecordUpdater(UpdatePlaces places, QObject* parent = nullptr);

  CRecordFetch& Fetch() { return *m_fetch; }

  // Fetches the record files of `key` from `urlTemplate` whose stamps differ from
  // `known` (every file when the updates folder does not hold the season); finished()
  // follows.
  void Start(const SeasonKey& key, const QString& urlTemplate, RecordStamps known);
  void Cancel() { m_fetch->Cancel(); }
  const UpdateOutcome& Outcome() const { return m_outcome; }

 signals:
  // Of the whole update, 0-100.
  void progress(int percent);
  void finished();

 private:
  void OnFetched();
  void TakeStamps();
  void TakeFiles();
  void Finish(bool ok, const QString& message);

  UpdatePlaces m_places;
  CRecordFetch* m_fetch;
  SeasonKey m_key;
  QString m_template;
  RecordStamps m_known;
  std::vector<std::string> m_fetching;  // the record files asked for, none while stamps
  UpdateOutcome m_outcome;
};

// Updates the season of `catalog` the files the user picked are of; the outcome says
// what changed.
UpdateOutcome ImportRecordFiles(const UpdatePlaces& places, const SeasonCatalog& catalog,
                                const QStringList& paths);
