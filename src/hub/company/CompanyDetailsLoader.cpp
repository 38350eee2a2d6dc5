#include "CompanyDetailsLoader.h"

#include "hub/HubEnvironment.h"

#include "hub/company/CompanySecrets.h"

#include "platform/data/DataSet.h"
#include "shared/TAppDetail.h"

// The tax private key is stored sealed and opened only here, into memory,
// for the tax client to sign with. Secrets this installation sealed under its
// own key before the company had one are moved to the company key first.
void CompanyDetailsLoader::takePrivateKey(CompanySecrets &secrets, const QString &stored)
{
    const CompanySecrets::Opened key = secrets.reveal(stored);
    TAppDetail &app = m_env.details();
    app.Employer2_TaxPrivateKey = key.plain;
    app.Employer2_TaxPrivateKeyProblem = key.problem;
}

void CompanyDetailsLoader::clearDetails()
{
    TAppDetail &app = m_env.details();
    app.Employer2_MelliCode.clear();
    app.Employer2_EconomyID.clear();
    app.Employer2_TaxMemID.clear();
    app.Employer2_TaxURLBase.clear();
    app.Employer2_TaxURLMainOrSanBox = 0;
    app.Employer2_TaxPrivateKey.clear();
    app.Employer2_TaxPrivateKeyProblem.clear();
    app.Employer2_Ts4NewCodeAcc = 0;
    app.Employer2_Ts4UseTafsili = 0;
}

bool CompanyDetailsLoader::PRO_GetDetailsAV_Employer(int Id_In, const QString &EconomicCode_In)
{
    // The procedure answers the company's one row whatever is asked; the
    // arguments stay at the template's defaults as the callers expect.
    Q_UNUSED(Id_In);
    Q_UNUSED(EconomicCode_In);
    clearDetails();
    TAppDetail &app = m_env.details();
    const auto secrets = CompanySecrets::forThisInstallation(m_env);
    secrets->upgradeProfile();
    try {
        DataSet ds;
        ds.setProcedure(QStringLiteral("AV_Employer"));
        ds.setCaller(&m_env.connection());
        ds.setCommandTimeout(kCommandTimeoutSeconds);
        ds.Parameters().add(QStringLiteral("@Id_In"), 0);
        ds.Parameters().add(QStringLiteral("@EconomicCode_In"), QStringLiteral("0"));
        ds.Open();
        app.Employer2_MelliCode = ds.FieldByName(QStringLiteral("MelliCode")).AsString();
        app.Employer2_EconomyID = ds.FieldByName(QStringLiteral("EconomyID")).AsString();
        app.Employer2_TaxMemID = ds.FieldByName(QStringLiteral("TaxMemID")).AsString();
        app.Employer2_TaxURLBase = ds.FieldByName(QStringLiteral("TaxURLBase")).AsString();
        app.Employer2_TaxURLMainOrSanBox = ds.FieldByName(QStringLiteral("TaxURLMainOrSanBox")).AsInteger();
        takePrivateKey(*secrets, ds.FieldByName(QStringLiteral("TaxPrivateKey")).AsString());
        app.Employer2_Ts4NewCodeAcc = ds.FieldByName(QStringLiteral("Ts4NewCodeAcc")).AsInteger();
        app.Employer2_Ts4UseTafsili = ds.FieldByName(QStringLiteral("Ts4UseTafsili")).AsInteger();
        ds.Close();
        return true;
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("Can Not Read Company Details"),
                          QStringLiteral("PRO_GetDetailsAV_Employer"));
        return false;
    }
}
