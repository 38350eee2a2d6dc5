#include "frame/settings/SettingsForms.h"

#include "frame/main/SidePanelLayout.h"
#include "frame/main/TForm1.h"
#include "platform/net/HttpOperations.h"
#include "frame/settings/TForm_Code4DB.h"
#include "frame/settings/TForm_Contract.h"
#include "frame/settings/TForm_Employer.h"
#include "frame/settings/TForm_SettingItemMain.h"
#include "frame/settings/TForm_SettingMainForm.h"
#include "frame/settings/TForm_SettingMenuName.h"
#include "frame/settings/TForm_SettingWorkDoc.h"
#include "frame/settings/TForm_Skin.h"
#include "hub/TForm_1View.h"
#include "hub/company/CompanySecrets.h"
#include "hub/printing/PrintHub.h"
#include "hub/router/Router.h"
#include "hub/settings/MainFormUserLayout.h"
#include "shared/TAppDetail.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The main form's items, bars and panels as the logged-in user's rows say,
// re-stacked so that hidden panels leave no gaps.
void applyItemsToMainForm(HubEnvironment &env, QWidget *mainForm)
{
    MainFormUserLayout::apply(env, mainForm, QStringLiteral("TForm_SettingItemMain.Bit_SaveClick"));
    SidePanelLayout::PRO_PositionOfObject(mainForm);
}

// The design buttons open the designer on the bare template of the kind
// through its print: the voucher layouts, the cheque receipt sheet, the leaf
// of paid cheques and the operation sheet, the cash and bank slip.
void designTemplate(TForm_1View &view, int kind, const QString &column)
{
    constexpr int kVouchers = 1;
    constexpr int kPaidCheques = 2;
    constexpr int kReceivedCheques = 3;
    if (kind == kVouchers) {
        if (column == u"PrintFileNameA4"_s)
            view.PRO_PrintOneDoc(-1, -1, 0, false, 0, true);
        else if (column == u"PrintFileNameA6"_s)
            view.PRO_PrintOneDocMulti(-1, -1, 0, false, 1, true, false, QString());
        return;
    }
    ChequeDocumentPrints &documents = view.printing().chequeDocuments();
    if (kind == kPaidCheques || kind == kReceivedCheques) {
        if (column == u"PrintFileNameA4"_s)
            documents.PRO_PrintOneChekLv01(-1, true, 0, 0, qint16(kind), true);
        else if (column == u"PrintFileNameA5"_s)
            documents.PRO_PrintChekSayadLv01(-1, -1, true);
        else if (column == u"PrintFileNameA6"_s)
            view.printing().chequeOperations().PRO_Print_ChekInLv02(-1, kind, true, true);
        return;
    }
    if (column == u"PrintFileNameA4"_s)
        documents.PRO_PrintCashBankInpOut(-1, true, 0, 0, qint16(kind), true);
}

// The company profile's doors: the company's secrets, the central
// server's templates, the run-time identity and the tax system's two
// checks, which the tax subsystem sets on the hub (read when used).
EmployerServices employerServices(TForm_1View &view, const QPointer<QWidget> &mainForm)
{
    const TAppDetail &app = view.environment().details();
    EmployerServices s;
    s.secrets = std::make_shared<CompanySecrets>(view.environment(), app.ExtractFileAddress);
    s.online = [] { return HttpOperations::PRO_InternetGetConnectedState(); };
    s.loadTemplates = [&view] { return view.centralLink().textMessages(); };
    s.putTemplate = [&view](int id, const QString &text) { view.centralLink().putTextMessage(id, text); };
    s.closeCentral = [&view] { view.centralLink().disconnect(); };
    s.reloadIdentity = [&view] { view.PRO_GetDetailsAV_Employer(1, QString()); };
    s.lookUpNationalId = [&view](const QString &code) {
        return view.taxLookups.economicCode ? view.taxLookups.economicCode(code) : QStringList();
    };
    s.fiscalInformation = [&view](const EmployerServices::FiscalRequest &request) {
        if (!view.taxLookups.fiscalInformation)
            return EmployerServices::FiscalAnswer{};
        const TaxLookupDoors::FiscalAnswer answer = view.taxLookups.fiscalInformation(
            request.memoryId, request.portal, request.portalAddress, request.privateKey);
        return EmployerServices::FiscalAnswer{answer.result, answer.error};
    };
    s.rebuildCaption = [mainForm] {
        if (auto *main = qobject_cast<TForm1 *>(mainForm.data()); main && main->applyApplicationDetails)
            main->applyApplicationDetails();
    };
    const QString folder = app.ExtractFileAddress;
    s.uploadMode = [folder] { return QFile::exists(QDir(folder).filePath(u"01_Copy.Ocx"_s)); };
    const QString exports = app.Folder4Export;
    s.chooseKeyFile = [exports](QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, QString(), exports,
                                            u"Document(*.txt);;Certificates(*.crt)"_s);
    };
    return s;
}

} // namespace

void SettingsForms::registerForms(Router &router, TForm_1View &view, QWidget *mainForm)
{
    router.registerForm(TForm_SettingWorkDoc::className(), [&view] {
        auto *form = new TForm_SettingWorkDoc(view.environment(), [&view](int kind, int user) {
            view.PRO_GetSettingWorkDoc(kind, user);
            return view.SettingWorkDoc;
        });
        form->setTemplateDesigner([&view](int kind, const QString &column) { designTemplate(view, kind, column); });
        form->setReportRangeReload([&view](int kind) { view.PRO_GetDayDate4Report(kind); });
        return form;
    });
    router.registerForm(TForm_Contract::className(),
                        [&view] { return new TForm_Contract(view.environment().pro()); });
    router.registerForm(TForm_Skin::className(), [&view] { return new TForm_Skin(view.environment().pro()); });
    router.registerForm(TForm_Code4DB::className(), [&view] { return new TForm_Code4DB(view.environment()); });
    QPointer<QWidget> main(mainForm);
    router.registerForm(TForm_Employer::className(), [&view, main] {
        return new TForm_Employer(view.environment(), employerServices(view, main));
    });
    const std::function<void()> applyItems = [&view, main] { applyItemsToMainForm(view.environment(), main); };
    router.registerForm(TForm_SettingItemMain::className(),
                        [&view, applyItems] { return new TForm_SettingItemMain(view.environment(), applyItems); });
    router.registerForm(TForm_SettingMainForm::className(), [&view, main, applyItems] {
        TForm_SettingMainForm::Services s;
        s.chooseFont = [](const QFont &initial, QWidget *parent) -> std::optional<QFont> {
            bool ok = false;
            const QFont font = QFontDialog::getFont(&ok, initial, parent);
            return ok ? std::optional<QFont>(font) : std::nullopt;
        };
        s.chooseColour = [](const QColor &initial, QWidget *parent) -> std::optional<QColor> {
            const QColor colour = QColorDialog::getColor(initial, parent);
            return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
        };
        const QString folder = view.environment().details().ExtractFileAddress;
        s.choosePicture = [folder](QWidget *parent) {
            return QFileDialog::getOpenFileName(parent, QString(), folder, u"Bitmaps (*.bmp)"_s);
        };
        s.applyToMainForm = applyItems;
        return new TForm_SettingMainForm(view.environment(), main, s);
    });
    router.registerForm(TForm_SettingMenuName::className(),
                        [&view, applyItems] { return new TForm_SettingMenuName(view.environment(), applyItems); });
}
