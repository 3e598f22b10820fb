#include "zones/ui/CalcGeoDialog.h"

#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <memory>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }

// Pixel sizes are laid out for a 96 dpi screen and scaled with the screen's.
int Scaled(const QWidget* w, int pixels) { return pixels * w->logicalDpiX() / 96; }
} // namespace

void OnUserTyped(TDBEdit* edit, QObject* context, const std::function<void()>& handler)
{
    auto typed = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::textEdited, context, [typed] { *typed = true; });
    QObject::connect(edit, &QLineEdit::editingFinished, context, [edit, typed, handler] {
        if (!*typed)
            return;
        *typed = false;
        if (edit->Commit())
            handler();
    });
}

// --- Calculator -------------------------------------------------------------------------------

TfrmCalcGeo::TfrmCalcGeo(QWidget* parent, TDataSource* projekt, int ng) : QDialog(parent), m_projekt(projekt), m_ng(ng)
{
    setObjectName(S("frmCalcGeo"));
    setWindowTitle(S("Berechnung von L und B"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(GeoZeilen, 4, this);
    m_grid->setObjectName(S("Grid"));
    m_grid->setHorizontalHeaderLabels({S("Bereich"), S("L"), S("B"), S("Faktor")});
    m_grid->horizontalHeader()->setStretchLastSection(false);
    for (int r = 0; r < GeoZeilen; ++r)
        for (int c = 0; c < 4; ++c)
            m_grid->setItem(r, c, new QTableWidgetItem);
    layout->addWidget(m_grid);

    auto* results = new QHBoxLayout;
    results->addStretch();
    m_edtL = new QLineEdit(this);
    m_edtL->setObjectName(S("edtL"));
    m_edtB = new QLineEdit(this);
    m_edtB->setObjectName(S("edtB"));
    for (QLineEdit* e : {m_edtL, m_edtB}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        results->addWidget(e);
    }
    results->addSpacing(Scaled(this, 81));
    layout->addLayout(results);

    m_option = new TDBCheckBox(S("alle Geschosse eingegeben"), this);
    m_option->setObjectName(S("dbcbUseNgForLandB"));
    m_option->Bind(projekt, S("UseNgForLandB"));
    layout->addWidget(m_option);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(S("OK"), QDialogButtonBox::AcceptRole)->setObjectName(S("btnOK"));
    buttons->addButton(S("Abbrechen"), QDialogButtonBox::RejectRole)->setObjectName(S("btnAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_grid, &QTableWidget::cellChanged, this, &TfrmCalcGeo::CellEdited);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { CalcSum(); });
    connect(m_option, &QCheckBox::toggled, this, [this] { CalcSum(); });
    resize(Scaled(this, 246 + 3 * 81 + 160), Scaled(this, 520));
}

bool TfrmCalcGeo::AllStoreys() const
{
    const TMemTable* t = m_projekt ? m_projekt->DataSet() : nullptr;
    const TField* f = t && t->Active() && !t->IsEmpty() ? t->FindField(S("UseNgForLandB")) : nullptr;
    return f && f->AsBoolean();
}

void TfrmCalcGeo::FillGrid()
{
    const TGeoTabelle table = ::FillGrid(ALines);
    m_filling = true;
    for (int r = 0; r < GeoZeilen; ++r)
        for (int c = 0; c < 4; ++c)
            m_grid->item(r, c)->setText(table[std::size_t(r)][std::size_t(c)]);
    m_filling = false;
}

void TfrmCalcGeo::CalcSum()
{
    TGeoTabelle table;
    for (int r = 0; r < GeoZeilen; ++r)
        for (int c = 0; c < 4; ++c)
            table[std::size_t(r)][std::size_t(c)] = m_grid->item(r, c)->text();
    const TGeoErgebnis result = ::CalcSum(table, AllStoreys(), m_ng);
    L = result.L;
    B = result.B;
    ALines = result.lines;
    m_edtL->setText(FormatFloat(L, 2));
    m_edtB->setText(FormatFloat(B, 2));
}

void TfrmCalcGeo::CellEdited(int row, int column)
{
    if (m_filling)
        return;
    if (column != gsFaktor && m_grid->item(row, gsFaktor)->text().isEmpty()) {
        m_filling = true;
        m_grid->item(row, gsFaktor)->setText(S("1"));
        m_filling = false;
    }
    CalcSum();
}

void TfrmCalcGeo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FillGrid();
    CalcSum();
    m_grid->setFocus();
    LayoutColumns();
}

void TfrmCalcGeo::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutColumns();
}

void TfrmCalcGeo::LayoutColumns()
{
    const int other = Scaled(this, 81);
    m_grid->setColumnWidth(0, std::max(other, m_grid->viewport()->width() - Scaled(this, 246)));
    for (int c = 1; c < 4; ++c)
        m_grid->setColumnWidth(c, other);
    m_edtL->setFixedWidth(other);
    m_edtB->setFixedWidth(other);
}

bool RunCalcGeo(QWidget* parent, TDataSource* projekt, int ng, TMemTable& owner, const TGeoFelder& felder)
{
    TfrmCalcGeo calc(parent, projekt, ng);
    calc.ALines = GeoMemoLines(owner.FieldByName(felder.memo).AsString());
    if (calc.exec() != QDialog::Accepted)
        return false;
    TGeoErgebnis r;
    r.L = calc.L;
    r.B = calc.B;
    r.lines = calc.ALines;
    return TryDataAction([&] {
        UebernimmGeo(owner, felder, r);
        owner.Post();
    });
}

// --- Zone geometry ----------------------------------------------------------------------------

TfrmZoneGeometry::TfrmZoneGeometry(QWidget* parent, TDataSource* zonen, TDataSource* projekt, bool roomHeight,
                                   bool floorArea)
    : QDialog(parent), m_zonen(zonen), m_projekt(projekt), m_roomHeight(roomHeight), m_floorArea(floorArea)
{
    setObjectName(S("frmZoneGeometry"));
    setWindowTitle(S("Geometrie"));
    auto* layout = new QVBoxLayout(this);
    // Without the room height the row is a systems circuit.
    m_use = new TDBCheckBox(roomHeight ? S("für Zone eigene Geometriedaten verwenden")
                                       : S("für Kreis eigene Geometriedaten verwenden"),
                            this);
    m_use->setObjectName(S("dbcbUseGeometry"));
    m_use->Bind(zonen, S("UseGeometry"));
    layout->addWidget(m_use);
    auto* form = new QFormLayout;
    struct TEingabe {
        const char* field;
        const char* caption;
        const char* name;
        bool shown;
    };
    const TEingabe eingaben[] = {{"L", "charakt. Länge L [m]", "dbedtL", true},
                                 {"B", "charakt. Breite B [m]", "dbedtB", true},
                                 {"hg", "Geschosshöhe hg [m]", "dbedthg", true},
                                 {"ng", "Anzahl Geschosse ng [-]", "dbedtng", true},
                                 {"I1", "Raumhöhe [m]", "dbedtRaumhoehe", roomHeight},
                                 {"ANGF", "Nettogrundfläche [m²]", "dbedtANGF", floorArea}};
    for (const TEingabe& e : eingaben) {
        const bool geo = QByteArray(e.field) == "L" || QByteArray(e.field) == "B";
        TDBEdit* edit = geo ? new TDBButtonEdit(this) : new TDBEdit(this);
        edit->setObjectName(S(e.name));
        edit->Bind(zonen, S(e.field));
        auto* label = new QLabel(S(e.caption), this);
        label->setObjectName(S("lbl") + S(e.name).mid(5));
        label->setBuddy(edit);
        form->addRow(label, edit);
        if (!e.shown) {
            label->setVisible(false);
            edit->setVisible(false);
            label->setEnabled(false);
            edit->setEnabled(false);
            continue;
        }
        if (geo) {
            (QByteArray(e.field) == "L" ? m_lblL : m_lblB) = label;
            connect(static_cast<TDBButtonEdit*>(edit), &TDBButtonEdit::buttonClicked, this,
                    &TfrmZoneGeometry::CalcGeoClick);
            OnUserTyped(edit, this, [this] { GeoChange(); });
        }
        // The dialog's edits post their value at once.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (!edit->Commit())
                return;
            if (TMemTable* t = Zone(); t && (t->State() == dsEdit || t->State() == dsInsert))
                TryDataAction([t] { t->Post(); });
        });
        m_inputs << label << edit;
        m_edits << edit;
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(S("OK"), QDialogButtonBox::AcceptRole)->setObjectName(S("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    connect(m_use, &QCheckBox::clicked, this, &TfrmZoneGeometry::dbcbUseGeometryClick);
    connect(m_zonen, &TDataSource::dataChanged, this, [this] { oochange(); });
    oochange();
    dbcbUseGeometryClick();
}

TMemTable* TfrmZoneGeometry::Zone() const
{
    TMemTable* t = m_zonen ? m_zonen->DataSet() : nullptr;
    return t && t->Active() && !t->IsEmpty() ? t : nullptr;
}

void TfrmZoneGeometry::oochange()
{
    const TMemTable* t = Zone();
    const bool used = t && t->FieldByName(S("GeoMemoUsed")).AsBoolean();
    for (QLabel* label : {m_lblL, m_lblB}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, used ? QColor(Qt::blue) : palette().color(QPalette::WindowText));
        label->setPalette(p);
    }
}

void TfrmZoneGeometry::dbcbUseGeometryClick()
{
    const bool on = m_use->isChecked();
    for (QWidget* w : m_inputs)
        w->setEnabled(on);
}

void TfrmZoneGeometry::CalcGeoClick()
{
    TMemTable* zone = Zone();
    if (!zone)
        return;
    const TMemTable* projekt = m_projekt ? m_projekt->DataSet() : nullptr;
    const TGeoGeschosse geschosse = projekt ? ZonenGeschosse(*projekt) : TGeoGeschosse{};
    RunCalcGeo(this, m_projekt, geschosse.ng, *zone, ZonenGeoFelder());
    oochange();
}

void TfrmZoneGeometry::GeoChange()
{
    TMemTable* zone = Zone();
    if (!zone || m_inGeoChange)
        return;
    m_inGeoChange = true;
    const TMemTable* projekt = m_projekt ? m_projekt->DataSet() : nullptr;
    TryDataAction([&] { ::GeoChange(*zone, ZonenGeoFelder(), projekt ? ZonenGeschosse(*projekt) : TGeoGeschosse{}); });
    m_inGeoChange = false;
    oochange();
}

bool TfrmZoneGeometry::CanClose()
{
    for (TDBEdit* edit : m_edits)
        edit->Commit();
    TMemTable* t = Zone();
    if (!t || !t->FieldByName(S("UseGeometry")).AsBoolean())
        return true;
    QStringList fields{S("L"), S("B"), S("ng"), S("hg")};
    if (m_roomHeight)
        fields << S("I1");
    if (m_floorArea)
        fields << S("ANGF");
    for (const QString& f : fields)
        if (t->FieldByName(f).IsNull()) {
            ShowError(S("Die Daten müssen vollständig angegeben werden."), S("Fehler"));
            return false;
        }
    return true;
}

void TfrmZoneGeometry::done(int result)
{
    if (!CanClose())
        return;
    QDialog::done(result);
}
