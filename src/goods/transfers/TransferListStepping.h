#pragma once

#include <QString>
#include <optional>

class ProcedureCaller;

// PgUp and PgDn of a document list: the next stored document of one
// kind in the fiscal period by the focused search box. The box value is
// bound into the one query, never put into its text.
class TransferListStepping
{
public:
    enum class Box { DocumentNumber = 1, VoucherNumber = 2, PaperNumber = 3, Date = 4 };
    enum class Direction { Highest = 0, Up = 1, Down = 2 };

    // procedure: the stepping procedure of the kind's header table, which
    // takes @ID_Input_In, @Field_In, @Direction_In, @Value_In and @YearsID_In
    // and answers Value.
    TransferListStepping(ProcedureCaller &caller, int kind, int yearsId,
                         const QString &procedure = QStringLiteral("AV_StepMainWorkOnStuff"))
        : m_caller(caller), m_kind(kind), m_yearsId(yearsId), m_procedure(procedure)
    {
    }

    // The value the box shows after the key: an empty box ("0" for the
    // number, a date shorter than 10 characters) first takes the highest
    // value of the kind, then steps from it; with nothing that way it keeps
    // its value. Nothing when the number box holds no whole number (the
    // conversion error; the list stays as it is).
    std::optional<QString> step(Box box, Direction direction, const QString &boxText) const;

    // The highest value of the kind for the box ("0" for the number when
    // there is no document, empty for the texts).
    QString highest(Box box) const;

private:
    QString find(Box box, Direction direction, const QString &from) const;
    static bool isEmptyBox(Box box, const QString &text);
    static bool isNumber(Box box) { return box == Box::DocumentNumber || box == Box::VoucherNumber; }

    ProcedureCaller &m_caller;
    int m_kind;
    int m_yearsId;
    QString m_procedure;
};
