#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The terminal tests the settings form runs from its test button, one per
// provider that has one: each writes what it found as lines of the memo.
// A provider without a test leaves the memo empty; a test the program has
// not installed says so in the memo instead of pretending to have run.
struct PcPosTerminalTests
{
    // Kinds 4 (Pardakht Novin) and 6 (Parsian): address, port, result code.
    using PortTest = std::function<void(QStringList &Memo4Resul, const QString &IpAddress, int PortNum,
                                           int PcPosResult)>;
    PortTest PRO_Ts4PcPosPardakhtNovin;
    PortTest PRO_Ts4PcPosParsian;
    // Kind 5 (Saman Kish): address, configuration time-out in seconds, result code.
    std::function<void(QStringList &Memo4Resul, const QString &IpAddress, int ConfigTimeOut, int PcPosResult)>
        PRO_Ts4PcPosSamanKish;

    static constexpr int kPardakhtNovin = 4;
    static constexpr int kSamanKish = 5;
    static constexpr int kParsian = 6;
    // What the form passes as the result code and as Saman Kish's time-out.
    static constexpr int kTestResult = 10;
    static constexpr int kConfigTimeOutSeconds = 10;

    // Runs the test of provider IDPosType on the terminal; the memo's lines
    // come back (none for a provider without a test). A test that fails
    // leaves its lines so far and its error as the last line.
    QStringList run(int IDPosType, const QString &PosIP, int PosPort) const;

private:
    void runInto(QStringList &memo, int IDPosType, const QString &PosIP, int PosPort) const;
};
