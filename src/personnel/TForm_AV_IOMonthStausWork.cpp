/*
 * Lists the day and hour figures of the months of the current year in the common list frame. The
 * constructor sets the columns and buttons, and setParameters adds the year to the list's query.
 */
#include "personnel/TForm_AV_IOMonthStausWork.h"

#include "hub/HubEnvironment.h"
#include "platform/data/ProcParams.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

TForm_AV_IOMonthStausWork::TForm_AV_IOMonthStausWork(PersonnelServices services, QWidget *parent)
    : PersonnelListFrame(std::move(services), {kCode, 8050000, 8050000}, u"وضعیت روزهای کاری ماه ها"_s, parent)
{
    setObjectName(u"Form_AV_IOMonthStausWork"_s);
    buildFrame({GridColumn::of("MonthNamed", u"ماه"_s, 100, true),
                GridColumn::of("AllDay", u"تعداد روز ها"_s, 90, true),
                GridColumn::of("HoliDay", u"تعداد جمعه ها"_s, 90, true),
                GridColumn::of("LaveDay", u"تعداد تعطیلی رسمی غیر جمعه"_s, 170, true),
                GridColumn::of("WorkDay", u"تعداد روز کاری"_s, 100, true),
                GridColumn::of("AllHourMonth", u"جمع ساعت کار"_s, 100, true)});
    addButton(u"Bit_View"_s, u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    m_buttons->addStretch(1);
    addButton(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
}

// The year is taken from the application's details at the time of the call, not stored in the
// form; without an environment 0 is sent.
void TForm_AV_IOMonthStausWork::setParameters(ProcParams &params)
{
    params.set(u"@YearsID_In"_s, m_services.env ? int(m_services.env->details().Years4_ThisDate) : 0);
}
