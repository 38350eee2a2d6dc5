/*
 * Checks the look of standard widgets: translated dialog buttons, one font family, and group
 * headings and combo lists under the delivered style sheet. Each test makes its own widgets and
 * reads back the resolved text, font, palette or geometry instead of comparing pixels. The two
 * tests that need a style put it on the shared application object through a scope object, so it is
 * gone again when the test ends.
 */
#include "frame/main/QtTranslations.h"
#include "frame/main/VisualStyle.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

namespace {

// One letter of the Arabic script, which Persian uses, is enough. Empty text gives false, so a
// blank caption fails the test just as an English one does.
bool persianLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// The delivered style sheet, as the program finds it beside itself.
QString deliveredSheet()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/Styles/") + VisualStyle::defaultStyle());
    // A sheet that cannot be opened comes back as empty text. The caller asserts against that,
    // because an empty sheet would leave the later checks looking at the plain style.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Puts a style sheet on the application for one test.
class SheetScope
{
public:
    explicit SheetScope(const QString &sheet) { qApp->setStyleSheet(sheet); }
    // Clears the sheet instead of restoring an earlier one, so two scopes must not be nested.
    ~SheetScope() { qApp->setStyleSheet(QString()); }
};

TEST(ProgramLookTest, QtOwnDialogsSpeakPersian)
{
    ASSERT_TRUE(QtTranslations::install(QString())) << "qtbase_fa.qm missing: install qt6-translations-l10n";
    EXPECT_TRUE(QtTranslations::install(QString()));   // once a run
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Save, QDialogButtonBox::Cancel})
        EXPECT_TRUE(persianLetters(box.button(b)->text())) << box.button(b)->text().toStdString();
}

TEST(ProgramLookTest, EveryWidgetDrawsInTheOneFamily)
{
    const QString family = QStringLiteral("DejaVu Sans");   // a family every test machine has
    SheetScope scope(VisualStyle::fontRule(family));
    DBGridEh grid;
    QLabel label(QStringLiteral("مانده 12,500 ریال"));
    label.setFont(QFont(QStringLiteral("Courier"), 11));   // a form's own request gives way too
    QGroupBox panel(QStringLiteral("سررسید چک ها"));
    for (QWidget *w : {static_cast<QWidget *>(&grid), grid.viewport(), static_cast<QWidget *>(&label),
                       static_cast<QWidget *>(&panel)}) {
        // A style sheet's font reaches a widget when it is polished, which normally waits for the
        // first show. These widgets are never shown, so it is forced here.
        w->ensurePolished();
        // QFontInfo reports the font actually matched, while the widget's own font would only
        // repeat the requested name.
        EXPECT_EQ(QFontInfo(w->font()).family(), family) << w->metaObject()->className();
    }
    EXPECT_EQ(label.font().pointSize(), 11);   // only the family is held
}

TEST(ProgramLookTest, HeadingsStartOnTheRightAndHighlightsAreReadable)
{
    const QString sheet = deliveredSheet();
    ASSERT_FALSE(sheet.isEmpty());
    SheetScope scope(sheet);

    QGroupBox group(QStringLiteral("گزارش ها"));
    group.setLayoutDirection(Qt::RightToLeft);
    group.resize(320, 120);
    group.ensurePolished();
    QStyleOptionGroupBox option;
    // Copies only what is common to widgets, such as direction, rectangle and state. The title,
    // alignment and sub-controls must be set by hand before the style can place the heading.
    option.initFrom(&group);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect heading = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    // The group is 320 wide, so the middle of the heading has to lie beyond x = 160.
    EXPECT_GT(heading.center().x(), group.width() / 2) << heading.x();

    QComboBox engines;
    engines.addItems({QStringLiteral("SQLite"), QStringLiteral("PostgreSQL")});
    engines.show();
    engines.view()->ensurePolished();
    const QPalette list = engines.view()->palette();
    // Selected text must differ from its bar, and the bar from the unselected rows around it.
    EXPECT_NE(list.color(QPalette::Highlight), list.color(QPalette::HighlightedText));
    EXPECT_NE(list.color(QPalette::Highlight), list.color(QPalette::Base));
}

} // namespace
