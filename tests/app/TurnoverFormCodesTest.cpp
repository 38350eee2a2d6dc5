#include "OpenProgramTest.h"

#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

class TurnoverFormCodesTest : public OpenProgramTest
{
protected:
    QList<QWidget *> turnovers() const
    {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && QByteArray(w->metaObject()->className()).startsWith("TForm_BasicReportAcc"))
                out << w;
        return out;
    }
};

// Every code of the account turnovers opens a new window of its host
// class through the router, named by the shared counter and holding the
// account the caller gave: 255 is what the document and list forms ask
// for (Ctrl+F5 on an invoice's counterparty, the account trees, the cheque
// and cash forms), 25502 the menu item N_Up_4020300.
TEST_F(TurnoverFormCodesTest, EveryTurnoverCodeOpensItsHostWithTheAccount)
{
    struct Code
    {
        int code;
        const char *hostClass;
        QString namePrefix;
        QString caption;
    };
    const Code codes[] = {
        {255, "TForm_BasicReportAccWith", u"Form_ReportAccWithWorkStuff_"_s, u"گزارش گردش حساب با جزئیات فاکتور"_s},
        {25502, "TForm_BasicReportAcc", u"Form_ReportAcc_"_s, u"گزارش گردش حساب"_s},
    };
    for (const Code &c : codes) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(objects->router().isAvailable(c.code));
        const QList<QWidget *> before = turnovers();
        FormRequest request = FormRequest::fromList(c.code, u"گزارش حساب"_s, 17);
        request.StartDate_4Work = u"1403/01/01"_s;
        objects->router().show(request);
        QWidget *opened = nullptr;
        for (QWidget *w : turnovers())
            if (!before.contains(w))
                opened = w;
        ASSERT_NE(opened, nullptr);
        EXPECT_STREQ(opened->metaObject()->className(), c.hostClass);
        EXPECT_TRUE(opened->objectName().startsWith(c.namePrefix)) << opened->objectName().toStdString();
        EXPECT_EQ(opened->windowTitle(), c.caption);
        EXPECT_EQ(opened->findChild<QLineEdit *>(u"Ed_IDAcc"_s)->text(), u"17"_s);
        EXPECT_EQ(opened->findChild<QLineEdit *>(u"MaskEdit_01"_s)->text(), u"1403/01/01"_s);
        opened->close();
    }
}

} // namespace
