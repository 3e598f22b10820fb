#include "envelope/ui/UFenster.h"

#include "envelope/BauteilRechnung.h"
#include "envelope/Fenster.h"
#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

TDBEdit* fieldEdit(QWidget* parent, TDataSource* source, const QString& field)
{
    auto* e = new TDBEdit(parent);
    e->setObjectName(QStringLiteral("dbedt") + field);
    e->SetDataSource(source);
    e->SetDataField(field);
    return e;
}

void colour(QLabel* label, bool fromSheet)
{
    label->setStyleSheet(fromSheet ? QStringLiteral("color: blue;") : QString());
}

bool flag(const TMemTable& t, const QString& name)
{
    const TField* f = t.FindField(name);
    return f && !f->IsNull() && f->AsBoolean();
}

double area(const TMemTable& t)
{
    const TField* f = t.FindField(QStringLiteral("Flaeche"));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// A row of the form: label, edit and, for a quantity with a sheet, its button.
struct TZeile {
    const char* field;
    const char* caption;
    const char* memoFlag;  // nullptr: no sheet
    int tag;
};

void commitEdits(QWidget* dialog)
{
    for (TDBEdit* e : dialog->findChildren<TDBEdit*>())
        e->Commit();
}

// Frame lengths and the panel share are shares of the area, which must come first.
bool needsArea(int tag) { return tag == 31 || tag == 32 || tag == 37 || tag == 12; }

const char* const kAreaFirst = "Bitte zuerst die Fensterfläche eintragen!";

struct TSlotInfo {
    const char* guid;
    const char* nd;
    const char* caption;
    int typ;
};
const TSlotInfo kSlotInfo[] = {
    {"LCAGlasGUID", "LCAGlasND", "Verglasung", 22},
    {"LCAFrame1GUID", "LCAFrame1ND", "Blendrahmen", 24},
    {"LCAFrame2GUID", "LCAFrame2ND", "Flügelrahmen", 24},
    {"LCASunprotectionGUID", "LCASunprotectionND", "Sonnenschutz", 23},
    {"LCABeschlagGuid", "LCABeschlagND", "Beschläge", 25},
    {"LCAFugeGUID", "LCAFugeND", "Fuge", 26},
};

}  // namespace

// --- TfrmUFenster --------------------------------------------------------------------------------

TfrmUFenster::TfrmUFenster(QWidget* owner, TMemTable& fAufbau, TMemTable* qng)
    : QDialog(owner), m_table(fAufbau), m_qng(qng), m_source(new TDataSource(&fAufbau, this))
{
    setObjectName(QStringLiteral("frmUFenster"));
    setWindowTitle(S("Materialwerte und Berechnung Uw Fenster-Aufbau"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QWidget(this);
    left->setFixedWidth(370);
    auto* layout = new QVBoxLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(left);

    dbcbStandardAf = new TDBComboBox(left);
    dbcbStandardAf->setObjectName(QStringLiteral("dbcbStandardAf"));
    dbcbStandardAf->AddItem(S("Standardfläche 1,82 m²"), 0);
    dbcbStandardAf->AddItem(S("Standardfläche 3,23 m²"), 1);
    dbcbStandardAf->AddItem(S("Fläche berechnen"), 2);
    dbcbStandardAf->SetDataSource(m_source);
    dbcbStandardAf->SetDataField(QStringLiteral("CalcFlaechenType"));
    layout->addWidget(dbcbStandardAf);

    static const TZeile rows[] = {
        {"Flaeche", "Fläche [m²]", "MemoUsed", 34},
        {"Ug", "Ug [W/(m²K)]", nullptr, 0},
        {"Uf", "Uf [W/(m²K)]", nullptr, 0},
        {"Up", "Up [W/(m²K)]", nullptr, 0},
        {"Psig", "Ψg [W/(mK)]", nullptr, 0},
        {"Psip", "Ψp [W/(mK)]", nullptr, 0},
        {"dU", "ΔU [W/(m²K)]", nullptr, 0},
        {"lg", "Länge Glasrand lg [m]", "lgMemoUsed", 35},
        {"lp", "Länge Paneelrand lp [m]", "lpMemoUsed", 36},
        {"BRLaenge", "Länge Blendrahmen [m]", "BRMemoUsed", 31},
        {"BBR", "Breite Blendrahmen [m]", nullptr, 0},
        {"FRLaenge", "Länge Flügelrahmen [m]", "FRMemoUsed", 32},
        {"BFR", "Breite Flügelrahmen [m]", nullptr, 0},
        {"lAF", "Länge Fuge [m]", "AFMemoUsed", 33},
        {"BFuge", "Breite Fuge [m]", nullptr, 0},
        {"Paneelanteil", "Paneelanteil [%]", "PAMemoUsed", 37},
    };
    auto* form = new QFormLayout;
    for (const TZeile& r : rows) {
        auto* label = new QLabel(S(r.caption), left);
        label->setObjectName(QStringLiteral("lbl") + S(r.field));
        TDBEdit* edit = fieldEdit(left, m_source, S(r.field));
        Edits.insert(S(r.field), edit);
        if (!r.memoFlag) {
            form->addRow(label, edit);
            continue;
        }
        Labels.insert(S(r.memoFlag), label);
        auto* line = new QWidget(left);
        auto* hl = new QHBoxLayout(line);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->addWidget(edit, 1);
        auto* sheet = new QPushButton(QStringLiteral("..."), line);
        sheet->setObjectName(QStringLiteral("btnSheet%1").arg(r.tag));
        sheet->setProperty("Tag", r.tag);
        sheet->setMaximumWidth(28);
        connect(sheet, &QPushButton::clicked, this, [this, tag = r.tag] { SheetButtonClick(tag); });
        SheetButtons.insert(r.tag, sheet);
        hl->addWidget(sheet);
        form->addRow(label, line);
    }
    dbedtRahmenanteil = fieldEdit(left, m_source, QStringLiteral("Rahmenanteil"));
    dbedtRahmenanteil->setReadOnly(true);
    form->addRow(S("Rahmenanteil [%]"), dbedtRahmenanteil);
    layout->addLayout(form);
    cbUwMemoUsed = new TDBCheckBox(S("Uw aus den Fensterdaten berechnen"), left);
    cbUwMemoUsed->setObjectName(QStringLiteral("cbUwMemoUsed"));
    cbUwMemoUsed->SetDataSource(m_source);
    cbUwMemoUsed->SetDataField(QStringLiteral("UwMemoUsed"));
    layout->addWidget(cbUwMemoUsed);
    dbedtUw = fieldEdit(left, m_source, QStringLiteral("Uw"));
    auto* uwForm = new QFormLayout;
    uwForm->addRow(S("Uw [W/(m²K)]"), dbedtUw);
    layout->addLayout(uwForm);

    auto* buttons = new QHBoxLayout;
    btnAssistent = new QPushButton(S("Assistent Aufbau"), left);
    btnAssistent->setObjectName(QStringLiteral("btnAssistent"));
    connect(btnAssistent, &QPushButton::clicked, this, [this] {
        if (!RunAssistent)
            return;
        if (m_table.State() != dsEdit && m_table.State() != dsInsert)
            m_table.Edit();
        RunAssistent(m_table);
        DBChange();
    });
    btnLCA = new QPushButton(S("LCA >>"), left);
    btnLCA->setObjectName(QStringLiteral("btnLCA"));
    connect(btnLCA, &QPushButton::clicked, this, &TfrmUFenster::btnLCAClick);
    btnOK = new QPushButton(QStringLiteral("OK"), left);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(btnAssistent);
    buttons->addWidget(btnLCA);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
    layout->addStretch();

    // The life-cycle materials of the build-up.
    m_lcaPart = new QGroupBox(S("Materialien für die Ökobilanz"), this);
    m_lcaPart->setObjectName(QStringLiteral("gbLCA"));
    auto* lf = new QFormLayout(m_lcaPart);
    if (m_qng)
        m_qngSource = new TDataSource(m_qng, this);
    const int typField = m_qng ? m_qng->FieldIndex(QStringLiteral("Typ")) : -1;
    for (const TSlotInfo& s : kSlotInfo) {
        auto* box = new TDBLookupComboBox(m_lcaPart);
        box->setObjectName(QStringLiteral("dblcb") + S(s.guid));
        box->setProperty("Tag", s.typ);
        if (m_qngSource) {
            box->SetKeyField(QStringLiteral("GUID"));
            box->SetListField(QStringLiteral("Bezeichnung"));
            if (typField >= 0)
                box->SetListFilter([typField, typ = s.typ](const TRowRef& row) { return row.AsInteger(typField) == typ; });
            box->SetListSource(m_qngSource);
        }
        box->SetDataSource(m_source);
        box->SetDataField(S(s.guid));
        Slots.insert(S(s.guid), box);
        auto* nd = fieldEdit(m_lcaPart, m_source, S(s.nd));
        lf->addRow(S(s.caption), box);
        lf->addRow(S("Nutzungsdauer [a]"), nd);
    }
    lf->addRow(S("Beschläge je Fenster"), fieldEdit(m_lcaPart, m_source, QStringLiteral("LCAAnzBeschlag")));
    lf->addRow(S("Fuge [kg/m]"), fieldEdit(m_lcaPart, m_source, QStringLiteral("LCAFugeFaktor")));
    outer->addWidget(m_lcaPart);

    bool anyMaterial = false;
    for (const TSlotInfo& s : kSlotInfo) {
        const TField* f = m_table.FindField(S(s.guid));
        anyMaterial = anyMaterial || (f && !f->AsString().isEmpty());
    }
    setWide(anyMaterial);
    connect(m_source, &TDataSource::dataChanged, this, &TfrmUFenster::dataChanged);
}

void TfrmUFenster::showEvent(QShowEvent* event)
{
    for (QPushButton* b : std::as_const(SheetButtons))
        b->setVisible(bool(CallSpreadsheet));
    btnAssistent->setEnabled(bool(RunAssistent));
    QDialog::showEvent(event);
}

// The controls let go of the sources while they are whole.
TfrmUFenster::~TfrmUFenster()
{
    delete m_source;
    delete m_qngSource;
}

bool TfrmUFenster::Wide() const { return !m_lcaPart->isHidden(); }

void TfrmUFenster::setWide(bool wide)
{
    const qreal scale = (screen() ? screen()->logicalDotsPerInch() : 96.0) / 96.0;
    m_lcaPart->setVisible(wide);
    btnLCA->setText(wide ? S("<< LCA") : S("LCA >>"));
    setFixedWidth(int((wide ? 842 : 384) * scale));
}

void TfrmUFenster::btnLCAClick() { setWide(!Wide()); }

void TfrmUFenster::DBChange()
{
    if (m_busy)
        return;
    m_busy = true;
    for (auto it = Labels.begin(); it != Labels.end(); ++it)
        colour(it.value(), flag(m_table, it.key()));
    TryDataAction([this] { UFensterRefresh(m_table); });
    m_busy = false;
}

void TfrmUFenster::dataChanged(int index)
{
    if (m_busy || !m_table.Active())
        return;
    if (index < 0) {
        for (auto it = Labels.begin(); it != Labels.end(); ++it)
            colour(it.value(), flag(m_table, it.key()));
        return;
    }
    const QString name = m_table.Fields(index).FieldName();
    static const QStringList refresh = {"dU", "Ug", "Psig", "Uf", "Up", "Psip", "lg", "lp", "Paneelanteil",
                                        "BRLaenge", "FRLaenge", "BBR", "BFR", "lAF", "BFuge", "Uw", "Flaeche"};
    if (name == QStringLiteral("CalcFlaechenType"))
        dbcbStandardAfChange();
    else if (name == QStringLiteral("UwMemoUsed")) {
        if (flag(m_table, name))
            DBChange();
    } else if (refresh.contains(name))
        DBChange();
    else if (Slots.contains(name))
        LCAPositionsGUIDChange(name);
}

void TfrmUFenster::dbcbStandardAfChange()
{
    if (m_busy)
        return;
    m_busy = true;
    TryDataAction([this] { StandardFlaecheChange(m_table); });
    for (auto it = Labels.begin(); it != Labels.end(); ++it)
        colour(it.value(), flag(m_table, it.key()));
    m_busy = false;
}

void TfrmUFenster::SheetButtonClick(int tag)
{
    if (needsArea(tag) && area(m_table) <= 0) {
        ShowError(S(kAreaFirst));
        return;
    }
    if (!CallSpreadsheet || !CallSpreadsheet(tag))
        return;
    if (tag == 37) {
        TField& pa = m_table.FieldByName(QStringLiteral("Paneelanteil"));
        TDetachedChange quiet(pa);
        if (m_table.State() != dsEdit && m_table.State() != dsInsert)
            m_table.Edit();
        pa.SetAsFloat(CalcPA(&m_table));
    }
    DBChange();
}

void TfrmUFenster::LCAPositionsGUIDChange(const QString& guidField)
{
    if (!m_qng || !m_qng->HasStore())
        return;
    const QString guid = m_table.FieldByName(guidField).AsString();
    const int g = m_qng->FieldIndex(QStringLiteral("GUID")), nd = m_qng->FieldIndex(QStringLiteral("ND"));
    if (g < 0 || nd < 0 || guid.isEmpty())
        return;
    for (const TRowRef& r : m_qng->Rows(rsAllRows))
        if (r.AsString(g).compare(guid, Qt::CaseInsensitive) == 0) {
            // LCAGlasGUID → LCAGlasND
            m_table.FieldByName(guidField.left(guidField.size() - 4) + QStringLiteral("ND"))
                .SetAsInteger(int(r.AsInteger(nd)));
            return;
        }
}

void TfrmUFenster::done(int result)
{
    if (result == QDialog::Accepted) {
        commitEdits(this);
        QApplication::processEvents();
        TryDataAction([this] { UFensterUwStep(m_table); });
    }
    QDialog::done(result);
}

// --- TfrmUFenster2 -------------------------------------------------------------------------------

TfrmUFenster2::TfrmUFenster2(QWidget* owner, TMemTable& fenster, TMemTable& fAufbau)
    : QDialog(owner), m_fenster(fenster), m_fAufbau(fAufbau), m_source(new TDataSource(&fenster, this))
{
    setObjectName(QStringLiteral("frmUFenster2"));
    setWindowTitle(S("Berechnung Uw"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    static const TZeile rows[] = {
        {"lg", "Länge Glasrand lg [m]", "lgMemoUsed", 10},
        {"lp", "Länge Paneelrand lp [m]", "lpMemoUsed", 11},
        {"Paneelanteil", "Paneelanteil [%]", "PAMemoUsed", 12},
    };
    for (const TZeile& r : rows) {
        auto* label = new QLabel(S(r.caption), this);
        label->setObjectName(QStringLiteral("lbl") + S(r.field));
        Labels.insert(S(r.memoFlag), label);
        auto* line = new QWidget(this);
        auto* hl = new QHBoxLayout(line);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->addWidget(fieldEdit(line, m_source, S(r.field)), 1);
        auto* sheet = new QPushButton(QStringLiteral("..."), line);
        sheet->setObjectName(QStringLiteral("btnSheet%1").arg(r.tag));
        sheet->setMaximumWidth(28);
        connect(sheet, &QPushButton::clicked, this, [this, tag = r.tag] { SheetButtonClick(tag); });
        SheetButtons.insert(r.tag, sheet);
        hl->addWidget(sheet);
        form->addRow(label, line);
    }
    dbedtUw = fieldEdit(this, m_source, QStringLiteral("Uw"));
    dbedtUw->setReadOnly(true);
    form->addRow(S("Uw [W/(m²K)]"), dbedtUw);
    layout->addLayout(form);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    connect(m_source, &TDataSource::dataChanged, this, [this](int index) {
        if (index < 0)
            return DBChange();
        const QString name = m_fenster.Fields(index).FieldName();
        if (name == QStringLiteral("lg") || name == QStringLiteral("lp") || name == QStringLiteral("Paneelanteil"))
            CalcUw();
    });
}

void TfrmUFenster2::showEvent(QShowEvent* event)
{
    for (QPushButton* b : std::as_const(SheetButtons))
        b->setVisible(bool(CallSpreadsheet));
    DBChange();
    QDialog::showEvent(event);
}

TfrmUFenster2::~TfrmUFenster2() { delete m_source; }

void TfrmUFenster2::DBChange()
{
    for (auto it = Labels.begin(); it != Labels.end(); ++it)
        colour(it.value(), flag(m_fenster, it.key()));
}

void TfrmUFenster2::CalcUw()
{
    DBChange();
    TryDataAction([this] { UFenster2UwStep(m_fenster, m_fAufbau); });
}

void TfrmUFenster2::SheetButtonClick(int tag)
{
    if (needsArea(tag) && area(m_fenster) <= 0) {
        ShowError(S(kAreaFirst));
        return;
    }
    if (!CallSpreadsheet || !CallSpreadsheet(tag))
        return;
    if (tag == 12) {
        TField& pa = m_fenster.FieldByName(QStringLiteral("Paneelanteil"));
        TDetachedChange quiet(pa);
        if (m_fenster.State() != dsEdit && m_fenster.State() != dsInsert)
            m_fenster.Edit();
        pa.SetAsFloat(CalcPA(&m_fenster));
    }
    CalcUw();
}

void TfrmUFenster2::done(int result)
{
    if (result == QDialog::Accepted) {
        commitEdits(this);
        QApplication::processEvents();
        CalcUw();
    }
    QDialog::done(result);
}
