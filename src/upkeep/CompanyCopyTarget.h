#pragma once

#include "shared/ServicePrompts.h"

#include <QString>
#include <functional>

class ProcedureCaller;
class QComboBox;
class TForm_Pro;

// The other company of a copy between companies, as the three copy forms
// share it: the list of the server's other companies, the connection test
// on the auxiliary connection and what it found (the target's fiscal period
// and first user), and the busy flag of a running copy. Any change of the
// chosen company or of the date that chose the period makes it untested.
class CompanyCopyTarget
{
public:
    explicit CompanyCopyTarget(TForm_Pro &pro);

    static const QString kUntestedText;    // "بررسی ارتباط"
    static const QString kConnectedText;   // "ارتباط درست"

    bool TS4ConnectDB = false;
    int YearsIDUse2DB = 0;
    int UserIDUser2DB = 0;
    bool TS4CanDoWorking = true;
    QString companyName;
    QString periodText;
    QString userName;

    bool tested() const { return TS4ConnectDB && YearsIDUse2DB > 0 && UserIDUser2DB > 0; }
    void reset();

    // The other companies of the server (never the current one, no id of two
    // characters or fewer), with no item chosen.
    void fillCompanies(QComboBox *combo);
    // The connection test of the company id; an empty date takes the
    // target's first period, any other the first period that holds it.
    void test(const QString &compId, const QString &referenceDate);

    QString sourceName() const;
    QString targetName(const QString &compId) const;
    QString testedName() const { return m_tested; }

    ServicePrompts prompts;
    // The current company, where the list of companies is read.
    ProcedureCaller *companyConnection = nullptr;
    // Points the auxiliary connection at a database and opens it once
    // (PRO_TS4Connection2DB).
    std::function<bool(const QString &database)> connect;

private:
    bool readCompany();
    void readPeriod(const QString &referenceDate);
    void readUser();

    TForm_Pro &m_pro;
    QString m_tested;
};
