/*
 * Builds a dialog whose edits are all bound through one data source to the project table passed to
 * the constructor. The constructor creates the radio buttons, then the edits with their labels,
 * checks the button that matches the stored value and runs rbClick once, so the enabled state is
 * right from the start. Later clicks go through the same handler, which asks GewaehlteNutzung for
 * the checked value and enables the matching count. The chosen kind is not written to the table
 * here; a caller reads it from GewaehlteNutzung. The destructor commits the edits, so the table
 * must outlive the dialog.
 */
#include "project/ui/EnEVSimple.h"

#include "platform/db/MemTable.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "project/Emissionen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TfrmEnEVSimple::TfrmEnEVSimple(QWidget* owner, TMemTable& projekt) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmEnEVSimple"));
    setWindowTitle(S("Angaben zum vereinfachten Verfahren"));
    m_source = new TDataSource(&projekt, this);

    auto* art = new QGroupBox(S("Nutzungsart des Gebäudes"), this);
    auto* al = new QVBoxLayout(art);
    for (const TNutzungSimple& n : NutzungenSimple()) {
        auto* rb = new QRadioButton(S(n.Beschriftung), art);
        rb->setObjectName(S(n.Name));
        // The stored value travels with the button, so selection and lookup go by value and not by
        // position in the list.
        rb->setProperty("Wert", n.Wert);
        connect(rb, &QRadioButton::clicked, this, &TfrmEnEVSimple::rbClick);
        al->addWidget(rb);
        Nutzungen.push_back(rb);
    }

    auto* anzahl = new QWidget(this);
    auto* form = new QFormLayout(anzahl);
    // The label comes back through the reference parameter because rbClick needs it later to grey
    // out caption and edit together.
    const auto edit = [&](const char* field, const char* caption, const char* hint, QLabel*& label) {
        auto* e = new TDBEdit(anzahl);
        e->setObjectName(QStringLiteral("dbedt") + S(field));
        e->SetDataSource(m_source);
        e->SetDataField(S(field));
        e->setToolTip(S(hint));
        label = new QLabel(S(caption), anzahl);
        form->addRow(label, e);
        return e;
    };
    dbedtSitzplaetze = edit("Sitzplaetze", "Anzahl der Sitzplätze im Restaurant",
                            "Anzahl der Sitzplätze im Restaurant zur Bestimmung des WW-Bedarfes\n(1,5 kWh je Sitzplatz und Tag)",
                            m_lblSitzplaetze);
    dbedtTurnhalleNutzer = edit("TurnhalleNutzer", "Anzahl der Personen pro Tag",
                                "Anzahl der Personen/Tag in der Turnhalle zur Bestimmung des WW-Bedarfes\n(1,5 kWh je Person und Tag)",
                                m_lblTurnhalle);
    dbedtBeschaeftigte = edit("Beschaeftigte", "Anzahl der Beschäftigten pro Tag",
                              "Anzahl der Beschäftigten/Tag zur Bestimmung des WW-Bedarfes\n(1,5 kWh je Beschäftigten und Tag)",
                              m_lblBeschaeftigte);

    auto* kuehl = new QGroupBox(S("Ansatz der Kühlleistung"), this);
    auto* kf = new QFormLayout(kuehl);
    dbedtAService = new TDBEdit(kuehl);
    dbedtAService->setObjectName(QStringLiteral("dbedtAService"));
    dbedtAService->SetDataSource(m_source);
    dbedtAService->SetDataField(QStringLiteral("AService"));
    dbedtAService->SetDecimals(1);
    dbedtAService->setToolTip(S("gekühlte Nettogrundfläche (<=450m) in Gewerbe, Verkaufseinrichtung oder Gaststätte\n"
                                "für einen pauschalen Zuschlag von 50 kh/m²a zum Primärenergiebedarf nach\n"
                                "EnEV Anlage 2 Nr. 3.1.3 Satz 3 und Nr. 3.2.2"));
    kf->addRow(S("Fläche der gekühlten Gewerbefläche [m²]"), dbedtAService);

    btnOK = new QPushButton(S("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(S("Eingaben übernehmen und Fenster schließen"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(art);
    layout->addWidget(anzahl);
    layout->addWidget(kuehl);
    layout->addLayout(bar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The stored kind; any other value leaves "Bürogebäude" selected.
    Nutzungen.front()->setChecked(true);
    const TField* f = projekt.FindField(QStringLiteral("NutzungSimple"));
    // A missing field counts as 0.
    const int wert = f ? f->AsInteger() : 0;
    // Checking a radio button unchecks its siblings in the group box, so a match replaces the
    // preselected first button.
    for (QRadioButton* rb : Nutzungen)
        if (rb->property("Wert").toInt() == wert)
            rb->setChecked(true);
    // setChecked does not emit clicked, so the handler has to be called by hand to set the initial
    // enabled state.
    rbClick();
}

TfrmEnEVSimple::~TfrmEnEVSimple()
{
    // Each edit is committed while it still has its source and then detached. The edits are
    // destroyed later, by the QWidget base destructor, when m_source is already gone.
    for (TDBEdit* e : findChildren<TDBEdit*>()) {
        e->Commit();
        e->SetDataSource(nullptr);
    }
    delete m_source;
}

int TfrmEnEVSimple::GewaehlteNutzung() const
{
    for (QRadioButton* rb : Nutzungen)
        if (rb->isChecked())
            return rb->property("Wert").toInt();
    return 0;
}

void TfrmEnEVSimple::rbClick()
{
    const int n = GewaehlteNutzung();
    const auto enable = [](QWidget* a, QWidget* b, bool on) {
        a->setEnabled(on);
        b->setEnabled(on);
    };
    // The numbers are stored values, not list positions. With n == 7 only the gym count and its
    // label are enabled; with a value such as 1 all three counts are disabled.
    enable(dbedtSitzplaetze, m_lblSitzplaetze, n == 2);
    enable(dbedtTurnhalleNutzer, m_lblTurnhalle, n == 7);
    enable(dbedtBeschaeftigte, m_lblBeschaeftigte, n == 6);
}
