#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One row of the router's table: the codes it serves, the rights a user
// must hold, the form class or classes and the way of opening.
struct RouteRow
{
    enum class Way {
        Single,          // the class's shared instance, through the common exit
        NewInstance,     // a fresh instance through the generic opener
        ReportOpener,    // a numbered report instance
        DocumentOpener,  // a hub opener of document forms, named in `opener`
        Special          // a branch of its own, named in `special`
    };
    enum class Show { AsRequested, Modal, Modeless };
    enum class Pairs { None, First, FirstTwo, All };

    struct Right
    {
        QString column;
        quint16 right = 0;
    };

    QList<int> codes;
    // One class, a twin by detail-account mode ("first / second": the first
    // serves in detail-account mode), or alternatives ("first | second")
    // that a special branch chooses from.
    QStringList classes;
    bool twin = false;
    QList<Right> rights;
    Way way = Way::Single;
    Show show = Show::AsRequested;
    quint16 borderStyle = 3;   // style A sizeable; style B single, without maximise
    Pairs pairs = Pairs::None;
    bool workTypeZero = false; // the report opener or generic opener gets work type 0
    QString opener;            // document opener name
    QString special;           // special branch name

    bool styleB() const { return borderStyle == 2; }
};
