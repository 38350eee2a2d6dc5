#pragma once

#include "hub/printing/WorkStuffMemos.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

class DataSet;
class PrintRoutine;

// The data of the invoice and store-document print, opened step by step
// (20 the document, 30 its account, 40 and 41 the account's balances, 42
// its phone-book entry, 50 the sums and the additions lines, 60 the
// company header, 70 the caption rows, 80 the payments) and bound under the
// names the templates read. A step runs only when the one before it
// opened, so a failure (reported with its dialog) leaves the step number
// where it stopped and every later step is skipped.
class WorkStuffDataChain
{
public:
    static constexpr int kFirstStep = 20;
    static constexpr int kComplete = 90;

    using Trace = std::function<void(const QString &label)>;

    WorkStuffDataChain(PrintRoutine &routine, Trace trace);
    ~WorkStuffDataChain();

    // Opens the print descriptions of the kind, then the steps; answers the
    // step number reached (kComplete when every data set opened).
    // showRemain 11 reads the balances of the document's account, any other
    // value those of account 0.
    int run(int idMain, int kind, int showRemain);

    // Read from the first document row; 0 and empty before step 20 opened.
    qint64 accountId() const { return m_accountId; }
    QString docDate() const { return m_docDate; }
    qint64 voucherId() const { return m_voucherId; }
    // The balances and amount to pay as the steps read them, into the memo
    // figures.
    void fillFigures(WorkStuffMemos::Figures &figures) const;
    // The caption rows of the three setting items the print reads.
    WorkStuffMemos::Captions captions() const;

private:
    // Opens the data set of the code with its parameters in order; true
    // when it opened, which moves the chain to the next step.
    bool open(DataSet *&data, int code, const QVariantList &parameters, const QString &label);
    void bind(const DataSet *data, const char *component) const;
    void stepDocument(int idMain, int kind);
    void stepAccount();
    void stepBalances(int showRemain);
    void stepDetails(int idMain);
    void stepCaptions();
    QStringList captionsOf(int item) const;

    PrintRoutine &m_routine;
    Trace m_trace;
    QObject m_owner;   // the call's data sets go with the chain
    int m_step = 0;
    qint64 m_accountId = 0;
    QString m_docDate;
    qint64 m_voucherId = 0;
    DataSet *m_document = nullptr;
    DataSet *m_account = nullptr;
    DataSet *m_allRemain = nullptr;
    DataSet *m_remainBefore = nullptr;
    DataSet *m_phoneBook = nullptr;
    DataSet *m_subDetail = nullptr;
    DataSet *m_details = nullptr;
    DataSet *m_captions = nullptr;
    DataSet *m_payments = nullptr;
};
