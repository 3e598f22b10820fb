/*
 * Lists the certificates archived in a project and writes their stored documents out as files.
 * fill() runs once, from the constructor, and copies each table row into m_zeilen under the same
 * index as its grid row. The buttons carry that index to the click methods, which read only the
 * copy, so entries added to the table later do not appear in an open window. The XML goes to a
 * place the user picks, while PDF and RTF go to the temp directory and are then opened.
 */
#include "certificate/ui/PArchiv.h"

#include "certificate/DruckAuftrag.h"
#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "model/Varianten.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "platform/os/Prompt.h"
#include "platform/os/UrlHandler.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

struct TWaitCursor {
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Reports a failure to the user itself, so callers only return an empty name. Until commit()
// succeeds an existing file keeps its old content. Empty bytes count as success and give an empty
// file, because write() then returns 0, which equals the size.
bool WriteBytes(const QString& file, const QByteArray& bytes)
{
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        ShowError(Q("Die Datei \"") + QDir::toNativeSeparators(file) + Q("\" kann nicht geschrieben werden."));
        return false;
    }
    return true;
}

}  // namespace

// doc is kept as a reference and must outlive the dialog. tempDir has to end with a separator,
// since file names are appended to it directly.
TfrmProjektArchiv::TfrmProjektArchiv(QWidget* owner, TProjektDokument& doc, QString tempDir,
                                     std::function<void(const QString&)> openRtf)
    : QDialog(owner), m_doc(doc), m_tempDir(std::move(tempDir)), m_openRtf(std::move(openRtf))
{
    setObjectName(QStringLiteral("frmProjektArchiv"));
    setWindowTitle(Q("Archiv Energieausweise im Projekt"));
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    m_grid->setColumnCount(6);
    m_grid->setHorizontalHeaderLabels({Q("Datum"), Q("Variante"), Q("Registriernummer"), Q("Kontroll-XML"),
                                       Q("Archiv-PDF"), Q("Archiv-RTF")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting has to stay off: the buttons address m_zeilen by grid row, and a sorted grid would
    // no longer match that order.
    m_grid->setSortingEnabled(false);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 140);
    m_grid->setColumnWidth(1, 206);
    m_grid->setColumnWidth(3, 123);
    m_grid->setColumnWidth(4, 130);
    m_grid->setColumnWidth(5, 130);
    m_empty = new QLabel(Q("keine Energieausweise im Projekt-Archiv"), this);
    m_empty->setObjectName(QStringLiteral("lblLeer"));
    m_empty->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_empty);
    resize(1000, 360);
    fill();
}

// Turns a stored variant number into the name the project has for it now. If VIndexOf gives index
// 1 for the cell "7", the second entry of VariantenListe is shown. An empty cell, text that is not
// a number, an index outside the list and an exception from the lookup all give an empty text, so
// one odd row cannot stop the grid from filling.
QString TfrmProjektArchiv::VarianteDisplayText(const QString& cell) const
{
    if (cell.isEmpty())
        return QString();
    bool ok = false;
    const int nr = cell.toInt(&ok);
    if (!ok)
        return QString();
    try {
        const int index = VIndexOf(m_doc, nr);
        return index >= 0 && index < m_doc.VariantenListe.size() ? m_doc.VariantenListe[index] : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

void TfrmProjektArchiv::fill()
{
    TMemTable& a = m_doc.PTabellen->EAWArchivTabelle;
    m_zeilen.clear();
    const int fTime = a.FieldIndex(QStringLiteral("Time"));
    const int fVar = a.FieldIndex(QStringLiteral("Variante"));
    const int fReg = a.FieldIndex(QStringLiteral("RegNr"));
    const int fXml = a.FieldIndex(QStringLiteral("KontrollXML"));
    const int fPdf = a.FieldIndex(QStringLiteral("ArchivPDF"));
    const int fRtf = a.FieldIndex(QStringLiteral("ArchivRTF"));
    QVector<TRowRef> rows;
    // An inactive table counts as empty: no rows are read and the label below the grid is shown.
    if (a.Active())
        rows = a.Rows();
    m_grid->setRowCount(int(rows.size()));
    int r = 0;
    for (const TRowRef& row : rows) {
        // The braces fill TZeile in declaration order: RegNr, KontrollXML, ArchivRTF, then
        // ArchivPDF. The PDF is taken as raw bytes because a conversion to text would damage it.
        TZeile z{row.AsString(fReg), row.AsString(fXml), row.AsString(fRtf), row.Value(fPdf).toByteArray()};
        m_zeilen << z;
        // A missing time gives an invalid QDateTime, whose text is empty, so the cell stays blank.
        m_grid->setItem(r, 0, new QTableWidgetItem(row.Value(fTime).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
        m_grid->setItem(r, 1, new QTableWidgetItem(VarianteDisplayText(row.IsNull(fVar) ? QString() : row.AsString(fVar))));
        m_grid->setItem(r, 2, new QTableWidgetItem(z.RegNr));
        // The click handlers run long after the loop has ended, so they capture this row number by
        // value. The helper lambda captures by reference, which is fine because it is called only
        // within the same pass.
        const int here = r;
        auto button = [&](int column, std::function<void()> click) {
            auto* b = new QToolButton(m_grid);
            b->setText(QStringLiteral("..."));
            connect(b, &QToolButton::clicked, this, std::move(click));
            // The grid takes ownership of the button and places it over the cell.
            m_grid->setCellWidget(here, column, b);
        };
        button(3, [this, here] { KontrollXMLButtonClick(here); });
        button(4, [this, here] { ArchivPDFButtonClick(here); });
        button(5, [this, here] { ArchivRTFButtonClick(here); });
        ++r;
    }
    m_empty->setVisible(rows.isEmpty());
}

QString TfrmProjektArchiv::KontrollXMLButtonClick(int row)
{
    // The method is public and can be called with any row number; one outside the copied rows
    // gives an empty result, as a cancelled dialog does.
    if (row < 0 || row >= m_zeilen.size())
        return QString();
    const TZeile& z = m_zeilen[row];
    TFileRequest request;
    request.caption = Q("Daten Energieausweis für Kontrolldatei als XML-Datei exportieren");
    request.filter = Q("XML-Export (*.xml)|*.xml");
    request.defaultSuffix = QStringLiteral("xml");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Despite its name, folder receives a full path here, desktop plus suggested file name, and
    // the same path is the starting value of name.
    request.folder = QDir(desktop).filePath(Q("EAW_XML_") + RegNrForFileName(z.RegNr) + Q(".xml"));
    QString name = request.folder;
    // The dialog asks before it replaces an existing file.
    if (!Prompt().SaveFileName(request, name) || name.isEmpty())
        return QString();
    // Set only after the file dialog has closed, so that the dialog itself keeps the normal
    // cursor.
    TWaitCursor wait;
    return WriteBytes(name, z.KontrollXML.toUtf8()) ? name : QString();
}

QString TfrmProjektArchiv::ArchivPDFButtonClick(int row)
{
    if (row < 0 || row >= m_zeilen.size())
        return QString();
    const TZeile& z = m_zeilen[row];
    const QString name = CreateNewFileName(m_tempDir + Q("EAW_") + RegNrForFileName(z.RegNr), Q(".pdf"), true);
    TWaitCursor wait;
    if (!WriteBytes(name, z.ArchivPDF))
        return QString();
    // The name is returned whether or not the file is opened; only a failed write gives an empty
    // result.
    if (OpenWithShell)
        OpenUrl(QUrl::fromLocalFile(name));
    return name;
}

QString TfrmProjektArchiv::ArchivRTFButtonClick(int row)
{
    if (row < 0 || row >= m_zeilen.size())
        return QString();
    const TZeile& z = m_zeilen[row];
    const QString name = CreateNewFileName(m_tempDir + Q("EAW_RTF_") + RegNrForFileName(z.RegNr), Q(".rtf"), true);
    TWaitCursor wait;
    if (!WriteBytes(name, z.ArchivRTF.toUtf8()))
        return QString();
    // An empty callback is allowed: the file is then written and its name returned without being
    // shown.
    if (m_openRtf)
        m_openRtf(name);
    return name;
}
