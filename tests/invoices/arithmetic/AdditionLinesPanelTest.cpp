/*
 * Tests the panel that edits the addition and deduction lines of an invoice, using a real grid
 * over a memory table and no database. open() loads the rows, builds the panel with hooks that
 * stand in for pickers, counterparty lookup and messages, and shows it. A test then sets the
 * answers, puts the cursor on a cell and sends a key or a double click. It checks the fields
 * written to the line, the cell the cursor moved to and what the pickers were asked. Each line has
 * two sides, the second with 02 in its field names, and a flag of 11 marks an account that takes a
 * detail account.
 */
#include "invoices/arithmetic/AdditionLinesPanel.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// lineOf fills these by position, so a column added or moved here needs the same change there.
const QStringList kColumns{
    QStringLiteral("ID"),           QStringLiteral("Id_Main"),       QStringLiteral("Id_Acc"),
    QStringLiteral("Shakhes"),      QStringLiteral("NameAcc"),       QStringLiteral("Ts4Tafsili"),
    QStringLiteral("IdTafsili"),    QStringLiteral("NameTafsili"),   QStringLiteral("shakhesTafsili"),
    QStringLiteral("Id_Acc02"),     QStringLiteral("Shakhes02"),     QStringLiteral("NameAcc02"),
    QStringLiteral("Ts4Tafsili02"), QStringLiteral("IdTafsili02"),   QStringLiteral("NameTafsili02"),
    QStringLiteral("shakhesTafsili02"), QStringLiteral("RowDesc"),   QStringLiteral("PlusCent"),
    QStringLiteral("PlusFee"),      QStringLiteral("MinusCent"),     QStringLiteral("MinusFee"),
    QStringLiteral("Fee_CentPlus"), QStringLiteral("Fee_CentMinus"), QStringLiteral("AllFeePluss"),
    QStringLiteral("AllFeeMinus")};

// A detail-form line: the other side's account with its detail flag, the
// counterparty side's account with its flag and detail account.
QVariantList lineOf(qint64 acc, qint32 ts, qint64 acc02, qint32 ts02, qint64 tafsili02 = 0)
{
    const qint64 z = 0;
    return {qint64(1), z, acc, z, QString(), ts, z, QString(), z, acc02, z, QString(), ts02, tafsili02,
            QString(), z, QString(), 0.0, z, 0.0, z, z, z, z, z};
}

// The panel of the detail form over a memory table, with pickers that
// record what they were asked and answer from the test.
class AdditionLinesPanelTest : public ::testing::Test
{
protected:
    // May be called repeatedly within a test: assigning a new host deletes the previous window and
    // its panel, and the answers, asked and the error lists carry over.
    void open(const QVector<QVariantList> &rows)
    {
        lines.load(DataSet(kColumns, rows));
        AdditionLinesPanel::Hooks h;
        // The answer always comes in the fields of the first side, whichever side asked; the panel
        // has to copy it to the right one. A default answer has account 0 and acts like a
        // cancelled picker.
        h.pickAccount = [this](const QString &keyText, InvoiceAdditionLine &chosen) {
            asked << QStringLiteral("account:") + keyText;
            chosen = accountAnswer;
            return chosen.Id_Acc > 0;
        };
        h.pickTafsili = [this](qint64 account, const QString &keyText, InvoiceAdditionLine &chosen) {
            // The account is recorded as well, so a test can see that the search was limited to
            // the account of its own side.
            asked << QStringLiteral("detail:%1:").arg(account) + keyText;
            chosen = tafsiliAnswer;
            return chosen.IdTafsili > 0;
        };
        // Unlike the pickers, this hook writes the 02 fields directly. It can be made to throw, to
        // imitate an invoice whose header cannot be read.
        h.counterpartySide = [this](InvoiceAdditionLine &line) {
            if (failCounterparty)
                throw std::runtime_error("no header");
            line.Id_Acc02 = 40;
            line.NameAcc02 = QStringLiteral("بدهکاران");
            line.Ts4Tafsili02 = 11;
            line.IdTafsili02 = 400;
            line.NameTafsili02 = QStringLiteral("مشتری");
            line.shakhesTafsili02 = 4001;
        };
        h.error = [this](const QString &text) { errors << text; };
        h.report = [this](const std::exception &, const QString &where) { reports << where; };
        host = std::make_unique<QWidget>();
        host->resize(900, 400);
        // The host owns the panel as its Qt parent, so the raw pointer is valid only as long as
        // that host.
        panel = new AdditionLinesPanel(host.get(), lines, InvoiceTwin::Detail, h);
        host->show();
        QApplication::setActiveWindow(host.get());
        // The click is what opens the panel and fills in a missing counterparty, so tests see the
        // line after this step.
        panel->Bit_MinusPlussClick(nullptr);
        grid = panel->findChild<DBGridEh *>(QStringLiteral("DBGridEh_MinusPluss"));
    }

    qint64 at(const char *field) const { return lines.value(QLatin1String(field)).toLongLong(); }
    QString textAt(const char *field) const { return lines.value(QLatin1String(field)).toString(); }
    void on(const char *field) { grid->setCurrentField(QLatin1String(field)); }
    QString cell() const { return grid->currentFieldName(); }

    MemoryTable lines;
    std::unique_ptr<QWidget> host;
    AdditionLinesPanel *panel = nullptr;
    DBGridEh *grid = nullptr;
    InvoiceAdditionLine accountAnswer;
    InvoiceAdditionLine tafsiliAnswer;
    bool failCounterparty = false;
    QStringList asked;
    QStringList errors;
    QStringList reports;
};

TEST_F(AdditionLinesPanelTest, OpeningFillsAMissingCounterpartySideOfTheCurrentLine)
{
    // The 0 for the second account marks the counterparty side as missing.
    open({lineOf(5, 0, 0, 0)});
    EXPECT_EQ(at("Id_Acc02"), 40);
    EXPECT_EQ(textAt("NameAcc02"), QStringLiteral("بدهکاران"));
    EXPECT_EQ(at("Ts4Tafsili02"), 11);
    EXPECT_EQ(at("IdTafsili02"), 400);
    EXPECT_EQ(textAt("NameTafsili02"), QStringLiteral("مشتری"));
    EXPECT_EQ(at("shakhesTafsili02"), 4001);
}

TEST_F(AdditionLinesPanelTest, OpeningKeepsASetCounterpartySideAndReportsAFailureQuietly)
{
    open({lineOf(5, 0, 7, 11, 70)});
    EXPECT_EQ(at("Id_Acc02"), 7);
    EXPECT_EQ(at("IdTafsili02"), 70);
    // Hidden first, so that the next click opens the panel again.
    panel->hide();

    // Account 0 makes the side missing once more; otherwise the failing hook would not be called.
    lines.setValue(QStringLiteral("Id_Acc02"), 0);
    lines.Post();
    failCounterparty = true;
    panel->Bit_MinusPlussClick(nullptr);
    // The exception ends in the report hook, with no message to the user and no effect on the
    // opening.
    EXPECT_EQ(reports, QStringList{QStringLiteral("نمایش اضافات و کسورات")});
    EXPECT_TRUE(panel->isVisible()) << "the panel opens all the same";
    EXPECT_TRUE(errors.isEmpty());
}

// The account picker of a side sets that side and clears its detail
// account; the cursor goes to the side's detail cell only when the chosen
// account takes one.
TEST_F(AdditionLinesPanelTest, ChoosingASideAccountClearsItsDetailAndMovesOn)
{
    struct Case
    {
        const char *cell;
        qint32 ts;
        const char *next;
    };
    // With flag 11 the cursor goes to the detail cell of the same side; with 0 it skips that cell,
    // so NameAcc leads straight to NameAcc02.
    const Case cases[] = {{"NameAcc", 11, "NameTafsili"},
                          {"NameAcc", 0, "NameAcc02"},
                          {"NameAcc02", 11, "NameTafsili02"},
                          {"NameAcc02", 0, "RowDesc"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.cell)).arg(c.ts).toStdString());
        open({lineOf(5, 11, 7, 11, 70)});
        // Gives both sides a detail account, 50 and 70, so that clearing the wrong one would be
        // noticed.
        lines.setValue(QStringLiteral("IdTafsili"), 50);
        lines.Post();
        // Emptied first so that nothing from the previous case remains in the answer.
        accountAnswer = {};
        accountAnswer.Id_Acc = 9;
        accountAnswer.Shakhes = 109;
        accountAnswer.NameAcc = QStringLiteral("حمل");
        accountAnswer.Ts4Tafsili = c.ts;
        on(c.cell);
        // Delete on an account cell opens the picker; it does not just empty the cell.
        QTest::keyClick(grid, Qt::Key_Delete);
        const bool counterparty = QLatin1String(c.cell) == QLatin1String("NameAcc02");
        EXPECT_EQ(at(counterparty ? "Id_Acc02" : "Id_Acc"), 9);
        EXPECT_EQ(at(counterparty ? "Shakhes02" : "Shakhes"), 109);
        EXPECT_EQ(at(counterparty ? "Ts4Tafsili02" : "Ts4Tafsili"), c.ts);
        EXPECT_EQ(at(counterparty ? "IdTafsili02" : "IdTafsili"), 0);
        EXPECT_EQ(at(counterparty ? "IdTafsili" : "IdTafsili02"), counterparty ? 50 : 70) << "the other side stays";
        EXPECT_EQ(cell(), QLatin1String(c.next));
    }
}

// The detail cells: the picker opens only when the side's account takes a
// detail account, limited to that account; a choice fills the side and
// moves on.
TEST_F(AdditionLinesPanelTest, TheDetailPickerOpensOnlyForAnAccountThatTakesOne)
{
    open({lineOf(5, 11, 7, 0)});
    tafsiliAnswer.IdTafsili = 55;
    tafsiliAnswer.NameTafsili = QStringLiteral("باربری");
    tafsiliAnswer.shakhesTafsili = 5501;

    on("NameTafsili");
    QTest::keyClick(grid, Qt::Key_Return);
    // The account 5 comes from the line, and the search text is empty because Enter types nothing.
    EXPECT_EQ(asked, QStringList{QStringLiteral("detail:5:")});
    EXPECT_EQ(at("IdTafsili"), 55);
    EXPECT_EQ(textAt("NameTafsili"), QStringLiteral("باربری"));
    EXPECT_EQ(at("shakhesTafsili"), 5501);
    EXPECT_EQ(cell(), QStringLiteral("NameAcc02"));

    asked.clear();
    on("NameTafsili02");
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_TRUE(asked.isEmpty()) << "the counterparty account takes no detail account";
    EXPECT_EQ(at("IdTafsili02"), 0);

    // The same cell that refused a picker opens one as soon as its account's flag is 11.
    lines.setValue(QStringLiteral("Ts4Tafsili02"), 11);
    lines.Post();
    on("NameTafsili02");
    QTest::keyClick(grid, Qt::Key_B);
    EXPECT_EQ(asked, QStringList{QStringLiteral("detail:7:b")}) << "the typed key starts the search";
    // The picker answered in IdTafsili, but the value has to land on the counterparty side.
    EXPECT_EQ(at("IdTafsili02"), 55);
    EXPECT_EQ(cell(), QStringLiteral("RowDesc"));
}

TEST_F(AdditionLinesPanelTest, EnterWalksTheDetailCellsByTheAccountsFlags)
{
    struct Case
    {
        const char *cell;
        qint32 ts;
        qint32 ts02;
        const char *next;
    };
    const Case cases[] = {{"NameAcc", 11, 0, "NameTafsili"},  {"NameAcc", 0, 0, "NameAcc02"},
                          {"NameTafsili", 11, 0, "NameAcc02"}, {"NameAcc02", 0, 11, "NameTafsili02"},
                          {"NameAcc02", 0, 0, "RowDesc"},      {"NameTafsili02", 0, 11, "RowDesc"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        open({lineOf(5, c.ts, 7, c.ts02, 70)});
        // lineOf leaves the names blank, and Enter on a blank cell may open a picker; with the
        // names filled in, Enter just moves on.
        lines.setValue(QStringLiteral("NameAcc"), QStringLiteral("حمل"));
        lines.setValue(QStringLiteral("NameTafsili"), QStringLiteral("باربری"));
        lines.setValue(QStringLiteral("NameAcc02"), QStringLiteral("بدهکاران"));
        lines.setValue(QStringLiteral("NameTafsili02"), QStringLiteral("مشتری"));
        lines.Post();
        on(c.cell);
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(cell(), QLatin1String(c.next));
        EXPECT_TRUE(asked.isEmpty()) << "a filled cell opens no picker";
    }
}

TEST_F(AdditionLinesPanelTest, DoubleClickPicksOnAllButTheCounterpartyDetailCell)
{
    open({lineOf(5, 11, 7, 11)});
    // Returns the number of pickers opened. The answers are left at their defaults, so each picker
    // counts as cancelled and the line stays unchanged for the next cell.
    const auto doubleClick = [this](const char *field) {
        asked.clear();
        on(field);
        // visualRect gives viewport coordinates, so the double click goes to the viewport and not
        // to the grid itself.
        const QRect r = grid->visualRect(grid->currentIndex());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        return asked.size();
    };
    EXPECT_EQ(doubleClick("NameAcc"), 1);
    EXPECT_EQ(doubleClick("NameTafsili"), 1);
    EXPECT_EQ(doubleClick("NameAcc02"), 1);
    // The flag here is 11, so it is the cell itself and not the account that rules out the picker.
    EXPECT_EQ(doubleClick("NameTafsili02"), 0);
}

} // namespace
