#include "app/ui/Stammdaten.h"

#include "calc/Stammdaten.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// A failing command shows its message; the window stays.
template <typename F>
void Guarded(F&& f)
{
    try {
        f();
    } catch (const EAbort&) {
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

QPushButton* Button(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption)
{
    auto* b = new QPushButton(S(caption), parent);
    b->setObjectName(S(name));
    layout->addWidget(b);
    return b;
}

} // namespace

TfrmStammdaten::TfrmStammdaten(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(S("frmStammdaten"));
    setWindowTitle(S("Standardwerte und Stammdaten"));
    setProperty("HelpKey", QStringLiteral("Standardwerte"));
    resize(1100, 600);
    m_dateien.SetFields(S("`Datei` text 100; `Titel` text 120 \"Titel\"; `Dokumentiert` text 250 \"Dokumentiert\"; "
                          "`Zustand` text 30 \"Zustand\"; `Zeilen` int \"Zeilen\"; `Fehlend` text 500 \"Fehlende Werte der letzten Berechnung\""));
    m_dateien.Open();
    m_source = new TDataSource(&m_dateien, this);
    m_grid = new TDBGrid(this);
    m_grid->setObjectName(S("grdDateien"));
    m_grid->SetColumns({TGridColumn(S("Titel"), S("Titel"), -1, false), TGridColumn(S("Datei"), S("Datei"), -1, false),
                        TGridColumn(S("Dokumentiert"), S("Dokumentiert"), -1, false),
                        TGridColumn(S("Zustand"), S("Zustand"), -1, false), TGridColumn(S("Zeilen"), S("Zeilen"), -1, false),
                        TGridColumn(S("Fehlend"), S("Fehlende Werte der letzten Berechnung"), -1, false)});
    m_grid->SetReadOnly(true);
    m_grid->SetDataSource(m_source);

    auto* hint = new QLabel(S("Eigene Werte liegen im Datenordner des Programms und werden vor den mitgelieferten "
                              "gelesen, Zeile für Zeile. Beispielwerte sind erfunden und keine Normwerte: eine "
                              "Berechnung mit ihnen ist kein Nachweis."),
                            this);
    hint->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    connect(Button(this, buttons, "btnVorlage", "Vorlage speichern…"), &QPushButton::clicked, this,
            [this] { Guarded([this] { VorlageSpeichernClick(); }); });
    connect(Button(this, buttons, "btnImport", "Importieren…"), &QPushButton::clicked, this,
            [this] { Guarded([this] { ImportierenClick(); }); });
    connect(Button(this, buttons, "btnBearbeiten", "Bearbeiten"), &QPushButton::clicked, this,
            [this] { Guarded([this] { BearbeitenClick(); }); });
    connect(Button(this, buttons, "btnZuruecksetzen", "Zurücksetzen"), &QPushButton::clicked, this,
            [this] { Guarded([this] { ZuruecksetzenClick(); }); });
    buttons->addStretch(1);
    connect(Button(this, buttons, "btnBeispielwerte", "Beispielwerte laden"), &QPushButton::clicked, this,
            [this] { Guarded([this] { BeispielwerteLadenClick(); }); });
    connect(Button(this, buttons, "btnSchliessen", "Schließen"), &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    Refresh();
}

TfrmStammdaten::~TfrmStammdaten()
{
    m_grid->SetDataSource(nullptr);
}

void TfrmStammdaten::Refresh()
{
    const QString current = m_dateien.RecordCount() > 0 ? m_dateien.FieldByName(S("Datei")).AsString() : QString();
    m_dateien.DisableControls();
    m_dateien.EmptyTable();
    for (const TStammdatei& d : Stammdateien()) {
        const TStammZustand z = Zustand(d);
        m_dateien.Append();
        m_dateien.FieldByName(S("Datei")).SetAsString(d.Name);
        m_dateien.FieldByName(S("Titel")).SetAsString(d.Titel);
        m_dateien.FieldByName(S("Dokumentiert")).SetAsString(d.Dokumentiert);
        m_dateien.FieldByName(S("Zustand")).SetAsString(z.Text);
        m_dateien.FieldByName(S("Zeilen")).SetAsInteger(z.Zeilen);
        m_dateien.FieldByName(S("Fehlend")).SetAsString(FehlendeSchluessel(d).join(S("; ")));
        m_dateien.Post();
    }
    m_dateien.First();
    // The file a stop named comes first in view: the first with a missed key.
    if (!current.isEmpty())
        m_dateien.Locate(S("Datei"), current);
    else
        for (m_dateien.First(); !m_dateien.Eof(); m_dateien.Next())
            if (!m_dateien.FieldByName(S("Fehlend")).AsString().isEmpty())
                break;
    if (m_dateien.Eof())
        m_dateien.First();
    m_dateien.EnableControls();
    m_grid->SelectCursorRow();
}

bool TfrmStammdaten::SelectFile(const QString& name)
{
    const TStammdatei* d = FindStammdatei(name);
    const bool found = d && m_dateien.Locate(S("Datei"), d->Name);
    if (found)
        m_grid->SelectCursorRow();
    return found;
}

const TStammdatei* TfrmStammdaten::Selected() const
{
    if (m_dateien.RecordCount() == 0)
        return nullptr;
    return FindStammdatei(m_dateien.FieldByName(S("Datei")).AsString());
}

QString TfrmStammdaten::askQuelle()
{
    QString quelle;
    if (!Prompt().InputText(S("Quelle"), S("Quelle der Werte (Norm, Ausgabe, Tabelle):"), quelle))
        Abort();
    return quelle.trimmed();
}

void TfrmStammdaten::showResult(const TImportErgebnis& r, const QString& what)
{
    if (r.Uebernommen) {
        ShowHint(S("%1: %2 Zeilen übernommen.").arg(what).arg(r.Zeilen));
        return;
    }
    ShowError(S("%1 wurde nicht übernommen; es hat sich nichts geändert.\n%2").arg(what, r.Text()));
}

void TfrmStammdaten::VorlageSpeichernClick()
{
    const TStammdatei* d = Selected();
    if (!d)
        return;
    TFileRequest request;
    request.caption = S("Vorlage speichern");
    const bool table = d->Art == TStammArt::Kernel || d->Art == TStammArt::Referenz || d->Art == TStammArt::Klimafaktoren;
    request.filter = table ? S("CSV-Dateien (*.csv)") : S("Alle Dateien (*)");
    request.defaultSuffix = table ? S("csv") : QFileInfo(d->Name).suffix();
    QString file = table ? QFileInfo(d->Name).completeBaseName() + S(".csv") : d->Dateiname();
    if (!Prompt().SaveFileName(request, file) || file.isEmpty())
        return;
    SaveVorlage(*d, file);
}

void TfrmStammdaten::ImportierenClick()
{
    const TStammdatei* d = Selected();
    if (!d)
        return;
    const QString caption = S("%1 importieren").arg(d->Titel);
    const QString filter = d->Art == TStammArt::Klimafaktoren ? S("Klimafaktoren (KF_*.csv);;CSV-Dateien (*.csv)")
                                                              : S("CSV-Dateien (*.csv);;Alle Dateien (*)");
    const QString file = ChooseOpenFile ? ChooseOpenFile(caption, filter)
                                        : QFileDialog::getOpenFileName(this, caption, QString(), filter);
    if (file.isEmpty())
        return;
    const TImportErgebnis r = ImportStammdatei(*d, file, askQuelle());
    Refresh();
    showResult(r, QFileInfo(file).fileName());
}

void TfrmStammdaten::BearbeitenClick()
{
    const TStammdatei* d = Selected();
    if (!d)
        return;
    TfrmStammdatenBearbeiten editor(*d, this);
    editor.exec();
    Refresh();
}

void TfrmStammdaten::ZuruecksetzenClick()
{
    const TStammdatei* d = Selected();
    if (!d || !Zustand(*d).Benutzer)
        return;
    if (AskYesNo(S("Die eigenen Werte von \"%1\" entfernen und die mitgelieferte Datei verwenden?").arg(d->Titel)) != mrYes)
        return;
    ResetStammdatei(*d);
    Refresh();
}

void TfrmStammdaten::BeispielwerteLadenClick()
{
    if (AskYesNo(S("Die leeren Dateien werden mit erfundenen Beispielwerten gefüllt (keine Normwerte). Eine Berechnung "
                   "mit ihnen ist kein Nachweis: Ergebnisse und Berichte tragen den Vermerk \"%1\"; Energieausweis, "
                   "Kontrolldatei und iSFP-Datei werden verweigert, bis die Beispielwerte zurückgesetzt sind. "
                   "Fortfahren?")
                     .arg(kBeispielStempel)) != mrYes)
        return;
    const int n = LadeBeispielwerte();
    Refresh();
    ShowHint(S("Beispielwerte in %1 Dateien geladen.").arg(n));
}

// --- The edit grid ----------------------------------------------------------------------------

TfrmStammdatenBearbeiten::TfrmStammdatenBearbeiten(const TStammdatei& datei, QWidget* parent)
    : QDialog(parent, Qt::Window), m_datei(datei)
{
    setObjectName(S("frmStammdatenBearbeiten"));
    setWindowTitle(S("%1 bearbeiten").arg(datei.Titel));
    resize(1000, 500);
    const QList<QStringList> rows = StammZeilen(datei);
    m_columns = rows.value(0);
    // Every cell as text: the save checks numbers, units and ranges as an import does.
    QStringList fields;
    QVector<TGridColumn> columns;
    for (int i = 0; i < m_columns.size(); ++i) {
        fields << S("`C%1` memo").arg(i);
        const QString unit = datei.Einheit(m_columns[i]);
        columns << TGridColumn(S("C%1").arg(i), unit.isEmpty() ? m_columns[i] : S("%1 [%2]").arg(m_columns[i], unit),
                               -1, !(datei.Art == TStammArt::Formtext && i == 0));
    }
    m_zeilen.SetFields(fields.join(S("; ")));
    m_zeilen.Open();
    for (int r = 1; r < rows.size(); ++r) {
        m_zeilen.Append();
        for (int i = 0; i < m_columns.size(); ++i)
            m_zeilen.FieldByName(S("C%1").arg(i)).SetAsString(rows[r].value(i));
        m_zeilen.Post();
    }
    m_zeilen.First();
    m_source = new TDataSource(&m_zeilen, this);
    m_grid = new TDBGrid(this);
    m_grid->setObjectName(S("grdZeilen"));
    m_grid->SetColumns(columns);
    m_grid->SetDataSource(m_source);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setObjectName(S("btnOK"));
    box->button(QDialogButtonBox::Cancel)->setText(S("Abbrechen"));
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        Guarded([this] {
            if (Speichern())
                accept();
        });
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The climate factors come whole from the weather service's file: shown, not edited.
    if (datei.Art == TStammArt::Klimafaktoren) {
        m_grid->SetReadOnly(true);
        box->button(QDialogButtonBox::Ok)->setVisible(false);
        box->button(QDialogButtonBox::Cancel)->setText(S("Schließen"));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(box);
}

TfrmStammdatenBearbeiten::~TfrmStammdatenBearbeiten()
{
    m_grid->SetDataSource(nullptr);
}

bool TfrmStammdatenBearbeiten::Speichern()
{
    if (m_zeilen.State() != dsBrowse)
        m_zeilen.Post();
    QList<QStringList> rows{m_columns};
    for (m_zeilen.First(); !m_zeilen.Eof(); m_zeilen.Next()) {
        QStringList cells;
        for (int i = 0; i < m_columns.size(); ++i)
            cells << m_zeilen.FieldByName(S("C%1").arg(i)).AsString();
        rows << cells;
    }
    const auto quelle = StammHerkunft(m_datei.Name);
    const TImportErgebnis r = SaveStammZeilen(m_datei, rows, quelle && !quelle->Beispiel ? quelle->Quelle : QString());
    if (!r.Uebernommen) {
        ShowError(S("Die Werte wurden nicht übernommen; es hat sich nichts geändert.\n%1").arg(r.Text()));
        return false;
    }
    return true;
}

void ShowStammdaten(QWidget* parent)
{
    TfrmStammdaten window(parent);
    window.exec();
}
