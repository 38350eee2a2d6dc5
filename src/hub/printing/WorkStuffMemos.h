#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the invoice print writes into its template's texts, worked out from
// the document's kind, the company's caption set (0 to 6), the caption rows
// and the counterparty's balances. A text left out of the list keeps what
// the template holds.
class WorkStuffMemos
{
public:
    using Memo = QPair<QString, QString>;   // text object, text

    static constexpr int kShowRemain = 11;
    static constexpr int kNumberCaptionItem = 600003;
    static constexpr int kSaleCaptionItem = 1050100;
    static constexpr int kSaleReturnCaptionItem = 1050200;

    // The six captions (ItemCaption01 to ItemCaption06) of the three setting
    // items; an item without a row has none.
    struct Captions
    {
        QStringList number;
        QStringList sale;
        QStringList saleReturn;
    };

    struct Figures
    {
        int kind = 0;
        int captionSet = 0;
        int showRemain = 0;          // 11 writes the balance texts
        qint64 allBed = 0;           // the whole balance
        qint64 allBes = 0;
        qint64 beforeBed = 0;        // the balance before the document
        qint64 beforeBes = 0;
        qint64 accountBalance = 0;   // B: debit positive, credit negative
        qint64 feePure = 0;          // the amount to pay
        QString today;
    };

    static QList<Memo> of(const Figures &figures, const Captions &captions);

    // " " with the words of |B| and "  بس" or "  بد" by its side; 0 has no side.
    static QString sidedWords(qint64 balance);
    // The caption of a caption set (1 to 6); a null text (the template's
    // text stays) for another set or an item without a caption row.
    static QString caption(const QStringList &captions, int captionSet);

private:
    static void addBalances(QList<Memo> &memos, const Figures &figures);
    static void addKindTitles(QList<Memo> &memos, const Figures &figures, const Captions &captions);
    // The counterparty label of a sale (1: without the colon) or its return.
    static QString buyerLabel(int kind, int captionSet);
};
