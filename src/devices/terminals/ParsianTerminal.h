#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class TMyVar;

// The Parsian terminal's purchase and test: one connection object at a
// time, each call replacing the previous one, the last left connected.
class ParsianTerminal
{
public:
    // readTimeOutMs: the reply wait of each connection (44.5 s unless a test
    // shortens it).
    explicit ParsianTerminal(int readTimeOutMs = 44500);
    ~ParsianTerminal();

    // The message; 100 in the code only for an approved purchase. A broken
    // exchange throws to the caller with the code left at 666.
    QString PRO_PcPosParsian(int &PcPosResultIntCode, const QString &IpAddress, int PortNum,
                             const QString &Amount_Txt);
    QString PRO_Ts4PcPosParsian(QStringList &Memo4Resul, const QString &IpAddress, int PortNum, int PcPosResult);

    // Not empty, at most 12 characters, a 64-bit whole number, not "0".
    static bool validAmount(const QString &Amount_Txt);

private:
    TMyVar &reconnect(const QString &IpAddress, int PortNum);

    int m_readTimeOutMs;
    std::unique_ptr<TMyVar> m_link;
};
