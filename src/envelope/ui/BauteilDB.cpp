#include "envelope/ui/BauteilDB.h"

#include "envelope/BuildUpTables.h"
#include "envelope/Btcalc.h"
#include "envelope/Figure.h"
#include "envelope/LayerEditing.h"
#include "envelope/ui/BauteilBearbeiten.h"
#include "envelope/ui/ShowLayerFrame.h"
#include "model/LayerText.h"
#include "model/datenmodul.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Helpers.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/ui/LexTree.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A display format "%.Nn": N decimals with thousands grouping.
QString formatN(const QString& format, double value)
{
    const int decimals = format.size() > 2 ? format.at(2).digitValue() : 0;
    return FormatFloatGrouped(value, decimals < 0 ? 0 : decimals);
}

QLabel* named(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QToolButton* navButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

}  // namespace

TfrmBauteilDB::TfrmBauteilDB(QWidget* owner, TData& data)
    : TKatalogFenster(owner, data, data.BauteilTabelle, "frmBauteilDB", "Datenbank Bauteile")
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layoutDatei = AppPaths().UserConfigPath + QStringLiteral("dbbauteil.dat");
    TMemTable& types = m_data.BauteilTypTabelle;
    m_suche.Titel = QStringLiteral("Eintrag suchen");
    m_suche.Baum = [this, &types](TfrmLexTree& tree) { PrepareConstructionTree(tree, m_table, types); };
    NoBTCalc = true;
    if (Settings().Bool(eixUseCMInLayer)) {
        CMFaktor = 10;
        strF1 = QStringLiteral("%.2n");
        strF2 = QStringLiteral("%.1n");
    } else {
        CMFaktor = 1;
        strF1 = QStringLiteral("%.1n");
        strF2 = QStringLiteral("%.0n");
    }

    // --- The current construction ----------------------------------------------------------
    auto* detail = new QWidget(this);
    auto* dl = new QVBoxLayout(detail);
    DBText1 = named(new QLabel(detail), "DBText1");
    lblName = named(new QLabel(detail), "lblName");
    lblName->setWordWrap(true);
    lblUWert = named(new QLabel(detail), "lblUWert");
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    dl->addWidget(DBText1);
    dl->addWidget(lblName);
    dl->addWidget(lblUWert);

    auto* heads = new QGridLayout;
    heads->setContentsMargins(2, 0, 2, 0);
    const QStringList captions = {QStringLiteral("Nr"), QStringLiteral("Typ"),
                                  QStringLiteral("Baustoffe (von innen nach außen)"), QStringLiteral("D"),
                                  QStringLiteral("B"), QStringLiteral("Abst."), QStringLiteral("V")};
    for (int c = 0; c < captions.size(); ++c) {
        auto* head = new QLabel(captions[c], detail);
        if (c >= 3)
            head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        heads->addWidget(head, 0, c);
        heads->setColumnMinimumWidth(c, TShowLayerFrame::ColumnWidth(c));
    }
    heads->setColumnStretch(2, 1);
    lblEinheit = named(new QLabel(CMFaktor == 10 ? QStringLiteral("[cm]") : QStringLiteral("[mm]"), detail), "lblEinheit");
    lblEinheit->setAlignment(Qt::AlignRight);
    dl->addWidget(lblEinheit);
    dl->addLayout(heads);

    sbLayers = NewLayerBox(detail, m_layerLayout);
    dl->addWidget(sbLayers, 1);

    Picture = named(new QLabel(detail), "Picture");
    m_image = QImage(400, 260, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    Picture->setPixmap(QPixmap::fromImage(m_image));
    dl->addWidget(Picture);

    // --- The grid of all constructions -----------------------------------------------------
    TGridColumn typ(QStringLiteral("Bauteiltyp"), QStringLiteral("Bauteiltyp"), -1, false);
    typ.itemSource = [&types] {
        QVector<QPair<QVariant, QString>> items;
        const int nr = types.FieldIndex(QStringLiteral("Nr."));
        const int name = types.FieldIndex(QStringLiteral("Bauteiltyp"));
        if (types.HasStore() && nr >= 0 && name >= 0)
            for (const TRowRef& r : types.Rows(rsAllRows))
                items.append({r.AsInteger(nr), r.AsString(name)});
        return items;
    };
    TGridColumn kategorie(QStringLiteral("Kategorie"), QStringLiteral("Kategorie"), -1, false);
    kategorie.items = {{0, QStringLiteral("Neubau")},
                       {1, QStringLiteral("Altbau")},
                       {2, QStringLiteral("Sanierung")},
                       {3, QStringLiteral("Pauschalwerte Altbau")},
                       {4, QStringLiteral("eigene Bauteile")}};
    TGridColumn name(QStringLiteral("Name"), QStringLiteral("Bauteil"), -1, false);
    name.width = ScaleByDpi(340);
    typ.width = kategorie.width = ScaleByDpi(150);
    TDBGrid* grid =
        NeueListe(this, "Grid", {name, TGridColumn(QStringLiteral("UWert"), QStringLiteral("U [W/(m²/K)]"), 3, false), typ, kategorie});
    ListeWiederherstellen();
    connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            BearbeitenClick();
    });

    // --- Buttons and navigator ---------------------------------------------------------------
    auto* bar = new QHBoxLayout;
    btnFirst = navButton(this, "btnFirst", QStringLiteral("|<"), QStringLiteral("Erster Datensatz"));
    btnPrior = navButton(this, "btnPrior", QStringLiteral("<"), QStringLiteral("Vorheriger Datensatz"));
    btnNext = navButton(this, "btnNext", QStringLiteral(">"), QStringLiteral("Nächster Datensatz"));
    btnLast = navButton(this, "btnLast", QStringLiteral(">|"), QStringLiteral("Letzter Datensatz"));
    btnInsert = navButton(this, "btnInsert", QStringLiteral("+"), QStringLiteral("Datensatz einfügen"));
    btnDelete = navButton(this, "btnDelete", QStringLiteral("-"), QStringLiteral("Datensatz löschen"));
    for (QToolButton* b : {btnFirst, btnPrior, btnNext, btnLast, btnInsert, btnDelete})
        bar->addWidget(b);
    bar->addStretch();
    btnSuchen = Knopf("btnSuchen", "Suchen");
    btnKopieren = Knopf("btnKopieren", "Kopieren");
    btnBearbeiten = Knopf("btnBearbeiten", "Bearbeiten");
    for (QPushButton* b : {btnSuchen, btnKopieren, btnBearbeiten}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(detail);
    split->addWidget(grid);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);

    connect(btnFirst, &QToolButton::clicked, this, [this] { Navigate([](TMemTable& t) { t.First(); }); });
    connect(btnPrior, &QToolButton::clicked, this, [this] { Navigate([](TMemTable& t) { t.Prior(); }); });
    connect(btnNext, &QToolButton::clicked, this, [this] { Navigate([](TMemTable& t) { t.Next(); }); });
    connect(btnLast, &QToolButton::clicked, this, [this] { Navigate([](TMemTable& t) { t.Last(); }); });
    // The catalogue's own delete rule asks before the row goes.
    connect(btnDelete, &QToolButton::clicked, this, [this] {
        Navigate([](TMemTable& t) {
            if (!t.IsEmpty())
                t.Delete();
        });
    });
    // The after-insert handler opens the editor on the new row.
    connect(btnInsert, &QToolButton::clicked, this, [this] {
        m_ownInsert = true;
        Navigate([](TMemTable& t) { t.Append(); });
        m_ownInsert = false;
    });
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmBauteilDB::btnSuchenClick);
    connect(btnKopieren, &QPushButton::clicked, this, &TfrmBauteilDB::KopierenClick);
    connect(btnBearbeiten, &QPushButton::clicked, this, &TfrmBauteilDB::BearbeitenClick);

    connect(&m_source, &TDataSource::dataChanged, this, [this](int field) {
        // Another record (a move, a post, a cancel, new rows), or a write to what the rows and
        // the figure show.
        if (field < 0 || field == m_table.FieldIndex(QStringLiteral("BSTMemo")) ||
            field == m_table.FieldIndex(QStringLiteral("Bauteiltyp")))
            DataChange();
    });
    AttachAfterInsert();
    resize(1100, 700);
}

TfrmBauteilDB::~TfrmBauteilDB()
{
    FormClose();
}

void TfrmBauteilDB::AttachAfterInsert()
{
    if (m_attached)
        return;
    m_previousAfterInsert = m_table.Events.AfterInsert;
    m_table.Events.AfterInsert = [this](TMemTable& t) {
        if (m_previousAfterInsert)
            m_previousAfterInsert(t);
        // Other windows insert into the catalogue too ("Kopie in DB" of a project's editor) and
        // fill the row themselves: an editor opened in the middle of that would post it empty.
        if (m_ownInsert) {
            m_ownInsert = false;
            BearbeitenClick();
        }
    };
    m_attached = true;
}

void TfrmBauteilDB::DetachAfterInsert()
{
    if (!m_attached)
        return;
    m_table.Events.AfterInsert = m_previousAfterInsert;
    m_previousAfterInsert = nullptr;
    m_attached = false;
}

void TfrmBauteilDB::Navigate(const std::function<void(TMemTable&)>& action)
{
    if (m_table.Active())
        TryDataAction([this, &action] { action(m_table); });
}

void TfrmBauteilDB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!NoBTCalc || Geschlossen())
        return;
    NoBTCalc = false;
    DataChange();
}

void TfrmBauteilDB::Loslassen()
{
    NoBTCalc = true;
    DetachAfterInsert();
}

TRowId TfrmBauteilDB::TypeRow() const
{
    const TMemTable& types = m_data.BauteilTypTabelle;
    if (!types.HasStore() || types.FieldIndex(QStringLiteral("Bauteiltyp")) < 0)
        return NoRow;
    return types.Lookup(QStringLiteral("Nr."), {m_table.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger()});
}

void TfrmBauteilDB::DataChange()
{
    QString typName;
    QString name;
    QString uWert;
    if (m_table.Active() && !m_table.IsEmpty()) {
        const TMemTable& types = m_data.BauteilTypTabelle;
        if (const TRowId id = TypeRow(); id != NoRow)
            typName = types.Store().RowRef(id).AsString(types.FieldIndex(QStringLiteral("Bauteiltyp")));
        name = m_table.FieldByName(QStringLiteral("Name")).AsString();
        uWert = FormatFloat(m_table.FieldByName(QStringLiteral("UWert")).AsFloat(), 3);
    }
    DBText1->setText(typName);
    lblName->setText(name);
    lblUWert->setText(uWert.isEmpty() ? QString() : QStringLiteral("U = ") + uWert + QStringLiteral(" W/(m²K)"));
    ShowBauteil();
}

void TfrmBauteilDB::ClearFrames()
{
    for (TShowLayerFrame* f : std::as_const(m_frames))
        delete f;
    m_frames.clear();
}

void TfrmBauteilDB::ShowBauteil()
{
    if (NoBTCalc)
        return;
    NoBTCalc = true;
    sbLayers->setEnabled(false);
    ClearFrames();
    try {
        if (m_table.Active() && !m_table.IsEmpty()) {
            const TDataLayerCatalogue materials(m_data.BSTLookup, nullptr, nullptr);
            const auto name = [&materials](const QString& guid) {
                const auto m = materials.MaterialByGUID(guid);
                return m ? m->Baustoff : QString();
            };
            // An old-format text has no layer array and shows no rows.
            const std::vector<TLayerData> layers =
                LayersFromJsonAll(m_table.FieldByName(QStringLiteral("BSTMemo")).AsString().trimmed());
            for (std::size_t n = 0; n < layers.size(); ++n) {
                const TLayerData& l = layers[n];
                auto* frame = new TShowLayerFrame(sbLayers->widget());
                frame->SetSNr(int(n) + 1);
                m_layerLayout->insertWidget(m_frames.size(), frame);
                m_frames.append(frame);
                frame->SetSTyp(l.Typ);
                frame->lblBST1->setText(name(l.BSTData[0].GUID));
                frame->lblBST2->setText(name(l.BSTData[1].GUID));
                frame->lblD->setText(formatN(strF1, double(l.Dicke) / CMFaktor));
                frame->lblB->setText(formatN(strF2, double(l.Breite) / CMFaktor));
                frame->lblA->setText(formatN(strF2, double(l.Abstand) / CMFaktor));
                frame->lblV->setText(formatN(strF2, double(l.Versatz) / CMFaktor));
            }
        }
    } catch (const std::exception&) {
        // The figure is drawn all the same.
    }
    NoBTCalc = false;
    sbLayers->setEnabled(true);
    DrawFigure();
}

void TfrmBauteilDB::DrawFigure()
{
    m_image.fill(Qt::white);
    BTD = TBTDaten();
    if (m_table.Active() && !m_table.IsEmpty()) {
        const TMemTable& types = m_data.BauteilTypTabelle;
        const int drawUpField = types.FieldIndex(QStringLiteral("DrawUp"));
        const TRowId typeRow = TypeRow();
        const bool drawUp = typeRow != NoRow && drawUpField >= 0 && types.Store().RowRef(typeRow).AsBoolean(drawUpField);
        TCatalogueMaterials materials(m_data.BSTLookup.HasStore() ? &m_data.BSTLookup : nullptr);
        std::unique_ptr<TQNGMaterialTable> lifeCycle;
        if (m_data.QNGMaterialTabelle.HasStore())
            lifeCycle = std::make_unique<TQNGMaterialTable>(m_data.QNGMaterialTabelle);
        TImageCanvas canvas(&m_image);
        TBuildUpOptions options;
        // Only the figure is shown, so the moisture checks stay out (their climate is not set).
        options.MoistureChecks = false;
        options.Canvas = &canvas;
        options.Width = m_image.width();
        options.Height = m_image.height();
        // Otherwise the defaults: life-cycle version 1, labels on top, no frame, a new building.
        options.DrawUp = drawUp;
        options.DrawAllLayers = true;
        try {
            const TConstructionRow row(m_table, true);
            BuildUpCalculation(row, BTD, TBuildUpCatalogue{materials, lifeCycle.get()}, options);
        } catch (const std::exception&) {
            // A build-up that cannot be calculated has no figure.
        }
    }
    if (!BTD.HasPNG)
        m_image.fill(Qt::white);
    Picture->setPixmap(QPixmap::fromImage(m_image));
}

void TfrmBauteilDB::BearbeitenClick()
{
    if (!m_table.Active() || (m_table.State() == dsBrowse && m_table.IsEmpty()))
        return;
    // A row inserted for the editor that the editor cannot take is given up.
    const auto refuse = [this](const QString& text) {
        if (m_table.State() == dsInsert)
            m_table.Cancel();
        ShowError(text);
    };
    if (!m_data.BSTLookup.HasStore()) {
        refuse(QStringLiteral("Die Baustoff-Datenbank ist nicht geladen. Der Bauteilaufbau kann nicht bearbeitet werden."));
        return;
    }
    // The editor shows a layer by its catalogue material and drops one the catalogue lacks at
    // closing, which would lose the layer.
    const TDataLayerCatalogue materials(m_data.BSTLookup, &m_data.BSTLCALookup, nullptr);
    if (!UnknownMaterials(m_table.FieldByName(QStringLiteral("BSTMemo")).AsString(), materials).isEmpty()) {
        refuse(QStringLiteral("Der Aufbau enthält Baustoffe, die in der Baustoff-Datenbank fehlen. Er kann nicht "
                              "bearbeitet werden, ohne diese Schichten zu verlieren."));
        return;
    }
    NoBTCalc = true;
    if (!Bearbeitet())
        TryDataAction([this] { m_table.Edit(); });
    if (Bearbeitet()) {
        try {
            TfrmBauteilBearbeiten editor(this, 1, m_table, 0, &m_data);
            editor.exec();
        } catch (const std::bad_alloc&) {
            ShowError(NoWindowMemoryText());
        }
    }
    NoBTCalc = false;
    DataChange();
}

void TfrmBauteilDB::KopierenClick()
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // The copy is a finished row: no editor opens for it.
    DetachAfterInsert();
    KopieAnlegen(true, true);
    if (!Geschlossen())
        AttachAfterInsert();
}
