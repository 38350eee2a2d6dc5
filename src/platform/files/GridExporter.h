#pragma once

#include "platform/widgets/GridColumn.h"

#include <QAbstractItemModel>
#include <QChar>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Where and under which names exports are written: the run-time state's
// company id and name, today's solar date and the export folder.
struct GridExportContext
{
    QString CompanyId;      // Detail4Sql.IDUnit_Co
    QString CompanyName;    // DetailsApp.NameComany, the first title row
    QString SolarDate;      // Tarikh_Main, "1403/07/15"
    QString ExportFolder;   // DetailsApp.Folder4Export
};

// The three exports a list or report form offers on its grid. Each asks for
// the target in a save dialog that opens in the export folder with a
// ready-made name, writes the file and shows its folder where a desktop is
// present; where none is, a message names the file written. An empty grid exports nothing and shows no dialog; a cancelled
// dialog or an empty name ends the export. Each answers the file written,
// or empty when nothing was written, and throws GridExportError when the
// file cannot be written (the caller shows it in a box).
class GridExporter
{
public:
    // Answers the chosen path, or empty for cancel. Tests put their own in
    // place of the save dialog.
    using FileChooser = std::function<QString(const QString &suggestedPath, const QString &filters,
                                              const QString &selectedFilter)>;

    // Tells the user where a file was written when no desktop shows its
    // folder. By default a message box; tests and forms may put their own.
    using WrittenNotice = std::function<void(const QString &path)>;

    explicit GridExporter(const GridExportContext &context, QWidget *dialogParent = nullptr);

    void setFileChooser(FileChooser chooser);
    void setWrittenNotice(WrittenNotice notice);

    // The notice's text, the path isolated so that it reads as typed.
    static QString writtenText(const QString &path);
    static QString writtenCaption();

    // The formatted sheet named sheetName (PRO_ExportEhLibGrid2AsXlsx). The
    // form's part of the first description line (its caption without Latin
    // letters, digits and symbols, then " -") is the caller's to put in front.
    QString exportFormattedXlsx(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                                const QString &sheetName, const QString &line1, const QString &line2,
                                bool zeroAsNumber);

    // The grid as it stands (PRO_ExportDBGridEhToXlsx).
    QString exportPlainXlsx(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                            const QString &fileName);

    // The same under a file name the caller proposes whole.
    QString exportPlainXlsxNamed(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                                 const QString &proposedFile, const QString &sheetName);

    // Delimited text (PRO_ExportDBGridEhToTextCSVFile).
    QString exportCsv(const QAbstractItemModel &model, const QList<GridColumn> &columns, const QString &fileName,
                      QChar quote, const QString &delimiter);

    static QString filters();
    static QString xlsxFilter();
    static QString csvFilter();

private:
    QString chooseTarget(const QAbstractItemModel &model, const QString &name, const QString &extension,
                         const QString &selectedFilter) const;
    QString chooseFrom(const QAbstractItemModel &model, const QString &suggested, const QString &extension,
                       const QString &selectedFilter) const;
    QString askWithDialog(const QString &suggestedPath, const QString &filters, const QString &selectedFilter) const;
    void announce(const QString &path) const;
    void tellWithBox(const QString &path) const;

    GridExportContext m_context;
    QPointer<QWidget> m_dialogParent;
    FileChooser m_chooser;
    WrittenNotice m_notice;
};
