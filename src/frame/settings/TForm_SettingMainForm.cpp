/*
 * Lets the logged-in user restyle the main form on a scaled-down model of it: the picture, and the
 * fonts, colours and sizes of its bars and groups. Each show reads the user's stored rows into
 * m_rows, derives one look per item in m_looks and applies it to the model. A double click on an
 * item copies its look into m_edited, the editor's buttons change that copy, and applyEdited puts
 * it on the model and back into m_looks. Only save writes the looks and the picture out, reads the
 * rows again and refreshes the main form. An item can be edited only when exactly one stored row
 * carries its name.
 */
#include "frame/settings/TForm_SettingMainForm.h"

#include "frame/main/GroupBarTable.h"
#include "frame/main/SidePanelLayout.h"
#include "frame/services/ApplicationDetails.h"
#include "hub/HubEnvironment.h"
#include "hub/settings/ItemLookApplier.h"
#include "hub/settings/ItemLookText.h"
#include "hub/settings/SettingItemRole.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/ScreenFit.h"
#include "shared/TAppDetail.h"

#include <QCalendarWidget>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// The editor's size is used twice, when it is built and when editItem centres it, so both places
// must share these values.
constexpr int kEditorWidth = 490;
constexpr int kEditorHeight = 210;
constexpr int kClockWidth = 70;
constexpr int kModelMinimumWidth = 640;
constexpr int kModelMinimumHeight = 420;

// Tells whether a key came without Shift, Ctrl or Alt; other modifier flags, such as the keypad
// one, are ignored.
bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

} // namespace

// Qt::Window gives the form its own top-level window even when it has a parent. The main form may
// be null; showEvent and mainPicture both test for that.
TForm_SettingMainForm::TForm_SettingMainForm(HubEnvironment &env, QWidget *mainForm, Services services,
                                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_env(env), m_mainForm(mainForm), m_services(std::move(services))
{
    setObjectName(u"Form_SettingMainForm"_s);
    setWindowTitle(u"پیکربندی صفحه اصلی"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(1000, 640);
}

// Every role other than GroupBar is taken as a group, so callers pass only bars and groups, as
// items() returns them and as the event filter receives them.
quint16 TForm_SettingMainForm::classOf(const QWidget *item)
{
    return SettingItemRole::of(item) == SettingItemRole::Role::GroupBar ? ItemLookApplier::kGroupBar
                                                                        : ItemLookApplier::kGroup;
}

void TForm_SettingMainForm::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildModel(), 1);
    auto *hint = new QLabel(u"ویرایش رنگ، فونت یا مشخصات = 2بار کلیک روی شیء"_s, this);
    layout->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, this);
    save->setObjectName(u"BitBtn1"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    for (QPushButton *b : {save, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TForm_SettingMainForm::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The editor is not added to the layout: it floats over the model, and editItem sets its
    // position each time it opens.
    m_editor = buildEditor();
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer_Tmp"_s);
    // The timer is only prepared here; showEvent starts it, and it then updates the clock once a
    // second.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TForm_SettingMainForm::tick);
    SidePanelLayout::follow(this);
}

// Builds one of the two bars with the groups whose reportBar flag matches. The bar is a child of
// m_model, so buildModel must have created that first. The role property set on bars and groups is
// what items() later selects by, and the object names link them to their stored rows.
QWidget *TForm_SettingMainForm::buildBar(bool reportBar)
{
    auto *bar = new QWidget(m_model);
    bar->setObjectName(reportBar ? GroupBarTable::reportBarName() : GroupBarTable::workBarName());
    bar->setProperty(SettingItemRole::kProperty, u"GroupBar"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->installEventFilter(this);
    auto *layout = new QVBoxLayout(bar);
    for (const GroupBarTable::Group &g : GroupBarTable::groups()) {
        if (g.reportBar != reportBar)
            continue;
        auto *group = new QGroupBox(g.caption, bar);
        group->setObjectName(g.name);
        group->setProperty(SettingItemRole::kProperty, u"Group"_s);
        // The item labels get no filter of their own. A double click on one is passed on by QLabel
        // to the group, whose filter then opens the editor for the group.
        group->installEventFilter(this);
        auto *items = new QVBoxLayout(group);
        for (const GroupBarTable::Item &item : g.items)
            items->addWidget(new QLabel(item.caption, group));
        layout->addWidget(group);
    }
    layout->addStretch(1);
    return bar;
}

// The model lays its bars and panels over the picture as the main form does.
QWidget *TForm_SettingMainForm::buildModel()
{
    m_model = new QWidget(this);
    m_model->setObjectName(u"Panel_Model"_s);
    m_model->setMinimumSize(kModelMinimumWidth, kModelMinimumHeight);
    // The picture is created before its siblings because Qt stacks later children on top; created
    // last, it would cover the bars and panels.
    m_background = new QLabel(m_model);
    m_background->setObjectName(u"Image_4Tmp"_s);
    m_background->setScaledContents(true);
    m_background->installEventFilter(this);

    // The returned bars are not needed here: each is already a child of m_model, which shows and
    // deletes them.
    buildBar(false);
    buildBar(true);
    for (const char *name : {"Panel_StuffDetails", "Panel_ShowChek"}) {
        auto *panel = new QFrame(m_model);
        panel->setObjectName(QLatin1String(name));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumSize(180, 120);
    }
    auto *clock = new QFrame(m_model);
    clock->setObjectName(u"Panel_DateTime_00"_s);
    clock->setFrameShape(QFrame::StyledPanel);
    auto *clockLayout = new QVBoxLayout(clock);
    m_time = new QLabel(clock);
    m_time->setObjectName(u"Label_Time"_s);
    m_date = new QLabel(clock);
    m_date->setObjectName(u"Label_DateAll"_s);
    clockLayout->addWidget(m_time);
    clockLayout->addWidget(m_date);
    auto *calendar = new QCalendarWidget(m_model);
    calendar->setObjectName(u"SolarMonthCalendar1"_s);
    return m_model;
}

QWidget *TForm_SettingMainForm::buildEditor()
{
    auto *editor = new QFrame(this);
    editor->setObjectName(u"RzPanel_ItemDetails"_s);
    editor->setFrameShape(QFrame::Box);
    editor->setAutoFillBackground(true);
    editor->resize(kEditorWidth, kEditorHeight);
    auto *layout = new QGridLayout(editor);
    const auto button = [editor](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, editor);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *font = button(u"Bit_Font"_s, u"فونت"_s);
    m_backColour = button(u"Bit_Color"_s, u"رنگ زمینه"_s);
    QPushButton *start = button(u"Bit_StartColor"_s, u"رنگ شروع"_s);
    QPushButton *end = button(u"Bit_EndColor"_s, u"رنگ پایان"_s);
    layout->addWidget(font, 0, 0);
    layout->addWidget(m_backColour, 0, 1);
    layout->addWidget(start, 0, 2);
    layout->addWidget(end, 0, 3);
    m_width = new QLineEdit(editor);
    m_width->setObjectName(u"Ed_WidthLen"_s);
    m_height = new QLineEdit(editor);
    m_height->setObjectName(u"Ed_HeightLen"_s);
    for (QLineEdit *e : {m_width, m_height})
        e->setValidator(new QIntValidator(0, 9999, e));
    layout->addWidget(new QLabel(u"عرض"_s, editor), 1, 0);
    layout->addWidget(m_width, 1, 1);
    layout->addWidget(new QLabel(u"ارتفاع"_s, editor), 1, 2);
    layout->addWidget(m_height, 1, 3);
    QPushButton *run = button(u"Bit_Run"_s, u"اجرا"_s);
    QPushButton *keep = button(u"Bit_SaveItem"_s, u"ذخیره"_s);
    QPushButton *back = button(u"Bit_Back"_s, u"برگشت"_s);
    layout->addWidget(run, 2, 0);
    layout->addWidget(keep, 2, 1);
    layout->addWidget(back, 2, 3);
    connect(font, &QPushButton::clicked, this, &TForm_SettingMainForm::pickFont);
    // The three colour buttons share pickColour and differ only in the field name they pass, which
    // must match the names compared there.
    connect(m_backColour, &QPushButton::clicked, this, [this] { pickColour(u"Color"_s); });
    connect(start, &QPushButton::clicked, this, [this] { pickColour(u"StartColor"_s); });
    connect(end, &QPushButton::clicked, this, [this] { pickColour(u"EndColor"_s); });
    connect(run, &QPushButton::clicked, this, &TForm_SettingMainForm::applyEdited);
    // Keeping an item applies it to the model and m_looks and hides the editor; the database is
    // not touched until save runs.
    connect(keep, &QPushButton::clicked, this, [this] {
        applyEdited();
        closeEditor();
    });
    // Going back drops what was chosen since the last apply, but a look already put on the model
    // by the run button stays.
    connect(back, &QPushButton::clicked, this, &TForm_SettingMainForm::closeEditor);
    editor->hide();
    return editor;
}

// Collects the bars and groups of the model by role, so the picture, clock, calendar and side
// panels are left out of both applying and saving.
QList<QWidget *> TForm_SettingMainForm::items() const
{
    QList<QWidget *> found;
    for (QWidget *w : m_model->findChildren<QWidget *>()) {
        const SettingItemRole::Role role = SettingItemRole::of(w);
        if (role == SettingItemRole::Role::GroupBar || role == SettingItemRole::Role::Group)
            found << w;
    }
    return found;
}

// Runs on every show, so looks not saved before the window was hidden are replaced by the stored
// ones. The rows must be read before they are applied, and the panels are positioned after that,
// when the bars carry their looks.
void TForm_SettingMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_mainForm) {
        // Takes nine tenths of the main form: 1280 by 800 gives 1152 by 720.
        resize(qRound(m_mainForm->width() * 0.9), qRound(m_mainForm->height() * 0.9));
        ScreenFit::fit(this);   // the grown window stays inside the screen
    }
    m_picture = ApplicationDetails(m_env.details(), m_env.sqlDetails()).backgroundFileName();
    // The model starts from the picture the main form shows now.
    const QLabel *mainPicture = this->mainPicture();
    // Without a main form or its picture label an empty pixmap clears the picture of an earlier
    // show.
    m_background->setPixmap(mainPicture ? mainPicture->pixmap() : QPixmap());
    m_date->setText(m_env.details().Tarikh_Main);
    readRows();
    applyRows();
    SidePanelLayout::PRO_PositionOfObject(this);
    m_editor->hide();
    // Fills in the time at once; the timer's first timeout comes a second later.
    tick();
    m_timer->start();
}

void TForm_SettingMainForm::readRows()
{
    // Cleared before the call, so if the call fails no old rows remain, and editItem then refuses
    // every item.
    m_rows.clear();
    try {
        const DataSet rows = m_env.connection().call(
            u"AV_SettingItem"_s, {{u"@ID_In"_s, 0}, {u"@ItemName_In"_s, QString()}, {u"@ItemID_In"_s, 0},
                                  {u"@UserID_In"_s, m_env.details().UserID}});
        for (const QVariantList &row : rows.allRows()) {
            const TObjectApp_ItemDetails look = ItemLookApplier::lookOf(rows, row);
            // Rows are gathered in a list per name, which keeps duplicates visible: applyRows and
            // editItem accept a name only when its list holds exactly one row.
            m_rows[look.ItemName] << look;
        }
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Can Not Read The User's Main-Form Items"_s, u"TForm_SettingMainForm.FormShow"_s);
    }
}

// Rebuilds m_looks with an entry for every item, so save finds one for each. An item with no row,
// or with two, gets an empty look holding just its name and is not restyled.
void TForm_SettingMainForm::applyRows()
{
    m_looks.clear();
    for (QWidget *item : items()) {
        const QList<TObjectApp_ItemDetails> rows = m_rows.value(item->objectName());
        TObjectApp_ItemDetails look = rows.size() == 1 ? rows.first() : TObjectApp_ItemDetails();
        look.ItemName = item->objectName();
        m_looks.insert(look.ItemName, look);
        if (rows.size() == 1)
            ItemLookApplier::apply(item, look, classOf(item));
    }
}

void TForm_SettingMainForm::tick()
{
    const QTime now = QTime::currentTime();
    m_time->setText(u"%1:%2:%3"_s.arg(now.hour()).arg(now.minute()).arg(now.second()));
    // The text has no leading zeros and so changes length, as from 9:59:59 to 10:0:0; a fixed
    // width keeps the label from resizing with it.
    m_time->setFixedWidth(kClockWidth);
}

// Opens the editor for a bar or group and returns false, changing nothing, unless the item has
// exactly one stored row.
bool TForm_SettingMainForm::editItem(QWidget *item)
{
    const QList<TObjectApp_ItemDetails> rows = m_rows.value(item->objectName());
    if (rows.size() != 1)
        return false;
    // Starts from m_looks rather than the stored row, so a look applied earlier but not yet saved
    // is edited further. The row supplies only its ID, and the fallback when m_looks has no entry.
    m_edited = m_looks.value(item->objectName(), rows.first());
    m_edited.IDRowItem = rows.first().IDRowItem;
    m_edited.ItemSender = item;
    m_edited.ItemIDClass = classOf(item);
    m_editedItem = item;
    const bool bar = m_edited.ItemIDClass == ItemLookApplier::kGroupBar;
    // The fields show the size the item has on the model now, which may differ from the stored
    // WidthLen and HeightLen.
    m_width->setText(QString::number(item->width()));
    m_height->setText(QString::number(item->height()));
    // Size is editable for bars only and the plain background colour for groups only, in step with
    // applyEdited, which reads the size fields just for bars.
    m_width->setEnabled(bar);
    m_height->setEnabled(bar);
    m_backColour->setEnabled(!bar);
    m_editor->resize(kEditorWidth, kEditorHeight);
    // Centres the editor in the window: at 1000 by 640 it lands at 255, 215.
    m_editor->move((width() - kEditorWidth) / 2, (height() - kEditorHeight) / 2);
    m_editor->show();
    m_editor->raise();
    return true;
}

// Changes only m_edited; the model shows the new font after applyEdited. A cancelled dialog
// returns no font and leaves the fields as they were.
void TForm_SettingMainForm::pickFont()
{
    if (!m_editedItem || !m_services.chooseFont)
        return;
    QFont initial = m_editedItem->font();
    const std::optional<QFont> font = m_services.chooseFont(initial, this);
    if (!font)
        return;
    m_edited.FontName = font->family();
    m_edited.FontSize = font->pointSize();
    m_edited.FontStyle = ItemLookText::fontStyleText(*font, m_edited.FontStyle);
}

void TForm_SettingMainForm::pickColour(const QString &field)
{
    if (!m_editedItem || !m_services.chooseColour)
        return;
    // A reference to the chosen field of m_edited, so the assignment at the end writes straight
    // into the look. A name other than Color or StartColor selects EndColor.
    QString &text = field == u"Color"_s ? m_edited.Color : field == u"StartColor"_s ? m_edited.StartColor
                                                                                     : m_edited.EndColor;
    // The dialog opens on the field's present colour, or on the item's window colour when the text
    // does not give one.
    const std::optional<QColor> colour =
        m_services.chooseColour(ItemLookText::colourOf(text).value_or(m_editedItem->palette().color(QPalette::Window)),
                                this);
    if (colour)
        text = ItemLookText::colourText(*colour);
}

void TForm_SettingMainForm::applyEdited()
{
    if (!m_editedItem)
        return;
    // A group keeps the size values its look already had. For a bar an empty field becomes 0,
    // which save replaces with the bar's actual size.
    if (m_edited.ItemIDClass == ItemLookApplier::kGroupBar) {
        m_edited.WidthLen = m_width->text().toInt();
        m_edited.HeightLen = m_height->text().toInt();
    }
    ItemLookApplier::apply(m_editedItem, m_edited, m_edited.ItemIDClass);
    // save and the next editItem read the look from m_looks, so without this the edit would show
    // on the model and then be lost.
    m_looks.insert(m_editedItem->objectName(), m_edited);
}

void TForm_SettingMainForm::closeEditor()
{
    m_editor->hide();
    // With no edited item pickFont, pickColour and applyEdited return at once. m_edited keeps its
    // old content until editItem overwrites it.
    m_editedItem = nullptr;
}

// The path is worked out in showEvent, so it is empty until the form has been shown.
QString TForm_SettingMainForm::backgroundFile() const
{
    return m_picture;
}

// Returns null without a main form or when it has no label of this name; showEvent and save both
// check the result.
QLabel *TForm_SettingMainForm::mainPicture() const
{
    return m_mainForm ? m_mainForm->findChild<QLabel *>(u"Image_MainForm"_s) : nullptr;
}

void TForm_SettingMainForm::save()
{
    // The model's picture replaces the user's background file of this
    // company and period; without a picture no file remains.
    const QPixmap picture = m_background->pixmap();
    if (QLabel *mainPicture = this->mainPicture())
        mainPicture->setPixmap(picture);
    QFile::remove(m_picture);
    // The format is given explicitly, so the file is written as BMP whatever its name ends in.
    if (!picture.isNull())
        picture.save(m_picture, "BMP");
    try {
        for (QWidget *item : items()) {
            const TObjectApp_ItemDetails look = m_looks.value(item->objectName());
            // Family and size come from the widget's own font, so an item whose look is empty is
            // stored with the font it shows. The colours come from the look and stay empty there.
            const QFont font = item->font();
            // Only groups have a title; a bar is stored with an empty caption.
            const QString caption = qobject_cast<QGroupBox *>(item) ? static_cast<QGroupBox *>(item)->title()
                                                                    : QString();
            m_env.connection().call(
                u"AU_SettingItemLook"_s,
                {{u"@UserID_In"_s, m_env.details().UserID},
                 {u"@ItemName_In"_s, item->objectName()},
                 {u"@ItemCaption_In"_s, caption},
                 {u"@FontName_In"_s, font.family()},
                 {u"@FontStyle_In"_s, ItemLookText::fontStyleText(font, look.FontStyle)},
                 {u"@FontColor_In"_s, look.FontColor},
                 {u"@Color_In"_s, look.Color},
                 {u"@StartColor_In"_s, look.StartColor},
                 {u"@EndColor_In"_s, look.EndColor},
                 {u"@FontSize_In"_s, font.pointSize()},
                 {u"@WidthLen_In"_s, look.WidthLen > 0 ? look.WidthLen : item->width()},
                 {u"@HeightLen_In"_s, look.HeightLen > 0 ? look.HeightLen : item->height()},
                 {u"@LeftLocate_In"_s, item->x()},
                 {u"@TopLocate_In"_s, item->y()}});
        }
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Can Not Save The User's Main-Form Look"_s, u"TForm_SettingMainForm.BitBtn1Click"_s);
        // After a failure the rows are not read again and the main form's items are not refreshed;
        // the looks stay in m_looks, so save can be tried again.
        return;
    }
    // Brings m_rows and m_looks back in line with the database before the main form is told to
    // apply the same items.
    readRows();
    applyRows();
    if (m_services.applyToMainForm)
        m_services.applyToMainForm();
    SidePanelLayout::PRO_PositionOfObject(this);
}

void TForm_SettingMainForm::keyPressEvent(QKeyEvent *event)
{
    if (plainKey(event) && event->key() == Qt::Key_F5)
        return save();
    // close returns a bool, and the cast lets it stand in the return of a void method.
    if (plainKey(event) && event->key() == Qt::Key_Escape)
        return void(close());
    QWidget::keyPressEvent(event);
}

bool TForm_SettingMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the bare picture dismisses the editor without applying. The press is not
    // consumed; it carries on to the ordinary handling below.
    if (event->type() == QEvent::MouseButtonPress && watched == m_background)
        closeEditor();
    if (event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    if (watched == m_background) {
        if (m_services.choosePicture) {
            const QString file = m_services.choosePicture(this);
            // A cancelled choice gives an empty name and keeps the present picture. A new one
            // changes only the model until save writes it.
            if (!file.isEmpty() && QFile::exists(file))
                m_background->setPixmap(QPixmap(file));
        }
        return true;
    }
    if (auto *item = qobject_cast<QWidget *>(watched)) {
        editItem(item);
        // Reporting the event as handled stops it here; passed on from a group, the double click
        // would reach the bar around it and open the editor for the bar instead.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
