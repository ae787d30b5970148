#pragma once
// The Network tab's connection test off the GUI thread: one GET of the echo address through
// the typed proxy, with a time-out for connecting and each wait for data and a deadline for
// the whole exchange. Emits exactly one of its signals, unless it was terminated first (the
// dialog closed), which also ends the request at its next wait.
//
//   auto worker = DaemonWorker::create<ProxyTestWorker>(echo_url, proxy_url);
//   connect(worker.get(), &ProxyTestWorker::succeeded, dialog, ...);
//   worker->start();

#include "workers/worker.h"

#include <QString>

class ProxyTestWorker : public DaemonWorker {
    Q_OBJECT
public:
    ProxyTestWorker(const QString& echo_url, const QString& proxy_url);

    const QString echo_url;
    const QString proxy_url; // used for http and https alike
    double timeout = 10.0;   // seconds to connect and for each wait for data
    double deadline = 15.0;  // seconds for the whole exchange
    QString ca_file;         // trust only this PEM bundle (tests); empty: the system's

signals:
    // Status 200 and a JSON object: the address it names ("OK" when it names none).
    void succeeded(const QString& ip);
    // Any other status; the body is not read.
    void statusFailed(int status);
    // Every other failure, with its text (free of credentials).
    void failed(const QString& error);

protected:
    void run() override;
};
