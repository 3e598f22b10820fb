/*
 * Builds the form over the current row of the variant table and keeps the total share and the
 * building class in step with it. The constructor binds the usage and share pairs and the further
 * fields to one data source, whose dataChanged signal marks the form as modified and calls
 * UpdateSumme. That method reads the table, not the controls, and leaves the rules and texts to
 * the LCARegeln functions. Closing runs through done(), which commits pending input, recomputes
 * and stays open while the sum is not accepted.
 */
#include "roadmap/ui/LCAData.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "roadmap/LCARegeln.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Gives 0 for a closed or empty table, an unknown field and a null value alike, so UpdateSumme can
// take the result without further tests.
double floatOf(const TMemTable& t, const QString& name)
{
    const TField* f = t.Active() && !t.IsEmpty() ? t.FindField(name) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

}  // namespace

TfrmLCAData::TfrmLCAData(QWidget* owner, TMemTable& varianten, TMemTable* classes)
    : QDialog(owner), m_table(varianten), m_classes(classes)
{
    setObjectName(S("frmLCAData"));
    setWindowTitle(S("LCA-Daten Nichtwohngebäude"));
    m_source = new TDataSource(&m_table, this);
    if (m_classes)
        m_classSource = new TDataSource(m_classes, this);
    auto* layout = new QVBoxLayout(this);

    auto* nutzungen = new QGroupBox(S("Nutzungen nach QNG"), this);
    auto* grid = new QGridLayout(nutzungen);
    grid->addWidget(new QLabel(S("Nutzung"), nutzungen), 0, 1);
    grid->addWidget(new QLabel(S("Anteil [%]"), nutzungen), 0, 2);
    // Field names count from 1, the arrays from 0: i = 0 binds LCAUsage1 and LCAUsage1Fraction,
    // sits in grid row 1 and is kept at index 0. The sum has the fixed row 6, right after the
    // fifth pair.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* usage = new TDBLookupComboBox(nutzungen);
        usage->setObjectName(S("dblcbLCAUsage") + n);
        // Without a class table the combo box is still bound to its field but gets no list to
        // choose from.
        if (m_classSource) {
            usage->SetKeyField(S("BWZ"));
            usage->SetListField(S("Nutzung"));
            usage->SetListSource(m_classSource);
        }
        usage->Bind(m_source, S("LCAUsage") + n);
        auto* share = new TDBSpinEdit(nutzungen);
        share->setObjectName(S("dbseLCAUsage") + n + S("Fraction"));
        share->setRange(0, 100);
        share->Bind(m_source, S("LCAUsage") + n + S("Fraction"));
        grid->addWidget(new QLabel(n + S("."), nutzungen), i + 1, 0);
        grid->addWidget(usage, i + 1, 1);
        grid->addWidget(share, i + 1, 2);
        dblcbUsage[std::size_t(i)] = usage;
        dbseFraction[std::size_t(i)] = share;
    }
    edtSumme = new QLineEdit(nutzungen);
    edtSumme->setObjectName(S("edtSumme"));
    edtSumme->setReadOnly(true);
    grid->addWidget(new QLabel(S("Summe [%]"), nutzungen), 6, 1, Qt::AlignRight);
    grid->addWidget(edtSumme, 6, 2);
    edtClass = new QLineEdit(nutzungen);
    edtClass->setObjectName(S("edtClass"));
    edtClass->setReadOnly(true);
    grid->addWidget(new QLabel(S("Gebäudeklasse"), nutzungen), 7, 1, Qt::AlignRight);
    grid->addWidget(edtClass, 7, 2);
    layout->addWidget(nutzungen);

    auto* weitere = new QFormLayout;
    const auto edit = [this](const char* name, const char* field) {
        auto* e = new TDBEdit(this);
        e->setObjectName(S(name));
        e->Bind(m_source, S(field));
        return e;
    };
    dbedtVideoSurveilledArea = edit("dbedtLCAVideoSurveilledArea", "LCAVideoSurveilledArea");
    dbedtNumLowVoltageSystems = edit("dbedtLCANumLowVoltageSystems", "LCANumLowVoltageSystems");
    dbedtRoofHorizontalArea = edit("dbedtLCARoofHorizontalArea", "LCARoofHorizontalArea");
    weitere->addRow(S("videoüberwachte Fläche [m²]"), dbedtVideoSurveilledArea);
    weitere->addRow(S("Anzahl Niederspannungsanlagen"), dbedtNumLowVoltageSystems);
    weitere->addRow(S("horizontale Dachfläche [m²]"), dbedtRoofHorizontalArea);
    layout->addLayout(weitere);

    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // Connected after the controls are bound, so nothing the source emits while they are set up
    // counts as a modification.
    connect(m_source, &TDataSource::dataChanged, this, [this](int) {
        m_modified = true;
        UpdateSumme();
    });
    UpdateSumme();
}

TfrmLCAData::~TfrmLCAData()
{
    // The controls let go of the sources while they are whole.
    delete m_source;
    delete m_classSource;
}

void TfrmLCAData::UpdateSumme()
{
    std::array<double, 5> shares{};
    std::array<TLCANutzungsAnteil, 5> nutzungen{};
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        shares[std::size_t(i)] = floatOf(m_table, S("LCAUsage") + n + S("Fraction"));
        // An unset usage becomes number 0. With 60 and 40 in the first two rows and nothing else,
        // shares is {60, 40, 0, 0, 0}.
        nutzungen[std::size_t(i)] = {int(floatOf(m_table, S("LCAUsage") + n)), shares[std::size_t(i)]};
    }
    edtSumme->setText(LCANutzungSummeText(shares));
    TMemTable* classes = m_classes;
    // The callback returns the Klasse of the first row whose BWZ matches; a missing table, store
    // or column and an unlisted number all give nullopt.
    const TLCAKlasse k = LCAKlasse(nutzungen, [classes](int bwz) -> std::optional<int> {
        if (!classes || !classes->HasStore())
            return std::nullopt;
        const int b = classes->FieldIndex(S("BWZ")), c = classes->FieldIndex(S("Klasse"));
        if (b < 0 || c < 0)
            return std::nullopt;
        for (const TRowRef& r : classes->Store().AllRows())
            if (r.AsInteger(b) == bwz)
                return int(r.AsInteger(c));
        return std::nullopt;
    });
    iClass = k.Klasse;
    edtClass->setText(LCAKlasseText(k));
}

void TfrmLCAData::done(int result)
{
    // Typed input has to reach the fields first, because UpdateSumme judges the table's values.
    for (TDBSpinEdit* e : dbseFraction)
        e->Commit();
    for (TDBEdit* e : {dbedtVideoSurveilledArea, dbedtNumLowVoltageSystems, dbedtRoofHorizontalArea})
        e->Commit();
    UpdateSumme();
    // The check reads the displayed text, hence the UpdateSumme just before it. Skipping
    // QDialog::done keeps the form open, also when reject() led here.
    if (!LCANutzungSummeGueltig(edtSumme->text())) {
        ShowError(kLCANutzungSummeMeldung);
        return;
    }
    QDialog::done(result);
}
