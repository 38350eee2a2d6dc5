#pragma once

#include "hub/documents/TabHostProfile.h"
#include "shared/ServicePrompts.h"

#include <QWidget>
#include <functional>

class DocumentTraceSink;
class FormRegistry;
class HubEnvironment;
class QLineEdit;
class QPushButton;
class QTabWidget;

// A document window that holds up to five entry forms of one kind side by
// side, one per tab: the invoice and store-document hosts, the purchase-order
// host and the voucher host are all this class, told apart by their profile.
// Each tab is named "TabSheet_" + the host's counter, which only a new show
// of the host resets; a sixth tab is refused without a word.
class DocumentTabHost : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxTabs = 5;

    DocumentTabHost(HubEnvironment &env, FormRegistry &forms, const QString &hostClass, QWidget *parent = nullptr);

    // A host of a registered class, named after it; nullptr for another name.
    static DocumentTabHost *create(HubEnvironment &env, FormRegistry &forms, const QString &hostClass);

    void setPrompts(ServicePrompts prompts) { m_prompts = std::move(prompts); }
    // The main form's size bounds the host; unset leaves the upper bound open.
    void setMainFormSize(std::function<QSize()> size) { m_mainFormSize = std::move(size); }
    // The kind new tabs start with (a store host may serve 601720-601729).
    void setKind(int kind) { m_profile.kind = kind; }

    const TabHostProfile &profile() const { return m_profile; }
    QTabWidget *pageControl() const { return m_pages; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *closeButton() const { return m_del; }
    quint16 tabCounter() const { return m_counter; }
    int menuCode() const { return m_menuCode; }
    // The entry form inside a tab page.
    QWidget *childOf(int tabIndex) const;

    // The hub's routines of the hosts.
    void PRO_MasterWork_FormShow();
    // False when the user chose to keep editing.
    bool PRO_MasterWork_FormClose();
    // True when the key was taken.
    bool PRO_MasterWork_FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void PRO_MasterWork_Bit_AddClick(int Id_InputDoc_4Work);
    void PRO_MasterWork_Bit_DelClick();
    // The tab renaming of the edits wired in each child.
    void renameActiveTab(QLineEdit *sender);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void fitSize();
    QString childClass() const;
    void trace(const QString &line) const;
    void traceTimed(const QString &mark) const;
    void writeWork(QWidget *child, int kind);
    void wireRenames(QWidget *child);
    bool goods() const { return m_profile.family == TabHostProfile::Family::Goods; }

    HubEnvironment &m_env;
    FormRegistry &m_forms;
    TabHostProfile m_profile;
    ServicePrompts m_prompts;
    std::function<QSize()> m_mainFormSize;
    QTabWidget *m_pages = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_del = nullptr;
    QLineEdit *m_menuEdit = nullptr;
    quint16 m_counter = 0;
    int m_menuCode = 0;
};
