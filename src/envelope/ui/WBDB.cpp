#include "envelope/ui/WBDB.h"

#include "envelope/Baustoffe.h"
#include "envelope/Fenster.h"
#include "envelope/Waermebruecken.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TfrmWBDB::TfrmWBDB(QWidget* owner, TData& data, TMode mode)
    : TKatalogFenster(owner, data, data.WBTabelle, "frmWBDB", "Wärmebrücken-Datenbank"), Mode(mode)
{
    if (Mode == mdAuswahl)
        setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    m_layoutDatei = AppPaths().UserConfigPath + QStringLiteral("dbwb.dat");
    m_abschnitt = QStringLiteral("WBDB");
    const TMemTable& types = m_data.WBTypTabelle;
    // The thermal-bridge categories have the columns of the window categories.
    m_suche = {S("Wärmebrücke"), QStringLiteral("Bezeichnung"), [&types] { return FensterTypRoots(types); },
               QStringLiteral("Typ"), QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung")};

    TGridColumn typ(QStringLiteral("Typ"), QStringLiteral("Kategorie"), -1, false);
    typ.itemSource = [&types] { return TypItems(types); };
    TDBGrid* grid = NeueListe(this, "Grid", {TGridColumn(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), -1, false),
                                             TGridColumn(QStringLiteral("Bezeichnung2"), QStringLiteral("Bezeichnung 2"), -1, false),
                                             typ, TGridColumn(QStringLiteral("Psi22"), S("Ψ"), -1, false)});
    ListeWiederherstellen();

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    dbedtBezeichnung = Feld(form, "Bezeichnung", "Bezeichnung");
    Feld(form, "Bezeichnung2", "Bezeichnung 2");
    Auswahl(form, "Typ", "Kategorie", "dbcbTyp", TypItems(types));

    // The 3 × 3 table: the columns are parameter 1 (Y), the rows parameter 2 (X).
    auto* table = new QGridLayout;
    table->addWidget(NeuesFeld(detail, "YText"), 0, 1, 1, 3);
    table->addWidget(NeuesFeld(detail, "XText"), 2, 0);
    for (int j = 1; j <= 3; ++j)
        table->addWidget(NeuesFeld(detail, QStringLiteral("Y%1").arg(j).toUtf8().constData()), 1, j);
    for (int i = 1; i <= 3; ++i) {
        table->addWidget(NeuesFeld(detail, QStringLiteral("X%1").arg(i).toUtf8().constData()), i + 1 + (i > 1 ? 1 : 0), 0);
        for (int j = 1; j <= 3; ++j) {
            const QString name = QStringLiteral("Psi%1%2").arg(i).arg(j);
            TDBEdit* cell = NeuesFeld(detail, name.toUtf8().constData(), QStringLiteral("edt%1%2").arg(i).arg(j).toUtf8().constData());
            cell->installEventFilter(this);
            PsiCells.insert(name, cell);
            table->addWidget(cell, i + 1 + (i > 1 ? 1 : 0), j);
        }
    }
    form->addRow(S("Ψ-Werte [W/(mK)]"), table);
    Notiz(form, "Beschreibung", "Beschreibung", "dbmemoBeschreibung");
    imgBild = new QLabel(detail);
    imgBild->setObjectName(QStringLiteral("imgBild"));
    imgBild->setMinimumSize(160, 160);
    imgBild->setAlignment(Qt::AlignCenter);
    form->addRow(S("Bild"), imgBild);
    cbStretch = new TDBCheckBox(S("Größe anpassen"), detail);
    cbStretch->setObjectName(QStringLiteral("cbStretch"));
    cbStretch->Bind(&m_source, QStringLiteral("StretchImage"));
    connect(cbStretch, &QCheckBox::toggled, this, [this] { ShowBild(); });
    btnBildLaden = Knopf("btnBildLaden", "Bild laden", detail);
    connect(btnBildLaden, &QPushButton::clicked, this, &TfrmWBDB::btnBildLadenClick);
    auto* bildBar = new QHBoxLayout;
    bildBar->addWidget(cbStretch);
    bildBar->addWidget(btnBildLaden);
    form->addRow(QString(), bildBar);

    auto* split = new QSplitter(this);
    split->addWidget(grid);
    split->addWidget(detail);
    split->setStretchFactor(0, 2);

    btnSuchen = Knopf("btnSuchen", "Suchen");
    btnInterpol = Knopf("btnInterpol", "Interpolieren");
    btnDrucken = Knopf("btnDrucken", "Drucken");
    btnOstravin = Knopf("btnOstravin", "Ostravindel");
    btnOK = Knopf("btnOK", "OK");
    btnAbbruch = Knopf("btnAbbruch", "Abbruch");
    if (Mode == mdKatalog) {
        btnInterpol->setText(S("Kopieren"));
        btnInterpol->setToolTip(S("Wärmebrücke in der Datenbank kopieren"));
    }
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmWBDB::btnSuchenClick);
    connect(btnInterpol, &QPushButton::clicked, this, &TfrmWBDB::btnInterpolClick);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmWBDB::btnDruckenClick);
    connect(btnOstravin, &QPushButton::clicked, this, &TfrmWBDB::btnOstravinClick);
    connect(btnOK, &QPushButton::clicked, this, [this] { Mode == mdAuswahl ? accept() : (void)close(); });
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { Mode == mdAuswahl ? reject() : (void)close(); });
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {btnSuchen, btnInterpol, btnDrucken, btnOstravin})
        bar->addWidget(b);
    Schlussknoepfe(bar, btnOK, btnAbbruch, Mode == mdAuswahl);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);

    // A new detail starts with its name.
    FokusBeimEinfuegen(dbedtBezeichnung);
    connect(&m_source, &TDataSource::dataChanged, this, [this](int field) {
        if (field < 0 || m_table.FieldIndex(QStringLiteral("Bild")) == field)
            ShowBild();
    });
    PlatzWiederherstellen(1000, 650);
    ShowBild();
}

TfrmWBDB::~TfrmWBDB() { FormClose(); }

bool TfrmWBDB::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
        for (auto it = PsiCells.begin(); it != PsiCells.end(); ++it)
            if (it.value() == watched) {
                PsiCellClick(it.key());
                break;
            }
    return QDialog::eventFilter(watched, event);
}

void TfrmWBDB::PsiCellClick(const QString& field)
{
    for (auto it = PsiCells.begin(); it != PsiCells.end(); ++it)
        it.value()->setStyleSheet(it.key() == field ? QStringLiteral("background-color: yellow;") : QString());
    const TField* f = m_table.Active() ? m_table.FindField(field) : nullptr;
    if (!f)
        return;
    TakeField = field;
    TakeValue = f->IsNull() ? 0.0f : float(f->AsFloat());
}

void TfrmWBDB::ShowBild()
{
    QPixmap picture;
    const TField* bild = HatZeile() ? m_table.FindField(QStringLiteral("Bild")) : nullptr;
    if (bild && !bild->IsNull())
        picture.loadFromData(bild->AsBytes());
    imgBild->setScaledContents(cbStretch->isChecked());
    imgBild->setPixmap(picture);
}

void TfrmWBDB::btnBildLadenClick()
{
    if (!HatZeile())
        return;
    const QString name = QFileDialog::getOpenFileName(this, S("Bild laden"), QString(),
                                                      S("Bilder (*.png *.jpg *.jpeg *.bmp)"));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(S("Die Datei \"%1\" kann nicht gelesen werden.").arg(name));
        return;
    }
    const QByteArray bytes = file.readAll();
    TryDataAction([&] {
        if (m_table.State() == dsBrowse)
            m_table.Edit();
        m_table.FieldByName(QStringLiteral("Bild")).SetValue(bytes);
    });
}

void TfrmWBDB::btnInterpolClick()
{
    if (!HatZeile())
        return;
    if (Mode == mdKatalog) {
        KopieAnlegen(true, true, QStringLiteral("Bezeichnung"));
        return;
    }
    TfrmInterpol dialog(this, m_table);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TakeValue = dialog.ReturnValue;
    accept();
}

void TfrmWBDB::btnOstravinClick()
{
    // The product exists only for another platform: no server can be made here, and the window
    // that would host one is not built. The user is told so; nothing of the detail changes.
    ShowError(WBServerNichtInstalliertText());
}

void TfrmWBDB::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// --- TfrmInterpol ---------------------------------------------------------------------------

TfrmInterpol::TfrmInterpol(QWidget* owner, const TMemTable& wb) : QDialog(owner), m_table(PsiTabelleOf(wb))
{
    setObjectName(QStringLiteral("frmInterpol"));
    setWindowTitle(S("Interpolieren"));
    auto slider = [this](Qt::Orientation o, const char* name) {
        auto* s = new QSlider(o, this);
        s->setObjectName(S(name));
        s->setRange(0, 100);
        s->setTickInterval(10);
        s->setTickPosition(QSlider::TicksBothSides);
        s->setValue(50);
        connect(s, &QSlider::valueChanged, this, &TfrmInterpol::Recalc);
        return s;
    };
    TrackH = slider(Qt::Horizontal, "TrackH");
    TrackV = slider(Qt::Vertical, "TrackV");
    // Top of the vertical bar is the first value of parameter 2, as in the catalogue's table.
    TrackV->setInvertedAppearance(true);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(S(name));
        l->setFrameShape(QFrame::StyledPanel);
        return l;
    };
    edtYValue = label("edtYValue");
    edtXValue = label("edtXValue");
    edtInterpol = label("edtInterpol");
    auto* form = new QFormLayout;
    form->addRow(wb.FieldByName(QStringLiteral("YText")).AsString(), edtYValue);
    form->addRow(wb.FieldByName(QStringLiteral("XText")).AsString(), edtXValue);
    form->addRow(S("Ψ [W/(mK)]"), edtInterpol);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(S("Abbruch"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(TrackH, 0, 1);
    grid->addWidget(TrackV, 1, 0);
    grid->addLayout(form, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    Recalc();
}

void TfrmInterpol::Recalc()
{
    const TInterpolation r = Interpolate(m_table, TrackH->value(), TrackV->value());
    edtYValue->setText(r.YText());
    edtXValue->setText(r.XText());
    edtInterpol->setText(r.PsiText());
    ReturnValue = r.Psi;
}

// --- TfrmWBSelect ---------------------------------------------------------------------------

TfrmWBSelect::TfrmWBSelect(QWidget* owner, const QStringList& names) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmWBSelect"));
    setWindowTitle(S("Wärmebrücke auswählen"));
    cxListViewWB = new QListWidget(this);
    cxListViewWB->setObjectName(QStringLiteral("cxListViewWB"));
    cxListViewWB->addItems(names);
    if (cxListViewWB->count() > 0)
        cxListViewWB->item(0)->setSelected(true);
    connect(cxListViewWB, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxListViewWB);
    layout->addWidget(buttons);
}

int TfrmWBSelect::Chosen() const
{
    for (int i = 0; i < cxListViewWB->count(); ++i)
        if (cxListViewWB->item(i)->isSelected())
            return i;
    return 0;
}
