// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching record files: one address after the other over HTTPS (plain HTTP only from
// this machine), following redirects only to HTTPS, each file at most
// kMaxRecordFileBytes and all at most kMaxUpdateBytes, with a timeout for a transfer
// that stalls. Whatever goes wrong, the fetch ends with no files and a reason.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

// Why `url` may not be fetched ("" when it may): HTTPS, or HTTP to this machine.
QString UnsafeAddressReason(const QUrl& url);

class CRecordFetch final : public QObject {
  Q_OBJECT

 public:
  explicit CRecordFetch(QObject* parent = nullptr);
  ~CRecordFetch() override;

  // A transfer that receives nothing for this long fails.
  void SetStallTimeout(int milliseconds) { m_timeout = milliseconds; }

  // Fetches `addresses` in order; finished() follows, also when one cannot be fetched.
  void Start(const QStringList& addresses);
  // Stops the fetch: finished() follows with the reason "取り消しました".
  void Cancel();
  bool IsRunning() const { return !m_reply.isNull(); }

  // After finished(): the bodies in the order of the addresses, or none with the reason.
  const std::vector<QByteArray>& Bodies() const { return m_bodies; }
  const QString& Failure() const { return m_failure; }

 signals:
  // The file `index` has `received` of `expected` bytes (-1 while unknown).
  void progress(int index, qint64 received, qint64 expected);
  void finished();

 private:
  void FetchNext();
  void OnReadyRead();
  void OnRedirected(const QUrl& url);
  void OnFinished();
  // Ends the whole fetch with `reason` (the first one given stays).
  void Fail(const QString& reason);
  QString ReplyFailure() const;

  QNetworkAccessManager* m_network;
  QPointer<QNetworkReply> m_reply;
  QStringList m_addresses;
  std::vector<QByteArray> m_bodies;
  QByteArray m_body;
  qint64 m_total = 0;
  int m_timeout = 30000;
  QString m_failure;
};
