/*
 * Carries out the goods menu's choices on whatever panel widgets come in with the call, so no
 * panel state is kept between calls. Edit and kardex read the id edit and hand its number to a
 * helper, and create passes it along too; a pick runs the other way, from the picker's answer
 * through fill into the panel. A helper may be unset, so it is tested before it is called, and
 * isEnabled reports the same condition to the menu.
 */
#include "hub/documents/StuffSearchMenu.h"

#include "shared/TextNumberProcedures.h"
#include "hub/router/FormRequest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

QString plainNumber(double value)
{
    // The C locale leaves group separators out by default, and the shortest precision keeps just
    // the digits needed to read the same double back: 12500.50 gives "12500.5".
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString groupedNumber(double value)
{
    QLocale grouped = QLocale::c();
    // Clearing the options drops the C locale's default of omitting group separators, so 12500.5
    // becomes "12,500.5".
    grouped.setNumberOptions({});
    return grouped.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString wholeAmount(qint64 value)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value));
}

void setText(QWidget *w, const QString &text)
{
    // qobject_cast answers null for a null pointer as well as for another class, so a missing
    // control is passed over.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
}

void setTicked(QWidget *w, bool ticked)
{
    if (auto *box = qobject_cast<QAbstractButton *>(w))
        box->setChecked(ticked);
}

} // namespace

const QList<StuffSearchMenu::ItemText> &StuffSearchMenu::items()
{
    static const QList<ItemText> list{
        {Item::DelStuff, QStringLiteral("N_DelStuff"), QStringLiteral("حذف کالا")},
        {Item::SelectStuff4ThisStuffDesc, QStringLiteral("N_SelectStuff4ThisStuffDesc"),
         QStringLiteral("انتخاب کالا با شرح این ردیف")},
        {Item::EditStuff, QStringLiteral("N_EditStuff"), QStringLiteral("ويرايش کالا")},
        {Item::CreateStuff, QStringLiteral("N_CreateStuff"), QStringLiteral("ساخت کالا")},
        {Item::KardexStuff, QStringLiteral("N_KardexStuff"), QStringLiteral("کاردکس این کالا")},
    };
    return list;
}

bool StuffSearchMenu::isEnabled(Item item) const
{
    switch (item) {
    case Item::DelStuff:
        return true;
    case Item::SelectStuff4ThisStuffDesc:
        return bool(m_picker);
    case Item::EditStuff:
    case Item::CreateStuff:
        return bool(m_editor);
    case Item::KardexStuff:
        return bool(m_opener);
    }
    return false;
}

QString StuffSearchMenu::idText(const StuffPanelControls &c)
{
    // A missing edit and a blank one both answer an empty string, so callers need a single test.
    auto *edit = qobject_cast<QLineEdit *>(c.Ed_StuffID);
    return edit ? edit->text().trimmed() : QString();
}

void StuffSearchMenu::N_DelStuffClick(const StuffPanelControls &c) const
{
    // The panel empties itself when its goods box goes off.
    setTicked(c.CheckStuff, false);
}

void StuffSearchMenu::N_SelectStuff4ThisStuffDescClick(const StuffPanelControls &c) const
{
    pickInto(c, LastSearchText);
}

void StuffSearchMenu::N_EditStuffClick(const StuffPanelControls &c) const
{
    const QString id = idText(c);
    if (m_editor && !id.isEmpty())
        m_editor(false, id.toUInt());
}

void StuffSearchMenu::N_CreateStuffClick(const StuffPanelControls &c) const
{
    // A blank id does not stop a creation as it stops an edit: toUInt turns the empty text into 0
    // and the editor is called with that.
    if (m_editor)
        m_editor(true, idText(c).toUInt());
}

void StuffSearchMenu::N_KardexStuffClick(const StuffPanelControls &c) const
{
    const QString id = idText(c);
    if (!m_opener || id.isEmpty())
        return;
    FormRequest request;
    request.SenderObj = c.Panel_StuffDetails;
    request.ID_Form4Show = KardexFormCode;
    request.FormCaption = QStringLiteral("کاردکس کالا");
    request.IDObject_4Work = id.toInt();
    m_opener(request);
}

void StuffSearchMenu::pickInto(const StuffPanelControls &c, int lastSearchText) const
{
    if (!m_picker)
        return;
    // An empty answer leaves the panel as it was, including its goods box.
    if (const std::optional<ChosenGoods> chosen = m_picker(lastSearchText))
        fill(c, *chosen);
}

void StuffSearchMenu::fill(const StuffPanelControls &c, const ChosenGoods &item)
{
    setTicked(c.CheckStuff, true);
    setText(c.Ed_StuffID, QString::number(item.IDStuff));
    setText(c.Ed_StuffName, item.Nm4Stuff);
    setText(c.Ed_StuffShakhes, item.ShakhesStuff);
    setText(c.Label_NowStoreUnit01, plainNumber(item.NowStoreUn01));
    setText(c.Label_NowStoreUnit02, plainNumber(item.NowStoreUn02));
    // The four level fees pass through qint64 and carry no fraction, while the last and average
    // fees below stay doubles and may show one.
    setText(c.Label_FeeLv01, wholeAmount(item.Fee01));
    setText(c.Label_FeeLv02, wholeAmount(item.Fee02));
    setText(c.Label_FeeLv03, wholeAmount(item.Fee03));
    setText(c.Label_FeeLv04, wholeAmount(item.Fee04));
    setText(c.Label_LastFeeSale, groupedNumber(item.LastFeeSale));
    setText(c.Label_LastFeeBuy, groupedNumber(item.LastFeeBuy));
    setText(c.Label_AvgFee, groupedNumber(item.AvgFee));
}
