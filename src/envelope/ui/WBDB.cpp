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
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/ui/LexTree.h"

#include <QCloseEvent>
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
QString layoutPath() { return AppPaths().UserConfigPath + QStringLiteral("dbwb.dat"); }
const QString kSection = QStringLiteral("WBDB");

}  // namespace

TfrmWBDB::TfrmWBDB(QWidget* owner, TData& data, TMode mode)
    : QDialog(owner, Qt::Window), Mode(mode), m_data(data), m_table(data.WBTabelle)
{
    setObjectName(QStringLiteral("frmWBDB"));
    setWindowTitle(S("Wärmebrücken-Datenbank"));
    if (Mode == mdAuswahl)
        setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    m_source = new TDataSource(&m_table, this);

    Grid = new TDBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    TGridColumn typ(QStringLiteral("Typ"), QStringLiteral("Kategorie"), -1, false);
    const TMemTable& types = m_data.WBTypTabelle;
    typ.itemSource = [&types] { return TypItems(types); };
    Grid->SetColumns({TGridColumn(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), -1, false),
                      TGridColumn(QStringLiteral("Bezeichnung2"), QStringLiteral("Bezeichnung 2"), -1, false), typ,
                      TGridColumn(QStringLiteral("Psi22"), S("Ψ"), -1, false)});
    Grid->SetReadOnly(true);
    Grid->SetDataSource(m_source);
    Grid->RestoreLayout(layoutPath());

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    auto edit = [this, detail](const char* field) {
        auto* e = new TDBEdit(detail);
        e->setObjectName(QStringLiteral("dbedt") + S(field));
        e->SetDataSource(m_source);
        e->SetDataField(S(field));
        return e;
    };
    dbedtBezeichnung = edit("Bezeichnung");
    form->addRow(S("Bezeichnung"), dbedtBezeichnung);
    form->addRow(S("Bezeichnung 2"), edit("Bezeichnung2"));
    auto* kategorie = new TDBComboBox(detail);
    kategorie->setObjectName(QStringLiteral("dbcbTyp"));
    for (const auto& [value, text] : TypItems(types))
        kategorie->AddItem(text, value);
    kategorie->SetDataSource(m_source);
    kategorie->SetDataField(QStringLiteral("Typ"));
    form->addRow(S("Kategorie"), kategorie);

    // The 3 × 3 table: the columns are parameter 1 (Y), the rows parameter 2 (X).
    auto* table = new QGridLayout;
    table->addWidget(edit("YText"), 0, 1, 1, 3);
    table->addWidget(edit("XText"), 2, 0);
    for (int j = 1; j <= 3; ++j)
        table->addWidget(edit(QStringLiteral("Y%1").arg(j).toUtf8().constData()), 1, j);
    for (int i = 1; i <= 3; ++i) {
        table->addWidget(edit(QStringLiteral("X%1").arg(i).toUtf8().constData()), i + 1 + (i > 1 ? 1 : 0), 0);
        for (int j = 1; j <= 3; ++j) {
            const QString name = QStringLiteral("Psi%1%2").arg(i).arg(j);
            TDBEdit* cell = edit(name.toUtf8().constData());
            cell->setObjectName(QStringLiteral("edt%1%2").arg(i).arg(j));
            cell->installEventFilter(this);
            PsiCells.insert(name, cell);
            table->addWidget(cell, i + 1 + (i > 1 ? 1 : 0), j);
        }
    }
    form->addRow(S("Ψ-Werte [W/(mK)]"), table);
    auto* beschreibung = new TDBMemo(detail);
    beschreibung->setObjectName(QStringLiteral("dbmemoBeschreibung"));
    beschreibung->SetDataSource(m_source);
    beschreibung->SetDataField(QStringLiteral("Beschreibung"));
    form->addRow(S("Beschreibung"), beschreibung);
    imgBild = new QLabel(detail);
    imgBild->setObjectName(QStringLiteral("imgBild"));
    imgBild->setMinimumSize(160, 160);
    imgBild->setAlignment(Qt::AlignCenter);
    form->addRow(S("Bild"), imgBild);
    cbStretch = new TDBCheckBox(S("Größe anpassen"), detail);
    cbStretch->setObjectName(QStringLiteral("cbStretch"));
    cbStretch->SetDataSource(m_source);
    cbStretch->SetDataField(QStringLiteral("StretchImage"));
    connect(cbStretch, &QCheckBox::toggled, this, [this] { ShowBild(); });
    btnBildLaden = new QPushButton(S("Bild laden"), detail);
    btnBildLaden->setObjectName(QStringLiteral("btnBildLaden"));
    connect(btnBildLaden, &QPushButton::clicked, this, &TfrmWBDB::btnBildLadenClick);
    auto* bildBar = new QHBoxLayout;
    bildBar->addWidget(cbStretch);
    bildBar->addWidget(btnBildLaden);
    form->addRow(QString(), bildBar);

    auto* split = new QSplitter(this);
    split->addWidget(Grid);
    split->addWidget(detail);
    split->setStretchFactor(0, 2);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(S(caption), this);
        b->setObjectName(S(name));
        return b;
    };
    btnSuchen = button("btnSuchen", "Suchen");
    btnInterpol = button("btnInterpol", "Interpolieren");
    btnDrucken = button("btnDrucken", "Drucken");
    btnOstravin = button("btnOstravin", "Ostravindel");
    btnOK = button("btnOK", "OK");
    btnAbbruch = button("btnAbbruch", "Abbruch");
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
    bar->addStretch();
    bar->addWidget(btnOK);
    bar->addWidget(btnAbbruch);
    btnOK->setVisible(Mode == mdAuswahl);
    btnAbbruch->setVisible(Mode == mdAuswahl);
    if (Mode == mdKatalog) {
        auto* schliessen = button("btnSchliessen", "Schließen");
        connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
        bar->addWidget(schliessen);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(bar);

    // A new detail starts with its name.
    m_oldBeforeInsert = m_table.Events.BeforeInsert;
    m_table.Events.BeforeInsert = [this](TMemTable& t) {
        if (m_oldBeforeInsert)
            m_oldBeforeInsert(t);
        dbedtBezeichnung->setFocus();
    };
    connect(m_source, &TDataSource::dataChanged, this, [this](int field) {
        if (field < 0 || m_table.FieldIndex(QStringLiteral("Bild")) == field)
            ShowBild();
    });
    resize(1000, 650);
    RestoreFormPlacement(*this, kSection);
    ShowBild();
}

TfrmWBDB::~TfrmWBDB()
{
    FormClose();
    delete m_source;
}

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
    const TField* bild = m_table.Active() && !m_table.IsEmpty() ? m_table.FindField(QStringLiteral("Bild")) : nullptr;
    if (bild && !bild->IsNull())
        picture.loadFromData(bild->AsBytes());
    imgBild->setScaledContents(cbStretch->isChecked());
    imgBild->setPixmap(picture);
}

void TfrmWBDB::btnBildLadenClick()
{
    if (!m_table.Active() || m_table.IsEmpty())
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
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    if (Mode == mdKatalog) {
        const QString name = m_table.FieldByName(QStringLiteral("Bezeichnung")).AsString() + QStringLiteral(" (Kopie)");
        if (TryDataAction([this] { m_data.DoubleRecord(&m_table, true, true); }))
            m_table.Locate(QStringLiteral("Bezeichnung"), name);
        else if (m_table.State() == dsInsert)
            m_table.Cancel();
        return;
    }
    TfrmInterpol dialog(this, m_table);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TakeValue = dialog.ReturnValue;
    accept();
}

void TfrmWBDB::btnSuchenClick()
{
    if (!m_table.Active())
        return;
    TfrmLexTree tree(this);
    tree.setWindowTitle(S("Wärmebrücke"));
    // The thermal-bridge categories have the columns of the window categories.
    tree.RootStrings = FensterTypRoots(m_data.WBTypTabelle);
    tree.InputDataSet = &m_table;
    tree.RootFieldName = QStringLiteral("Typ");
    tree.SearchFieldName = QStringLiteral("Bezeichnung");
    tree.DisplayFieldName = QStringLiteral("Bezeichnung");
    tree.DisplayHeaderName = QStringLiteral("Bezeichnung");
    tree.exec();
}

void TfrmWBDB::btnDruckenClick() { ShowPrintPreview(this, *Grid, S("Wärmebrücken-Datenbank")); }

void TfrmWBDB::btnOstravinClick()
{
    // The product exists only for another platform: no server can be made here, and the window
    // that would host one is not built. The user is told so; nothing of the detail changes.
    ShowError(WBServerNichtInstalliertText());
}

void TfrmWBDB::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_table.State() == dsEdit || m_table.State() == dsInsert)
        TryDataAction([this] { m_table.Post(); });
    m_table.Events.BeforeInsert = m_oldBeforeInsert;
    Grid->SaveLayout(layoutPath());
    SaveFormPlacement(*this, kSection);
}

void TfrmWBDB::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmWBDB::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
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
