/*
 * Loads the ready-made descriptions for a document kind and pops them up. The kind is first
 * reduced to a family, which becomes a parameter of the catalogued data set; only once that data
 * set has opened are the combo filled, the panel raised and placed, and the focus moved. The
 * widgets arrive as general pointers, and casts decide which of these steps apply.
 */
#include "hub/helpers/TmpDescriptions.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "shared/TForm_Pro.h"
#include "platform/data/DataSet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <exception>

// Kind 63 gives 6 and 200201 gives 2, while 66 lies just outside both ranges and falls to 1.
int TmpDescriptions::descriptionFamily(int kind)
{
    if (kind == 2 || kind == 200201)
        return 2;
    if (kind == 3 || kind == 300301)
        return 3;
    if (kind == 6 || kind == 7 || kind == 15 || kind == 16 || (kind >= 60 && kind <= 65)
        || (kind >= 70 && kind <= 75))
        return 6;
    return 1;
}

bool TmpDescriptions::PRO_ConfigTmpDesc_ShowPanel(QWidget *FormObj, QWidget *ObjectParent4Show,
                                                  QObject *DBGridOrCombo4Tmp, DataSet &DataSetTmp,
                                                  QWidget *PanelTmp, int InpUnitCode_In, int Decisive_In,
                                                  bool ShowPanel, bool Add_AllItem_4InFirst, QObject *Edit4_TmpDesc)
{
    Q_UNUSED(FormObj);
    Q_UNUSED(ShowPanel);
    if (!DataSetCatalogue(m_env).configure(kDataSetCode, DataSetTmp))
        return false;
    // The procedure receives the family, not the raw kind, so kinds 60 and 72 both ask with 6.
    DataSetTmp.Parameters().set(QStringLiteral("@InpUnitCode_In"), descriptionFamily(InpUnitCode_In));
    DataSetTmp.Parameters().set(QStringLiteral("@Decisive_In"), Decisive_In);
    try {
        DataSetTmp.Open();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("AV_TmpDesc"), QStringLiteral("PRO_ConfigTmpDesc_ShowPanel"));
        return false;
    }
    // A grid, or a null pointer, fails the cast and is simply not filled here.
    if (auto *combo = qobject_cast<QComboBox *>(DBGridOrCombo4Tmp))
        m_env.pro().PRO_Add2RzCombo(combo, DataSetTmp, QStringLiteral("name"), QStringLiteral("id"),
                                           Add_AllItem_4InFirst, QString(), QString());
    if (PanelTmp) {
        PanelTmp->raise();
        PanelTmp->show();
        placePanel(PanelTmp, ObjectParent4Show);
    }
    moveFocus(Edit4_TmpDesc, DBGridOrCombo4Tmp);
    return true;
}

// Beside a panel or a grid: from the middle of its width, 20 pixels down;
// anywhere else the panel goes to the corner.
void TmpDescriptions::placePanel(QWidget *panel, QWidget *beside)
{
    // QLabel derives from QFrame, so it is excluded by hand; otherwise a label would count as a
    // panel. A null control also gives false.
    const bool panelOrGrid = beside && (qobject_cast<QAbstractItemView *>(beside)
                                        || (qobject_cast<QFrame *>(beside) && !qobject_cast<QLabel *>(beside)));
    // A control at x 100, y 40 and 300 wide puts the panel at 250, 60. These are coordinates
    // within the control's parent, so they match on screen only when the panel has the same
    // parent.
    if (panelOrGrid)
        panel->move(beside->x() + beside->width() / 2, beside->y() + 20);
    else
        panel->move(0, 0);
}

// A line edit takes precedence: it is cleared even while hidden, gets the focus only when visible,
// and keeps the list from being tried. The grid is reached only when no line edit was given, and a
// combo box gets no focus.
void TmpDescriptions::moveFocus(QObject *edit, QObject *list)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit)) {
        line->clear();
        if (line->isVisible())
            line->setFocus();
    } else if (auto *grid = qobject_cast<QAbstractItemView *>(list)) {
        grid->setFocus();
    }
}
