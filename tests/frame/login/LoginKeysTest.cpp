/*
 * Presses real keys in the login form and watches which of them start a login. The form stands on
 * a chain of hub objects with no company behind it, so every attempt fails and leaves its refusal
 * in Label4. A changed label therefore means an attempt, and an unchanged one means none.
 */
#include "frame/login/TForm25_K.h"

#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "hub/users/TableKUsers.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A login form with no company to reach: an attempt shows itself by the
// connection refusal on the status line.
class LoginKeysTest : public ::testing::Test
{
protected:
    // The order of declaration matters: each object is built from references to those above it,
    // and is destroyed before them.
    TForm_Pro pro;
    ProcedureRegistry registry;
    TForm_1Con con{registry};
    TForm_1View view{pro, con};
    HubEnvironment env{con.Connection_Sql, registry, pro};
    TableKUsers users{env};
    TForm25_K form{pro, con, view, users};
};

TEST_F(LoginKeysTest, BothEnterKeysInThePasswordLogInAndTheNameMovesOn)
{
    struct Row
    {
        const char *what;
        QString password;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool attempts;
    };
    const Row rows[] = {
        {"main Enter", QStringLiteral("رمز"), Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", QStringLiteral("رمز"), Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Enter with an empty password", QStringLiteral("  "), Qt::Key_Return, Qt::NoModifier, false},
        {"Shift+Enter", QStringLiteral("رمز"), Qt::Key_Return, Qt::ShiftModifier, false},
        {"Down", QStringLiteral("رمز"), Qt::Key_Down, Qt::NoModifier, false},
    };
    form.show();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The mark is set anew for each row; otherwise the refusal left by an earlier row would
        // pass for a new attempt.
        form.Label4->setText(QStringLiteral("-"));
        form.Edit1->setText(QStringLiteral("مدیر"));
        form.Edit2->setText(row.password);
        form.Edit2->setFocus();
        QTest::keyClick(form.Edit2, row.key, row.modifiers);
        EXPECT_EQ(form.Label4->text() != QStringLiteral("-"), row.attempts) << form.Label4->text().toStdString();
    }

    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        form.Label4->setText(QStringLiteral("-"));
        form.Edit1->setFocus();
        QTest::keyClick(form.Edit1, key, modifiers);
        // focusWidget() asks the form which child holds its focus, so the check does not depend on
        // the window being active.
        EXPECT_EQ(form.focusWidget(), form.Edit2);
        EXPECT_EQ(form.Label4->text(), QStringLiteral("-"));
    }
}

} // namespace
