#pragma once

#include <QString>
#include <optional>

// A role's automatic-voucher binding may change only while no voucher row
// uses the bound account (or detail account). The settings forms ask here
// before they open a picker or clear a cell, and show the refusal as given.
class AccAutoBindingRule
{
public:
    struct Refusal
    {
        QString text;
        QString caption;
        QString button;
    };
    enum class Form { Plain, Detail };

    // Rebinding or clearing the account of a role whose account is in use.
    static std::optional<Refusal> accountChange(Form form, bool accountUsed);
    // Choosing another detail account for a role whose detail account is in use.
    static std::optional<Refusal> detailChoice(bool detailUsed);
    // Clearing (F8) the detail account of a role whose detail account is in use.
    static std::optional<Refusal> detailClear(bool detailUsed);
};
