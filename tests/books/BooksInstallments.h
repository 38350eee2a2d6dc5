#pragma once

#include "BooksArea.h"

#include "treasury/installments/InstallmentPaymentHandOver.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

struct BooksDocument;

// Sales in installments and the installments' payment: a saved sale
// invoice is settled by a monthly installment plan through the settlement's
// save, the plan posting nothing; an installment the installment list
// offers is then paid from the cash box through the group payment its F6
// opens, which posts the cash box against the customer in a voucher of its
// own and turns the installment paid, held by the cash box. An installment
// paid already is paid once more only after the list's question, answered
// "بله". A plan is opened and saved again unchanged; every plan of a live
// invoice keeps its rows, their sum and their states as the walk left them.
// An invoice sold in installments deleted from its list takes its plan
// with it; the installments' payments stay, receipts of their own.
class BooksInstallments : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("installments"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

private:
    struct Installment
    {
        qint64 line = 0;
        QString due;
        qint64 fee = 0;
        int status = 1;
        qint64 holder = 0;
        QString paidOn;
    };
    struct Plan
    {
        qint64 invoice = 0;        // the sale invoice's header
        qint64 header = 0;         // the plan's MainChek header
        int party = 0;             // index into the company's customers
        qint64 principal = 0;
        qint64 total = 0;          // principal and profit: the rows' sum
        QList<Installment> rows;
    };

    bool sell(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure);
    bool pay(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure);
    bool removeInvoice(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure);
    bool settle(BooksCompany &company, Plan &plan, const QString &amount, const QString &count,
                const QString &percent, bool again, QString &failure);
    void readRows(BooksCompany &company, Plan &plan) const;
    QString plansAsWalked(BooksCompany &company, BooksBook &book) const;
    std::optional<InstallmentPaymentHandOver> listedLine(BooksCompany &company, qint64 line, bool &askFirst) const;

    QList<Plan> m_plans;
};
