// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RecordFetch.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "update/SeasonUpdate.h"

namespace {

// Downloads a list of addresses into memory, one request at a time. FetchNext asks for the address
// whose index is the number of bodies held; OnReadyRead gathers the pieces in m_body, and
// OnFinished checks the reply, stores the body and calls FetchNext again. m_reply is set only
// while a request runs, and each failure empties m_bodies before finished() is emitted.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString FileOf(const QUrl& url) {
  return url.fileName().isEmpty() ? url.toString() : url.fileName();
}

constexpr int kMaxRedirects = 5;

}  // namespace

QString UnsafeAddressReason(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) {
    return U("アドレスが正しくありません: ") + url.toString();
  }
  if (url.scheme() == "https") return {};
  const bool local = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  if (url.scheme() == "http" && local) return {};
  return U("https でないアドレスからは取り込みません: ") + url.toString();
}

CRecordFetch::CRecordFetch(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

CRecordFetch::~CRecordFetch() {
  if (m_reply) {
    // abort() emits finished() at once, which would call OnFinished on an object being destroyed.
    m_reply->disconnect(this);
    m_reply->abort();
  }
}

void CRecordFetch::Start(const QStringList& addresses) {
  m_addresses = addresses;
  m_bodies.clear();
  m_total = 0;
  m_failure.clear();
  FetchNext();
}

void CRecordFetch::Cancel() { Fail(U("取り消しました")); }

void CRecordFetch::FetchNext() {
  const int index = static_cast<int>(m_bodies.size());
  // An empty list also ends here, with no bodies and no reason.
  if (index == m_addresses.size()) {
    emit finished();
    return;
  }
  const QUrl url(m_addresses[index]);
  // The failure is set here by hand because Fail does nothing while no reply is running.
  if (const QString unsafe = UnsafeAddressReason(url); !unsafe.isEmpty()) {
    m_bodies.clear();
    m_failure = unsafe;
    emit finished();
    return;
  }
  QNetworkRequest request(url);
  // With this policy the reply waits at each redirect until redirectAllowed() is emitted, which
  // lets OnRedirected check the target first.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setTransferTimeout(m_timeout);
  m_body.clear();
  m_reply = m_network->get(request);
  connect(m_reply, &QNetworkReply::readyRead, this, &CRecordFetch::OnReadyRead);
  connect(m_reply, &QNetworkReply::redirected, this, &CRecordFetch::OnRedirected);
  connect(m_reply, &QNetworkReply::finished, this, &CRecordFetch::OnFinished);
  connect(m_reply, &QNetworkReply::downloadProgress, this,
          [this, index](qint64 received, qint64 expected) {
            emit progress(index, received, expected);
          });
}

void CRecordFetch::OnReadyRead() {
  if (!m_reply->isOpen()) return;  // aborted by its timeout
  const QByteArray piece = m_reply->readAll();
  m_total += piece.size();
  // Checked before appending, so m_body never grows past the limit; m_total runs on over all the
  // files.
  if (static_cast<std::uintmax_t>(m_body.size() + piece.size()) > kMaxRecordFileBytes) {
    Fail(FileOf(m_reply->url()) + U(" が 16 MiB を超えています"));
  } else if (static_cast<std::uintmax_t>(m_total) > kMaxUpdateBytes) {
    Fail(U("更新が合わせて 64 MiB を超えています"));
  } else {
    m_body += piece;
  }
}

void CRecordFetch::OnRedirected(const QUrl& url) {
  if (url.scheme() != "https") {
    Fail(U("https でない転送先には従いません: ") + url.toString());
    return;
  }
  emit m_reply->redirectAllowed();
}

QString CRecordFetch::ReplyFailure() const {
  const QString file = FileOf(m_reply->request().url());
  // Fail disconnects the reply before aborting it, so a cancelled transfer seen here was ended by
  // its timeout and not by Cancel.
  if (m_reply->error() == QNetworkReply::OperationCanceledError ||
      m_reply->error() == QNetworkReply::TimeoutError) {
    return file + U(" の受信が時間切れになりました");
  }
  if (m_reply->error() != QNetworkReply::NoError) {
    return file + U(" を受け取れませんでした: ") + m_reply->errorString();
  }
  const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 200) return file + U(" を受け取れませんでした: HTTP ") + QString::number(status);
  const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() != m_body.size()) {
    return file + U(" が途中で切れています");
  }
  return {};
}

void CRecordFetch::OnFinished() {
  if (!m_reply) return;
  // Takes what is still unread, so that the length check sees the whole body.
  OnReadyRead();
  if (!m_reply) return;  // the last piece was over a limit
  const QString failure = ReplyFailure();
  m_reply->deleteLater();
  // Cleared before finished() is emitted, so a listener may call Start from its slot.
  m_reply.clear();
  if (!failure.isEmpty()) {
    m_bodies.clear();
    m_failure = failure;
    emit finished();
    return;
  }
  m_bodies.push_back(m_body);
  FetchNext();
}

void CRecordFetch::Fail(const QString& reason) {
  if (!m_reply) return;
  QNetworkReply* reply = m_reply;
  // Letting go of the reply before abort() keeps OnFinished from running and ending the fetch a
  // second time.
  m_reply.clear();
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  m_bodies.clear();
  m_failure = reason;
  emit finished();
}
