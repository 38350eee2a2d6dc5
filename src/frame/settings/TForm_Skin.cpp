/*
 * Lets the user pick a style from the style folder, see its preview picture and store the choice.
 * Each show rereads the folder and marks the active style, a click on an entry loads its preview,
 * and saving passes the selected name to the folder object. The file work is done by StyleFolder,
 * while this form handles the selection and reports results in its status label.
 */
#include "frame/settings/TForm_Skin.h"

#include "frame/settings/StyleFolder.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_Skin::TForm_Skin(TForm_Pro &pro, QWidget *parent) : QWidget(parent), m_pro(pro)
{
    setObjectName(u"Form_Skin"_s);
    setWindowTitle(u"نماي نرم افزار"_s);
    buildUi();
}

void TForm_Skin::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *work = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(u"RzListBoxStyle"_s);
    m_preview = new QLabel(this);
    m_preview->setObjectName(u"Image_Styles"_s);
    m_preview->setScaledContents(true);
    m_preview->setMinimumSize(320, 240);
    work->addWidget(m_list, 1);
    work->addWidget(m_preview, 2);
    layout->addLayout(work, 1);

    auto *commands = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخيره"_s, this);
    save->setObjectName(u"Bit_Save"_s);
    auto *close = new QPushButton(u"بستن"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    m_active = new QLabel(this);
    m_active->setObjectName(u"Label_Styles"_s);
    m_status = new QLabel(u"--"_s, this);
    m_status->setObjectName(u"Label_Rs"_s);
    commands->addWidget(save);
    commands->addWidget(close);
    commands->addWidget(m_active);
    commands->addWidget(m_status, 1);
    layout->addLayout(commands);

    connect(m_list, &QListWidget::itemClicked, this, &TForm_Skin::RzListBoxStyleClick);
    connect(save, &QPushButton::clicked, this, &TForm_Skin::Bit_SaveClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 420);
}

// Built anew for each call from the paths in DetailsApp, so a changed path takes effect at the
// next use.
StyleFolder TForm_Skin::folder() const
{
    return StyleFolder(m_pro.DetailsApp.StylesFolder, m_pro.DetailsApp.ExtractFileAddress);
}

void TForm_Skin::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs at each show, not just the first, which is why FormShow begins by clearing the list;
    // otherwise the styles would be listed twice.
    FormShow();
}

void TForm_Skin::FormShow()
{
    m_list->clear();
    const StyleFolder styles = folder();
    const QString active = styles.activeStyle();
    // A name of three characters or fewer counts as no active style: Dark is shown, while a name
    // like abc leaves the bare label.
    m_active->setText(active.size() > 3 ? active + u"  :پوسته فعال"_s : u"پوسته فعال: "_s);
    m_status->setText(u"--"_s);
    if (!styles.exists()) {
        m_status->setText(u"پوشه فایل های پوسته نرم افزار پیدا نشد"_s);
        return;
    }
    m_list->addItems(styles.styles());
    // An active style that is not in the folder leaves the list without a selection. Selecting
    // here emits no itemClicked, so the preview waits for the user's click.
    const QList<QListWidgetItem *> found = m_list->findItems(active, Qt::MatchExactly);
    if (!found.isEmpty())
        m_list->setCurrentItem(found.first());
}

void TForm_Skin::RzListBoxStyleClick()
{
    m_status->setText(u"--"_s);
    // Cleared before the checks, so an early return does not leave the previous style's picture
    // beside the new selection.
    m_preview->clear();
    QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    const QString picture = folder().previewPath(item->text());
    if (picture.isEmpty()) {
        m_status->setText(u"تصویر پیش نمایش پیدا نشد"_s);
        return;
    }
    QPixmap pixmap;
    if (!pixmap.load(picture)) {
        m_status->setText(u"خطا در بارگذاری پیش نمایش پوسته انتخابی"_s);
        m_pro.reportError(u"Can Not Load The Style Preview"_s, className() + u".RzListBoxStyleClick"_s);
        return;
    }
    m_preview->setPixmap(pixmap);
}

void TForm_Skin::Bit_SaveClick()
{
    m_status->setText(u"--"_s);
    QListWidgetItem *item = m_list->currentItem();
    // With nothing selected, or when choose returns false, the status stays at the neutral text
    // set above. The message below tells the user that the program has to be closed for the new
    // style to take effect.
    if (!item || !folder().choose(item->text()))
        return;
    m_status->setText(u"برای فعال سازی پوسته جدید، باید نرم افزار بسته شود"_s);
}
