/*
 * Sends focus events to the edit owned by EventProcedureEdit and checks that either one resets its
 * background to the application's default.
 */
#include "hub/documents/EventProcedureEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

void paintBase(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

TEST(EventProcedureEdit, EnteringOrLeavingTheHubsEditGivesItTheWindowColourBack)
{
    EventProcedureEdit hub;
    QLineEdit *edit = hub.edit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), QStringLiteral("Ed_4EventProcedure"));
    EXPECT_TRUE(edit->isHidden());
    const QColor window = QApplication::palette(edit).color(QPalette::Base);
    for (QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut}) {
        // Red again in each round, so the colour found afterwards must come from this event.
        paintBase(edit, Qt::red);
        QFocusEvent event(type);
        QApplication::sendEvent(edit, &event);
        EXPECT_EQ(edit->palette().color(QPalette::Base), window) << type;
    }
}

} // namespace
