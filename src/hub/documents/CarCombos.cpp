/*
 * Fills combo boxes with car types or brands through one shared routine, which differs only by
 * procedure, name column and whether a use is sent.
 */
#include "hub/documents/CarCombos.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

void CarCombos::PRO_CarType2Combo(int IDCarType, QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst)
{
    fill(RzCombo_4Work, Add_AllItem_InFirst, "AV_CarType", IDCarType, "CarName");
}

void CarCombos::PRO_CarBrand2Combo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst)
{
    // A negative use keeps the type and name parameters out of the brand call.
    fill(RzCombo_4Work, Add_AllItem_InFirst, "AV_CarBrand", -1, "Brand");
}

void CarCombos::fill(QComboBox *combo, bool addAll, const char *procedure, int use, const char *nameField)
{
    if (!combo)
        return;
    // Holds until the method returns, so neither the refill nor the final deselection triggers the
    // form's change handlers.
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (addAll)
        combo->addItem(u"همه"_s, 0);
    ProcParams params{{u"@ID_In"_s, 0}};
    if (use >= 0) {
        params.set(u"@Type4Work_In"_s, use);
        params.set(u"@CarName_In"_s, QString());
    }
    try {
        DataSet rows = m_env.connection().call(QString::fromLatin1(procedure), params);
        for (rows.First(); !rows.Eof(); rows.Next())
            combo->addItem(rows.value(QString::fromLatin1(nameField)).toString(), rows.value(u"ID"_s).toLongLong());
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the car list %1 failed"_s.arg(QString::fromLatin1(procedure)),
                          u"CarCombos"_s);
    }
    // Qt selects the first item added to an empty combo box, so the selection is removed to make
    // the user choose.
    combo->setCurrentIndex(-1);
}
