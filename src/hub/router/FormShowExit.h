#pragma once

#include <QString>

class FormPresenter;
class NamedValues;
class QObject;
class QWidget;

// The common exit of every single form the router opens: caption, look and
// named values for a form that is not showing yet, then the show, and the
// button to press.
class FormShowExit
{
public:
    // The work type that makes an already showing form take the pairs again.
    static constexpr int kForceNewValues = -6661;

    explicit FormShowExit(FormPresenter &presenter) : m_presenter(presenter) {}

    void PRO_FormShow4All(QWidget *Form4Show, QObject *SenderObj_2Run, const QString &FormCaption,
                          bool NormalShowForm, bool TS_4WorkIsShow_OrExecute, int FormNUpMenu,
                          int Ts4_Force2ChangeVariable, const NamedValues &pairs, const QString &BitBtn4Work);

    // Every edit whose name matches a pair takes its value; "Ed_FormNUpMenu"
    // takes the form code instead when `formCode` is above 0.
    static void writePairs(QWidget *form, const NamedValues &pairs, int formCode, bool formCodeEdit);

private:
    FormPresenter &m_presenter;
};
