#pragma once

#include <QObject>
#include <memory>

class QLineEdit;

// The hub's own hidden edit `Ed_4EventProcedure`: it only takes back the
// window colour when the focus enters or leaves it.
class EventProcedureEdit : public QObject
{
public:
    explicit EventProcedureEdit(QObject *parent = nullptr);
    ~EventProcedureEdit() override;

    QLineEdit *edit() const { return m_edit.get(); }

    void Ed_4EventProcedureEnter(QObject *Sender);
    void Ed_4EventProcedureExit(QObject *Sender);

    // The control's colour goes back to the window colour, on entry and on
    // exit alike.
    static void PRO_Color_InExitOrEnter_Edit(QObject *ObjEnter, bool TsEnter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<QLineEdit> m_edit;
};
