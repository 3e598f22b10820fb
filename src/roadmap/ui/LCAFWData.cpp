/*
 * Lets the user assign a QNG process and a share to each of the four district-heat carriers of the
 * current variant row and enter the certified PENRT and GWP values. All bound controls share one
 * data source; its dataChanged signal marks the form as modified and has UpdateSumme rebuild the
 * sum text from the table. done() commits pending input, recomputes the sum and closes the form if
 * the LCARegeln check accepts the text.
 */
#include "roadmap/ui/LCAFWData.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"
#include "platform/os/SettingsStore.h"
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

// The district-heat processes of the QNG energy-carrier table, by their number.
const char* const Prozesse[] = {
    "Fernwärme aus Biogas mit KWK",       "Fernwärme aus Biomasse (fest) mit KWK",
    "Fernwärme aus Braunkohle mit KWK",   "Fernwärme aus Erdgas mit KWK",
    "Fernwärme aus Heizöl (leicht) mit KWK", "Fernwärme aus Steinkohle mit KWK",
    "Fernwärme aus Biogas ohne KWK",      "Fernwärme aus Biomasse (fest) ohne KWK",
    "Fernwärme aus Braunkohle ohne KWK",  "Fernwärme aus Erdgas ohne KWK",
    "Fernwärme aus Heizöl (leicht) ohne KWK", "Fernwärme aus Steinkohle ohne KWK",
    "Fernwärme aus Elektrokesseln",       "Fernwärme KWK mit Zerifikat FW 309 Teil 6",
};

// Row captions by position: entry i belongs to the fields numbered i + 6, so reordering them would
// put a caption beside another carrier's values.
const char* const Traeger[] = {"Fernwärme KWK fossil", "Fernwärme KWK erneuerbar", "Fernwärme Heizwerk fossil",
                               "Fernwärme Heizwerk erneuerbar"};

}  // namespace

TfrmLCAFWData::TfrmLCAFWData(QWidget* owner, TMemTable& varianten) : QDialog(owner), m_table(varianten)
{
    setObjectName(S("frmLCAFWData"));
    setWindowTitle(S("LCA-Daten Fernwärme"));
    m_source = new TDataSource(&m_table, this);
    auto* layout = new QVBoxLayout(this);
    auto* anteile = new QGroupBox(S("QNG-Prozesse der Fernwärme"), this);
    auto* grid = new QGridLayout(anteile);
    grid->addWidget(new QLabel(S("QNG-Prozess"), anteile), 0, 1);
    grid->addWidget(new QLabel(S("Anteil [%]"), anteile), 0, 2);
    for (int i = 0; i < 4; ++i) {
        // The carriers' fields are numbered 6 to 9: i = 0 binds LCAFW6 and LCAFWFraction6, i = 3
        // binds LCAFW9 and LCAFWFraction9. UpdateSumme uses the same offset.
        const QString k = QString::number(i + 6);
        auto* prozess = new TDBComboBox(anteile);
        prozess->setObjectName(S("dbcbLCAFW") + k);
        // The process numbers 101 to 114 map to the array indexes 0 to 13. The loop bounds must
        // match the length of Prozesse; a higher end would read past the array.
        for (int id = 101; id <= 114; ++id)
            prozess->AddItem(S(Prozesse[id - 101]), id);
        prozess->Bind(m_source, S("LCAFW") + k);
        auto* share = new TDBSpinEdit(anteile);
        share->setObjectName(S("dbseLCAFWFraction") + k);
        share->setRange(0, 100);
        share->Bind(m_source, S("LCAFWFraction") + k);
        grid->addWidget(new QLabel(S(Traeger[i]), anteile), i + 1, 0);
        grid->addWidget(prozess, i + 1, 1);
        grid->addWidget(share, i + 1, 2);
        dbcbFW[std::size_t(i)] = prozess;
        dbseFraction[std::size_t(i)] = share;
    }
    edtSumme = new QLineEdit(anteile);
    edtSumme->setObjectName(S("edtSumme"));
    edtSumme->setReadOnly(true);
    grid->addWidget(new QLabel(S("Summe [%]"), anteile), 5, 1, Qt::AlignRight);
    grid->addWidget(edtSumme, 5, 2);
    layout->addWidget(anteile);

    auto* zertifikat = new QGroupBox(S("Fernwärme KWK mit Zertifikat FW 309 Teil 6"), this);
    auto* form = new QFormLayout(zertifikat);
    dbedtPENRT = new TDBEdit(zertifikat);
    dbedtPENRT->setObjectName(S("dbedtLCAFWPENRT"));
    dbedtPENRT->Bind(m_source, S("LCAFWPENRT"));
    dbedtGWP = new TDBEdit(zertifikat);
    dbedtGWP->setObjectName(S("dbedtLCAFWGWP"));
    dbedtGWP->Bind(m_source, S("LCAFWGWP"));
    form->addRow(S("PENRT [MJ/kWh]"), dbedtPENRT);
    form->addRow(S("GWP [kg CO2/kWh]"), dbedtGWP);
    layout->addWidget(zertifikat);
    // Where the certified values are published is the installation's to say; without an
    // address there is no link.
    const QString address =
        TSettingsStore(TSettingsStore::UserKey()).ReadString(S("Allgemein"), S("LCAFWURL")).trimmed();
    lblLink = new QLabel(this);
    lblLink->setObjectName(S("lblLCAFWLink"));
    lblLink->setTextFormat(Qt::RichText);
    lblLink->setOpenExternalLinks(true);
    // The address comes from a setting and goes into rich text twice, as target and as caption.
    // Escaping keeps characters such as & or quotes from breaking the markup.
    lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), address.toHtmlEscaped()));
    lblLink->setVisible(!address.isEmpty());
    layout->addWidget(lblLink);

    auto* ok = new QPushButton(S("OK"), this);
    ok->setObjectName(S("btnOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // Connected once the controls are bound, so m_modified does not react to their setup; the
    // direct call below shows the first sum.
    connect(m_source, &TDataSource::dataChanged, this, [this](int) {
        m_modified = true;
        UpdateSumme();
    });
    UpdateSumme();
}

// Deleted here, while the member controls still exist; left to QObject, the source would go
// together with the other children in the base destructor.
TfrmLCAFWData::~TfrmLCAFWData() { delete m_source; }

void TfrmLCAFWData::UpdateSumme()
{
    std::array<double, 4> shares{};
    for (int i = 0; i < 4; ++i) {
        // The table may be closed or without a row; then, as for a missing or null field, the
        // share counts as 0. Shares of 70 and 30 for the first two carriers give {70, 30, 0, 0}.
        const TField* f = m_table.Active() && !m_table.IsEmpty()
                              ? m_table.FindField(S("LCAFWFraction") + QString::number(i + 6))
                              : nullptr;
        shares[std::size_t(i)] = f && !f->IsNull() ? f->AsFloat() : 0;
    }
    edtSumme->setText(LCAFWSummeText(shares));
}

void TfrmLCAFWData::done(int result)
{
    // A share still being typed is not in the table yet, and the sum below is taken from there.
    for (TDBSpinEdit* e : dbseFraction)
        e->Commit();
    for (TDBEdit* e : {dbedtPENRT, dbedtGWP})
        e->Commit();
    UpdateSumme();
    // Validity is judged on the text just written by UpdateSumme, so the user is measured by the
    // sum on display. On refusal QDialog::done is not called and the form stays open, whether
    // accept() or reject() asked for the close.
    if (!LCAFWSummeGueltig(edtSumme->text())) {
        ShowError(kLCAFWSummeMeldung);
        return;
    }
    QDialog::done(result);
}
