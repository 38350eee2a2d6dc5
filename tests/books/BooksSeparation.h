#pragma once

#include "BooksArea.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QtGlobal>

// Separations of goods into parts by a parts definition, saved through the
// services the separation form uses, edited, saved again and deleted: the
// separated goods leave at their running average and that value enters as
// the parts, shared by quantity × the definition's price. A separation
// posts no voucher.
class BooksSeparation : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("separation"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

private:
    struct Definition
    {
        qint64 id = 0;
        qint64 goods = 0;
        QList<QPair<qint64, double>> parts;   // goods, quantity of one separated
    };
    struct Entry
    {
        int definition = 0;   // index in m_definitions
        QString date;
        double quantity = 0;
    };

    bool makeDefinition(BooksCompany &company, BooksDraw &draw, BooksLog &log, QString &failure);
    bool enter(BooksCompany &company, BooksBook &book, BooksLog &log, const Entry &e, qint64 editing,
               QString &failure);
    bool remove(BooksCompany &company, qint64 header, QString &failure);

    QList<Definition> m_definitions;
    QHash<qint64, Entry> m_entries;   // header id: what was entered last
};
