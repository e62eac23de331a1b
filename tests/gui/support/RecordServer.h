// SPDX-License-Identifier: GPL-3.0-or-later
// An HTTP server on this machine for the update tests: answers each GET from a table of
// paths, whole, cut short, stalled or redirected to plain HTTP; 404 for the others.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>

enum class Reply { kWhole, kCut, kStall, kRedirectToHttp };

struct Served {
  Reply reply = Reply::kWhole;
  QByteArray body;
};

// Answers each GET from a table of paths; a path it does not hold gets 404.
class RecordServer {
 public:
  RecordServer() {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, &m_server,
                         [this, socket] { OnRequest(socket); });
      }
    });
    m_server.listen(QHostAddress::LocalHost);
  }

  QString Template() const {
    return QString("http://127.0.0.1:%1/csv/{file}").arg(m_server.serverPort());
  }
  void Serve(const QString& file, Served served) { m_files["/csv/" + file] = std::move(served); }
  void Forget(const QString& file) { m_files.erase("/csv/" + file); }
  const QStringList& Requested() const { return m_requested; }

  // Called with each path asked for, after its answer began.
  std::function<void(const QString& path)> onRequest;

 private:
  void OnRequest(QTcpSocket* socket) {
    QByteArray& text = m_pending[socket];
    text += socket->readAll();
    if (!text.contains("\r\n\r\n")) return;
    const QString path = QString::fromUtf8(text.split(' ').value(1));
    m_requested << path.mid(path.lastIndexOf('/') + 1);
    const auto found = m_files.find(path);
    if (found == m_files.end()) {
      socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      socket->disconnectFromHost();
    } else {
      Answer(socket, found->second);
    }
    if (onRequest) onRequest(path);
  }

  void Answer(QTcpSocket* socket, const Served& served) {
    if (served.reply == Reply::kRedirectToHttp) {
      socket->write(
          "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/x.csv\r\n"
          "Content-Length: 0\r\n\r\n");
      return;
    }
    const QByteArray head =
        "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(served.body.size()) +
        "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (served.reply == Reply::kWhole) socket->write(served.body);
    if (served.reply != Reply::kStall) {
      if (served.reply == Reply::kCut) socket->write(served.body.left(served.body.size() / 2));
      socket->disconnectFromHost();
    }
  }

  QTcpServer m_server;
  std::map<QString, Served> m_files;
  std::map<QTcpSocket*, QByteArray> m_pending;
  QStringList m_requested;
};
