#include "envelope/Baustoffe.h"
#include "envelope/ui/FensterDB.h"

#include "envelope/Fenster.h"
#include "envelope/ui/LCAPanels.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/ui/LexTree.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TfrmFensterDB::TfrmFensterDB(QWidget* owner, TData& data)
    : TKatalogFenster(owner, data, data.FenstDBTabelle, "frmFensterDB", "Fenster-Datenbank")
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layoutDatei = AppPaths().UserConfigPath + QStringLiteral("dbfenster.dat");
    m_abschnitt = QStringLiteral("Fenster");
    const TMemTable& types = m_data.FensterTypTabelle;
    m_suche = {S("Fenster"), QStringLiteral("Fenster"), [&types] { return FensterTypRoots(types); },
               QStringLiteral("Typ"), QStringLiteral("Ug"), QStringLiteral("Ug")};

    auto* left = new QWidget(this);
    TGridColumn typ(QStringLiteral("Typ"), QStringLiteral("Kategorie"), -1, false);
    typ.itemSource = [&types] { return TypItems(types); };
    TDBGrid* grid = NeueListe(left, "Grid", {TGridColumn(QStringLiteral("Fenster"), QStringLiteral("Fenster"), -1, false), typ,
                                             TGridColumn(QStringLiteral("Ug"), QStringLiteral("Ug"), -1, false),
                                             TGridColumn(QStringLiteral("g"), QStringLiteral("g"), -1, false),
                                             TGridColumn(QStringLiteral("Psig"), S("Ψg"), -1, false),
                                             TGridColumn(QStringLiteral("Up"), QStringLiteral("Up"), -1, false),
                                             TGridColumn(QStringLiteral("Psip"), S("Ψp"), -1, false),
                                             TGridColumn(QStringLiteral("Uf"), QStringLiteral("Uf"), -1, false),
                                             TGridColumn(QStringLiteral("dU"), S("ΔU"), -1, false),
                                             TGridColumn(QStringLiteral("tD65"), S("τD65"), -1, false)});
    ListeWiederherstellen();
    lblAnzahl = NeueFusszeile(left, "lblAnzahl", [](int n) { return QStringLiteral("%1 Einträge").arg(n); });
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(grid, 1);
    ll->addWidget(lblAnzahl);

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    Feld(form, "Fenster", "Name");
    Auswahl(form, "Typ", "Kategorie", "dbcbTyp", TypItems(types));
    Feld(form, "Ug", "Ug [W/(m²K)]");
    Feld(form, "g", "g");
    Feld(form, "Psig", "Ψg [W/(mK)]");
    Feld(form, "Up", "Up [W/(m²K)]");
    Feld(form, "Psip", "Ψp [W/(mK)]");
    Feld(form, "Uf", "Uf [W/(m²K)]");
    Feld(form, "dU", "ΔU [W/(m²K)]");
    Feld(form, "tD65", "τD65");

    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(detail);
    split->setStretchFactor(0, 3);

    btnSuchen = Knopf("btnSuchen", "Suchen");
    btnKopieren = Knopf("btnKopieren", "Kopieren");
    btnLCAFenster = Knopf("btnLCAFenster", "LCA-Daten...");
    btnDrucken = Knopf("btnDrucken", "Drucken");
    auto* schliessen = new QPushButton(S("Schließen"), this);
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmFensterDB::btnSuchenClick);
    connect(btnKopieren, &QPushButton::clicked, this, &TfrmFensterDB::btnKopierenClick);
    connect(btnLCAFenster, &QPushButton::clicked, this, &TfrmFensterDB::btnLCAFensterClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmFensterDB::btnDruckenClick);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {btnSuchen, btnKopieren, btnLCAFenster, btnDrucken})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(schliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);
    connect(&m_source, &TDataSource::dataChanged, this, [this](int field) {
        if (field < 0)
            FensterDataSourceDataChange();
    });
    PlatzWiederherstellen(1000, 600);
    FensterDataSourceDataChange();
}

TfrmFensterDB::~TfrmFensterDB() { FormClose(); }

void TfrmFensterDB::FensterDataSourceDataChange()
{
    FusszeileZeigen();
    btnLCAFenster->setStyleSheet(HasPositions() ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
}

bool TfrmFensterDB::HasPositions() const
{
    const TMemTable& positions = m_data.FensterQNGTabelle;
    const int link = positions.FieldIndex(QStringLiteral("AufbauGUID"));
    const TField* guid = m_table.FindField(QStringLiteral("GUID"));
    if (!positions.HasStore() || link < 0 || !guid || !HatZeile())
        return false;
    const QString key = guid->AsString();
    for (const TRowRef& r : positions.Rows(rsAllRows))
        if (r.AsString(link) == key)
            return true;
    return false;
}

void TfrmFensterDB::btnLCAFensterClick()
{
    if (!HatZeile() || !m_data.FensterQNGTabelle.Active())
        return;
    ILCAPanels* panels = LCAPanels();
    if (!panels)
        return;
    panels->FensterLCA(this, m_data.FensterQNGTabelle, &m_data.QNGMaterialTabelle,
                       m_table.FieldByName(QStringLiteral("GUID")).AsString());
    FensterDataSourceDataChange();
}

void TfrmFensterDB::btnKopierenClick()
{
    if (HatZeile())
        KopieAnlegen(true, true);
}
