#pragma once

#include <QString>
#include <optional>

class ProcedureCaller;

// PgUp and PgDn of a document list: the next stored document of one
// kind in the fiscal period by the focused search box. The box value is
// bound into the one query, never put into its text.
class DocumentListStepping
{
public:
    enum class Box { DocumentNumber = 1, VoucherNumber = 2, PaperNumber = 3, Date = 4 };
    // HighestEver looks over every fiscal period, the others in the one given.
    enum class Direction { Highest = 0, Up = 1, Down = 2, HighestEver = 3 };

    // procedure: the stepping procedure of the kind's header table, which
    // takes @ID_Input_In, @Field_In, @Direction_In, @Value_In and @YearsID_In
    // and answers Value.
    DocumentListStepping(ProcedureCaller &caller, int kind, int yearsId,
                         const QString &procedure = QStringLiteral("AV_StepMainWorkOnStuff"))
        : m_caller(caller), m_kind(kind), m_yearsId(yearsId), m_procedure(procedure)
    {
    }

    // An empty box first takes the highest value over every fiscal period
    // (the invoice list); stepping stays in the period all the same.
    void setFillFromEveryPeriod(bool every) { m_fillFromEveryPeriod = every; }

    // The value the box shows after the key: an empty box ("0" for the
    // number, a date shorter than 10 characters) first takes the highest
    // value of the kind, then steps from it; with nothing that way it keeps
    // its value. Nothing when the number box holds no whole number (the
    // conversion error; the list stays as it is).
    std::optional<QString> step(Box box, Direction direction, const QString &boxText) const;

    // The highest value of the kind for the box ("0" for the numbers when
    // there is no document, empty for the texts); everAll looks over every
    // fiscal period.
    QString highest(Box box, bool everAll = false) const;

private:
    QString find(Box box, Direction direction, const QString &from) const;
    static bool isEmptyBox(Box box, const QString &text);
    static bool isNumberBox(Box box);

    ProcedureCaller &m_caller;
    int m_kind;
    int m_yearsId;
    QString m_procedure;
    bool m_fillFromEveryPeriod = false;
};
