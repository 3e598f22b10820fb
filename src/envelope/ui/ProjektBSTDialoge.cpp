#include "envelope/ui/ProjektBSTDialoge.h"

#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/VerticalGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct TMaterialItem {
    QString Name, GUID;
};

// The materials of a table in name order, as the catalogue's name index gives them.
QList<TMaterialItem> MaterialsByName(const TMemTable& table)
{
    QList<TMaterialItem> items;
    const int name = table.FieldIndex(QStringLiteral("Baustoff"));
    const int guid = table.FieldIndex(QStringLiteral("GUID"));
    if (name < 0 || guid < 0)
        return items;
    for (const TRowRef& row : table.Rows(rsAllRows))
        items.append({row.AsString(name), row.AsString(guid)});
    std::stable_sort(items.begin(), items.end(), [](const TMaterialItem& a, const TMaterialItem& b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    return items;
}

QComboBox* MaterialLookup(QWidget* parent, const QString& name, const TMemTable& table)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const TMaterialItem& m : MaterialsByName(table))
        box->addItem(m.Name, m.GUID);
    box->setCurrentIndex(-1);
    return box;
}

QLabel* WrappedLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void FillGrid(TVerticalGrid& grid, const QString& name, const TBSTVergleich& v, bool projekt)
{
    grid.AddCategory(name);
    for (const TBSTVergleichZeile& z : v.Zeilen)
        grid.AddRow(z.Caption, projekt ? z.Projekt : z.Datenbank, z.Abweichend,
                    z.Abweichend ? QColor(Qt::red) : QColor());
}

} // namespace

TfrmBSTCompare::TfrmBSTCompare(QWidget* owner, const std::vector<TBSTVergleich>& vergleiche) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmBSTCompare"));
    setWindowTitle(QStringLiteral("Baustoffe vergleichen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(
        this, QString::fromUtf8("Die im Projekt verwendeten Baustoffdaten weichen von den Daten in der Baustoffdatenbank "
                                "ab. Bitte wählen Sie, welche Baustoffdaten in die Datenbank für zukünftige Berechnungen "
                                "übernommen werden sollen.")));
    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(QStringLiteral("Baustoff im Projekt"), this), 0, 0);
    grids->addWidget(new QLabel(QStringLiteral("Baustoff in der Datenbank"), this), 0, 1);
    m_gridProjekt = new TVerticalGrid(this);
    m_gridProjekt->setObjectName(QStringLiteral("GridProjekt"));
    m_gridDB = new TVerticalGrid(this);
    m_gridDB->setObjectName(QStringLiteral("GridDB"));
    for (const TBSTVergleich& vergleich : vergleiche) {
        FillGrid(*m_gridProjekt, vergleich.ProjektName, vergleich, true);
        FillGrid(*m_gridDB, vergleich.DatenbankName, vergleich, false);
    }
    grids->addWidget(m_gridProjekt, 1, 0);
    grids->addWidget(m_gridDB, 1, 1);
    layout->addLayout(grids);
    auto* buttons = new QHBoxLayout;
    QPushButton* projekt = Button(this, QStringLiteral("btnProjekt"), QString::fromUtf8("Daten aus dem Projekt übernehmen"));
    QPushButton* db = Button(this, QStringLiteral("btnDB"), QStringLiteral("Daten aus der Datenbank verwenden"));
    buttons->addStretch();
    buttons->addWidget(projekt);
    buttons->addWidget(db);
    layout->addLayout(buttons);
    connect(projekt, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(db, &QPushButton::clicked, this, [this] { done(mrNo); });
    resize(720, 520);
}

TfrmBSTReplace::TfrmBSTReplace(QWidget* owner, const QString& name, const TMemTable& katalog) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmBSTReplace"));
    setWindowTitle(QString::fromUtf8("Baustoff übernehmen oder ersetzen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Der Baustoff"), this));
    auto* lblName = new QLabel(name, this);
    lblName->setObjectName(QStringLiteral("lblBaustoff"));
    QFont f = lblName->font();
    f.setBold(true);
    lblName->setFont(f);
    layout->addWidget(lblName);
    layout->addWidget(WrappedLabel(
        this, QString::fromUtf8("in dem Projekt wurde in der Baustoff-Datenbank nicht gefunden.  Soll der Baustoff aus "
                                "dem Projekt in die Datenbank übernommen oder soll der Baustoff durch einen anderen "
                                "Baustoff aus der Datenbank ersetzt werden?")));
    QPushButton* take =
        Button(this, QStringLiteral("btnUebernehmen"), QString::fromUtf8("Baustoff aus dem Projekt neu in die Datenbank übernehmen"));
    QPushButton* replace =
        Button(this, QStringLiteral("btnErsetzen"), QStringLiteral("Baustoff durch folgenden Baustoff aus der Datenbank ersetzen:"));
    m_lbBST = MaterialLookup(this, QStringLiteral("lbBST"), katalog);
    // Preset to the nearest name in name order: the first that is not before the project's.
    for (int i = 0; i < m_lbBST->count(); ++i)
        if (m_lbBST->itemText(i).compare(name, Qt::CaseInsensitive) >= 0) {
            m_lbBST->setCurrentIndex(i);
            break;
        }
    if (m_lbBST->currentIndex() < 0 && m_lbBST->count() > 0)
        m_lbBST->setCurrentIndex(m_lbBST->count() - 1);
    layout->addWidget(take);
    layout->addWidget(replace);
    layout->addWidget(m_lbBST);
    layout->addWidget(WrappedLabel(
        this, QString::fromUtf8("Hinweis:\r\nEs wird empfohlen, nach Möglichkeit den Baustoff durch einen Baustoff aus "
                                "der Datenbank zu ersetzen, damit nicht übermäßig viele Baustoffe in der Datenbank "
                                "entstehen.")));
    connect(take, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(replace, &QPushButton::clicked, this, [this] {
        if (!ChosenGUID().isEmpty())
            done(mrYes);
    });
}

QString TfrmBSTReplace::ChosenGUID() const
{
    return m_lbBST->currentIndex() < 0 ? QString() : m_lbBST->currentData().toString();
}

TfrmChangeBST::TfrmChangeBST(QWidget* owner, bool ganzesProjekt, const TMemTable& projektBST, const TMemTable& katalog)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmChangeBST"));
    setWindowTitle(QStringLiteral("Baustoff ersetzen"));
    auto* layout = new QVBoxLayout(this);
    auto* lblA = new QLabel(ganzesProjekt ? QStringLiteral("Baustoff, der im gesamten Projekt ersetzt werden soll:")
                                          : QStringLiteral("Baustoff, der in der Variante ersetzt werden soll:"),
                            this);
    lblA->setObjectName(QStringLiteral("lblA"));
    layout->addWidget(lblA);
    m_lbPrjBST = MaterialLookup(this, QStringLiteral("lbPrjBST"), projektBST);
    layout->addWidget(m_lbPrjBST);
    layout->addWidget(new QLabel(QStringLiteral("Baustoff aus der Datenbank, der den ausgewählten Baustoff ersetzen soll:"), this));
    m_lbBST = MaterialLookup(this, QStringLiteral("lbBST"), katalog);
    layout->addWidget(m_lbBST);
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = Button(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    QPushButton* cancel = Button(this, QStringLiteral("btnAbbruch"), QStringLiteral("Abbruch"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TModalResult TProjektBSTDialoge::CompareMaterials(const std::vector<TBSTVergleich>& vergleiche)
{
    TfrmBSTCompare dlg(m_owner, vergleiche);
    return TModalResult(dlg.exec());
}

TModalResult TProjektBSTDialoge::ReplaceMissing(const QString& name, TMemTable& katalog, QString& chosenGUID)
{
    TfrmBSTReplace dlg(m_owner, name, katalog);
    const auto r = TModalResult(dlg.exec());
    chosenGUID = dlg.ChosenGUID();
    return r;
}

bool TProjektBSTDialoge::ChooseReplacement(bool ganzesProjekt, TMemTable& projektBST, TMemTable& katalog, TWahl& wahl)
{
    TfrmChangeBST dlg(m_owner, ganzesProjekt, projektBST, katalog);
    if (dlg.exec() != mrOk)
        return false;
    auto pick = [](QComboBox* box, QString& guid, QString& name) {
        if (box->currentIndex() < 0)
            return;
        guid = box->currentData().toString();
        name = box->currentText();
    };
    pick(dlg.lbPrjBST(), wahl.AltGUID, wahl.AltName);
    pick(dlg.lbBST(), wahl.NeuGUID, wahl.NeuName);
    return true;
}

void TProjektBSTDialoge::SetWaitCursor(bool wait)
{
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

int TMaterialDialogChoice::Choose(const QString& name, QString& replacementGUID)
{
    switch (m_dialogs.ReplaceMissing(name, m_data.BSTTabelle, replacementGUID)) {
    case mrOk: return 1;
    case mrYes: return 6;
    default: return 0;
    }
}
