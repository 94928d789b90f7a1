#pragma once
// Records the addresses handed to the desktop (QDesktopServices) in place of opening them.
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList opened;

 public slots:
  void open(const QUrl& url) { opened << url.toLocalFile(); }
};
