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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<QLineEdit> m_edit;
};
