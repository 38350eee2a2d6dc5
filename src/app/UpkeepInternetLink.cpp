#include "app/UpkeepInternetLink.h"

#include "platform/net/HttpOperations.h"

#include <QProgressBar>

// The downloads go to files the upkeep forms name; the fixed updater file
// of the program folder is not used.
UpkeepInternetLink::UpkeepInternetLink() : m_http(std::make_unique<HttpOperations>(QString()))
{
}

UpkeepInternetLink::~UpkeepInternetLink() = default;

UpkeepDoors UpkeepInternetLink::doors()
{
    HttpOperations *http = m_http.get();
    UpkeepDoors d;
    d.connected = [] { return HttpOperations::PRO_InternetGetConnectedState(); };
    d.fileSize = [http](const QString &address) { return http->PRO_GetFileSizeInternet(address); };
    d.download = [http](const QString &address, const QString &file) {
        QProgressBar *bar = nullptr;
        return http->PRO_DownLoadFileWithProgress(address, file, bar);
    };
    d.downloadBar = [http] { return http->progressBar(); };
    return d;
}
