#pragma once

#include <QString>
#include <functional>

struct TAppDetail;

// The online update of the upgrade form, without a screen: the version
// check against the central server and the updater's size, then the
// download of the updater and of its detached signature (the address +
// ".sig"). The updater is saved as "UpDateVardaAcc.exe" in the program
// folder and started only when the signature verifies with the maker's
// public key; otherwise both files are deleted and nothing starts.
class OnlineUpdateRun
{
public:
    static const QString kUpdaterName;   // "UpDateVardaAcc.exe"
    static const QString kNotGenuine;    // "فایل بروزرسانی معتبر نیست"

    struct Doors
    {
        std::function<bool()> connected;
        // The central server's latest schema date, "yyyy/mm/dd".
        std::function<QString()> latestDate;
        // The file's size in whole megabytes; 0 or less when it is missing.
        std::function<qint64(const QString &address)> fileSize;
        // Downloads over verified TLS into the file; false on any failure.
        std::function<bool(const QString &address, const QString &file)> download;
        // Starts the program detached; false when it does not start.
        std::function<bool(const QString &file)> start;
        // The user holds all five rights of StrAdminStatus.
        std::function<bool()> isAdministrator;
        // The maker's public key (PEM); empty when the installation has none.
        std::function<QByteArray()> publicKey;
        std::function<void(const QString &line)> trace;
        std::function<void(int milliseconds)> wait;
        std::function<void()> endProgram;
        std::function<void(const QString &englishError)> log;
    };

    struct View
    {
        std::function<void(const QString &text)> found;    // Label_Up22
        std::function<void(const QString &text)> advice;   // Label_Up04
        std::function<void(const QString &text)> note;     // Label_Up05
    };

    OnlineUpdateRun(TAppDetail &app, QString address, View view, Doors doors);

    // A new showing of the form: nothing checked, nothing downloaded.
    void reset();
    // BitBtn_Up01Click; downloadForward: the local upgrade found no usable
    // scripts and brought the download panel forward.
    void check(bool downloadForward);
    // BitBtn_Up02Click.
    void update(bool downloadForward);

    qint64 UpDateFilesSize = 0;
    QString UpDateFilesDate;
    bool UpDateFilesStart = false;

private:
    void clearLabels();
    bool downloadGenuine(const QString &updater);

    TAppDetail &m_app;
    QString m_address;
    View m_view;
    Doors m_doors;
    bool m_downloadRan = false;
};
